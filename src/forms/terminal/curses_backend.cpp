// The ncurses backend: set-up, drawing and input.
#include "forms/terminal/curses_backend.h"

#include <langinfo.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <string_view>

#include "forms/terminal/curses_api.h"
#include "forms/terminal/mouse_decoder.h"
#include "forms/terminal/screen_diff.h"
#include "forms/terminal/terminal_modes.h"
#include "forms/terminal/terminal_check.h"
#include "forms/terminal/terminal_codes.h"
#include "forms/terminal/terminal_signals.h"
#include "text/utf8.h"

namespace forms::terminal {

namespace {

constexpr int DefaultEscDelayMs = 25;
constexpr int CtrlZ = 26;
// Presses, releases and the wheel; no pointer motion, which would wake the program for nothing.
constexpr mmask_t MouseEvents = ALL_MOUSE_EVENTS;

std::int64_t NowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

bool LocaleIsUtf8() {
    const char* codeset = nl_langinfo(CODESET);
    return codeset != nullptr && (std::strcmp(codeset, "UTF-8") == 0 || std::strcmp(codeset, "utf8") == 0);
}

// The one wait after a lone ESC is the key decoder's, made in the signal-aware wait for input:
// ncurses reads the rest of an escape sequence only when it is already there, without a wait of
// its own. ncurses has read ESCDELAY when the screen starts; a user's setting wins over ours.
int TakeEscDelay() {
    int delay = std::getenv("ESCDELAY") != nullptr ? get_escdelay() : DefaultEscDelayMs;
    set_escdelay(0);
    return delay;
}

bool TermKnowsMetaSendsEscape() {
    const char* term = std::getenv("TERM");
    return term != nullptr && KnowsMetaSendsEscape(term);
}

void WriteToTerminal(std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t n = ::write(STDOUT_FILENO, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
}

ColourScheme StartColours() {
    if (!has_colors()) return ColourScheme(false, 0, 0);
    start_color();
    return ColourScheme(true, COLORS, COLOR_PAIRS);
}

}  // namespace

CursesBackend::CursesBackend(const sigset_t& waitMask)
    : waitMask_(waitMask), colours_(false, 0, 0), decoder_(DefaultEscDelayMs) {
    utf8_ = LocaleIsUtf8();
    // The description is read once, here: a refusal reads it again only to say why.
    termios before{};
    const bool haveModes = tcgetattr(STDOUT_FILENO, &before) == 0;
    screen_ = newterm(nullptr, stdout, stdin);
    if (screen_ == nullptr) throw std::runtime_error(DescriptionProblem());
    set_term(screen_);
    if (!CanPlaceCursor()) {
        // A terminal without cursor addressing has no strings for newterm to write: only its
        // modes, which newterm changed, go back.
        delscreen(screen_);
        screen_ = nullptr;
        if (haveModes) tcsetattr(STDOUT_FILENO, TCSANOW, &before);
        throw std::runtime_error(CannotPlaceCursor());
    }
    open_ = true;
    raw();
    noecho();
    nonl();
    intrflush(stdscr, FALSE);
    keypad(stdscr, TRUE);
    // Reads never wait inside ncurses: the wait is ours (see waitForInput and TakeEscDelay).
    nodelay(stdscr, TRUE);
    // Nor does an update look for typed-ahead input first: the loop reads every key between two
    // updates anyway, so each look would be one poll for nothing.
    typeahead(-1);
    decoder_ = KeyDecoder(TakeEscDelay());
    colours_ = StartColours();
    // Where no cell is drawn in pair 0, it may be the terminal's own colours: an update then ends
    // with a plain reset rather than one to grey on black.
    if (colours_.mode() != ColourMode::None && !colours_.usesDefaultPair()) use_default_colors();
    for (const PairDef& p : colours_.pairs()) {
        const auto at = static_cast<std::size_t>(p.pair);
        if (at >= pairDefs_.size()) pairDefs_.resize(at + 1);
        pairDefs_[at] = p;
    }
    pairReady_.assign(pairDefs_.size(), false);
    mousemask(MouseEvents, nullptr);
    mouseinterval(0);
    // A terminal that cannot hide its cursor (vt100) keeps it where it is asked to be.
    cursorHides_ = curs_set(0) != ERR;
    cursorState_ = 0;
    metaSendsEscape_ = TermKnowsMetaSendsEscape();
    if (metaSendsEscape_) WriteToTerminal(MetaSendsEscapeOn);
    // ncurses turns each cell into wide characters, converts them back to bytes one by one and
    // compares them again with what it holds: most of an update's work. The screen already knows
    // what changed, so the changed cells go to the terminal as they are.
    if (std::optional<TerminalCodes> codes = CodesOfTerminal(colours_.mode() != ColourMode::None))
        output_.emplace(std::move(*codes));
}

CursesBackend::~CursesBackend() { close(); }

void CursesBackend::handToCurses() {
    // ncurses' last update, a clear, left its cursor home.
    if (output_) WriteToTerminal(output_->handOver({0, 0}));
}

void CursesBackend::close() {
    if (!open_) return;
    open_ = false;
    handToCurses();
    mousemask(0, nullptr);
    curs_set(1);
    endwin();
    if (metaSendsEscape_) WriteToTerminal(MetaSendsEscapeOff);
    delscreen(screen_);
    screen_ = nullptr;
}

void CursesBackend::suspend(bool wholeJob) {
    // endwin gives back the line settings, the main screen, the cursor and the mouse; the next
    // update takes them again.
    handToCurses();
    endwin();
    if (metaSendsEscape_) WriteToTerminal(MetaSendsEscapeOff);
    StopForJobControl(wholeJob);
    if (metaSendsEscape_) WriteToTerminal(MetaSendsEscapeOn);
    drawAllAgain();
}

void CursesBackend::drawAllAgain() {
    // Whatever the terminal shows now is unknown (a shell has written to it): the next present
    // paints every cell, and the Resize event makes the toolkit present at once.
    clearok(stdscr, TRUE);
    last_.reset();
    InputEvent e;
    e.type = EventType::Resize;
    e.timeMs = NowMs();
    pending_.push_back(e);
}

bool CursesBackend::tooSmall() const {
    int lines = 0, cols = 0;
    getmaxyx(stdscr, lines, cols);
    return !FitsScreen(cols, lines);
}

void CursesBackend::setChar(const Cell& cell, cchar_t& out) {
    // Runs of equal cells (the desktop, a window's blank rows) are set up once.
    if (lastSet_ && cell == *lastSet_) {
        out = lastChar_;
        return;
    }
    CellStyle style = colours_.style(cell.bg, cell.fg, cell.accessKey);
    attr_t attrs = A_NORMAL;
    if (style.bold) attrs |= A_BOLD;
    if (style.reverse) attrs |= A_REVERSE;
    if (style.underline) attrs |= A_UNDERLINE;
    // A pair is set up the first time a cell shows it: setting up all of them at the start cost
    // more than drawing the whole first screen, and a screen shows a few dozen.
    if (style.pair > 0 && static_cast<std::size_t>(style.pair) < pairReady_.size() && !pairReady_[style.pair]) {
        const PairDef& p = pairDefs_[static_cast<std::size_t>(style.pair)];
        init_extended_pair(p.pair, p.fg, p.bg);
        pairReady_[style.pair] = true;
    }
    wchar_t text[2] = {static_cast<wchar_t>(GlyphFor(cell.ch, utf8_)), L'\0'};
    // A character the terminal's locale cannot show in one cell would shift the rest of the row.
    if (text[0] >= 0x80 && wcwidth(text[0]) != 1) text[0] = L'?';
    // The pair number goes through the extension argument: 257 pairs do not fit a short everywhere.
    int pair = style.pair;
    setcchar(&out, text, attrs, 0, &pair);
    lastSet_ = cell;
    lastChar_ = out;
}

void CursesBackend::drawRun(const CellScreen& screen, int row, int col, int count) {
    std::array<cchar_t, ScreenCols + 1> run{};
    for (int k = 0; k < count; ++k) setChar(screen.at(row, col + k), run[static_cast<std::size_t>(k)]);
    // Written as they are, in one call: every cell is one column wide, and the cursor stays.
    mvwadd_wchnstr(stdscr, row, col, run.data(), count);
}

void CursesBackend::showNotice(int cols, int lines) {
    handToCurses();
    werase(stdscr);
    // What the screen output drew is unknown to ncurses, which must clear it.
    if (output_) clearok(stdscr, TRUE);
    std::string notice = SizeNotice(cols, lines);
    if (cols > 0 && lines > 0) mvwaddnstr(stdscr, 0, 0, notice.c_str(), cols);
    if (cursorState_ != 0) curs_set(0);
    cursorState_ = 0;
}

void CursesBackend::placeCursor(const CellScreen& screen) {
    int want = screen.cursorVisible ? 1 : 0;
    if (want != cursorState_) {
        curs_set(want);
        cursorState_ = want;
    }
    // A hidden cursor stays where the drawing left it: taking it home after every update would
    // cost bytes for nothing.
    const bool leave = want == 0 && cursorHides_;
    leaveok(stdscr, leave ? TRUE : FALSE);
    if (!leave && screen.inside(screen.cursorRow, screen.cursorCol))
        wmove(stdscr, screen.cursorRow, screen.cursorCol);
}

void CursesBackend::present(const CellScreen& screen) {
    if (!open_) return;
    int lines = 0, cols = 0;
    getmaxyx(stdscr, lines, cols);
    bool resized = lines != lastLines_ || cols != lastCols_;
    lastLines_ = lines;
    lastCols_ = cols;
    if (!FitsScreen(cols, lines)) {
        last_.reset();
        if (resized) showNotice(cols, lines);
    } else if (output_) {
        presentWritten(screen, resized);
        return;
    } else {
        if (resized) {
            // Whatever the terminal shows after a resize is unknown: paint it all afresh.
            werase(stdscr);
            clearok(stdscr, TRUE);
            last_.reset();
        }
        // The changed cells by runs along a row.
        const std::vector<CellPos> changed = ChangedCells(last_ ? &*last_ : nullptr, screen);
        for (std::size_t k = 0; k < changed.size();) {
            std::size_t end = k + 1;
            while (end < changed.size() && changed[end].row == changed[k].row &&
                   changed[end].col == changed[end - 1].col + 1)
                ++end;
            drawRun(screen, changed[k].row, changed[k].col, static_cast<int>(end - k));
            k = end;
        }
        last_ = screen;
        placeCursor(screen);
    }
    wnoutrefresh(stdscr);
    doupdate();
}

CellLook CursesBackend::look(const Cell& cell) const {
    const CellStyle style = colours_.style(cell.bg, cell.fg, cell.accessKey);
    CellLook out;
    out.rendition.bold = style.bold;
    out.rendition.reverse = style.reverse;
    out.rendition.underline = style.underline;
    if (style.pair > 0 && static_cast<std::size_t>(style.pair) < pairDefs_.size()) {
        out.rendition.fg = pairDefs_[static_cast<std::size_t>(style.pair)].fg;
        out.rendition.bg = pairDefs_[static_cast<std::size_t>(style.pair)].bg;
    } else if (style.pair == 0 && colours_.mode() != ColourMode::None) {
        // Pair 0, where a scheme uses it, is light grey on black (colour_scheme.h).
        out.rendition.fg = PcToTerminalColour(7);
        out.rendition.bg = PcToTerminalColour(0);
    }
    char32_t ch = GlyphFor(cell.ch, utf8_);
    // A character the terminal's locale cannot show in one cell would shift the rest of the row.
    if (ch >= 0x80 && wcwidth(static_cast<wchar_t>(ch)) != 1) ch = U'?';
    if (utf8_) text::AppendUtf8(out.bytes, ch);
    else out.bytes.push_back(static_cast<char>(ch));  // ASCII without UTF-8 (GlyphFor)
    return out;
}

void CursesBackend::presentWritten(const CellScreen& screen, bool resized) {
    if (resized || !last_) {
        // Whatever the terminal shows is unknown (the start, a resize, a shell's output): ncurses
        // clears it, taking its modes again after a suspend, and every cell is written afresh.
        handToCurses();
        werase(stdscr);
        clearok(stdscr, TRUE);
        wnoutrefresh(stdscr);
        doupdate();
        output_->forget(CursorPlace{0, 0});
        last_.reset();
    }
    const int want = screen.cursorVisible ? 1 : 0;
    if (want != cursorState_) {
        curs_set(want);
        cursorState_ = want;
    }
    // A hidden cursor stays where the drawing left it: taking it home after every update would
    // cost bytes for nothing. A terminal that cannot hide it keeps it where it is asked to be.
    std::optional<CursorPlace> place;
    if ((want == 1 || !cursorHides_) && screen.inside(screen.cursorRow, screen.cursorCol))
        place = CursorPlace{screen.cursorRow, screen.cursorCol};
    output_->setTerminalWidth(lastCols_);
    WriteToTerminal(output_->update(last_ ? &*last_ : nullptr, screen, [this](const Cell& c) { return look(c); }, place));
    last_ = screen;
}

void CursesBackend::queue(std::vector<InputEvent> events) {
    for (InputEvent& e : events) pending_.push_back(e);
}

bool CursesBackend::readPending() {
    wint_t ch = 0;
    int kind = wget_wch(stdscr, &ch);
    if (kind == ERR) return false;
    std::int64_t now = NowMs();
    if (kind == KEY_CODE_YES && ch == KEY_RESIZE) {
        queue(decoder_.flush());
        InputEvent e;
        e.type = EventType::Resize;
        e.timeMs = now;
        pending_.push_back(e);
    } else if (kind == KEY_CODE_YES && ch == KEY_MOUSE) {
        queue(decoder_.flush());
        MEVENT m;
        if (getmouse(&m) == CursesOk && m.y >= 0 && m.y < ScreenRows && m.x >= 0 && m.x < ScreenCols) {
            for (const MouseEvent& me : DecodeMouse(m.bstate, m.y, m.x)) {
                InputEvent e;
                e.type = EventType::Mouse;
                e.mouse = me;
                e.timeMs = now;
                pending_.push_back(e);
            }
        }
    } else if (kind != KEY_CODE_YES && ch == CtrlZ) {
        // The terminal is in raw mode, so Ctrl+Z comes as a key; it suspends, as it would in
        // the terminal's normal mode (and does nothing where SIGTSTP is ignored).
        queue(decoder_.flush());
        if (JobControl()) suspend(true);
    } else {
        queue(decoder_.feed(RawKey{static_cast<int>(ch), kind == KEY_CODE_YES}, now));
    }
    return true;
}

// The wait is a ppoll on standard input with the terminating signals and SIGWINCH let through
// only there: a signal that comes while the program works is taken at the start of the next
// wait, never lost between a look at the flag and a blocking read.
bool CursesBackend::waitForInput() {
    // A readable descriptor that yields nothing, again and again, is at its end.
    static constexpr int MaxEmptyWakeups = 64;
    for (int empty = 0; empty < MaxEmptyWakeups; ++empty) {
        timespec limit{};
        timespec* timeout = nullptr;
        if (auto deadline = decoder_.deadline()) {
            std::int64_t left = *deadline - NowMs();
            if (left < 0) left = 0;
            limit.tv_sec = static_cast<time_t>(left / 1000);
            limit.tv_nsec = static_cast<long>((left % 1000) * 1000000);
            timeout = &limit;
        }
        pollfd fd{STDIN_FILENO, POLLIN, 0};
        int n = ppoll(&fd, 1, timeout, &waitMask_);
        if (n < 0) {
            if (errno == EINTR) return true;  // a signal: the caller looks at what it left
            return false;
        }
        if (n == 0) {
            queue(decoder_.expire(NowMs()));
            return true;
        }
        if (readPending()) return true;
        if (fd.revents & (POLLHUP | POLLERR | POLLNVAL)) return false;
    }
    return false;
}

InputEvent CursesBackend::nextEvent() {
    for (;;) {
        if (CaughtTerminationSignal() != 0 || inputGone_ || !open_) return InputEvent{};
        if (TakeStopRequest()) suspend(false);
        if (TakeContinued()) {
            // Stopped by a signal that cannot be caught and continued: the shell may have reset
            // the line settings and written over the screen.
            reset_prog_mode();
            drawAllAgain();
        }
        while (pending_.empty() && readPending()) {
        }
        while (!pending_.empty()) {
            InputEvent e = pending_.front();
            pending_.pop_front();
            // Keys and clicks on a screen the registrar cannot see would act blindly.
            if (e.type != EventType::Resize && tooSmall()) continue;
            return e;
        }
        if (!waitForInput()) inputGone_ = true;
    }
}

bool CursesBackend::inputWaiting() {
    // What ncurses holds already is read into the queue; nothing waits for more.
    while (pending_.empty() && open_ && !inputGone_ && readPending()) {
    }
    return !pending_.empty();
}

bool CursesBackend::endRequested() { return CaughtTerminationSignal() != 0; }

}  // namespace forms::terminal
