// The bytes of a screen update.
#include "forms/terminal/screen_output.h"

#include <algorithm>
#include <string_view>
#include <utility>

namespace forms::terminal {

namespace {

// "ESC [ parameters m" with at least one parameter: a sequence another may be joined to.
bool IsJoinableSgr(std::string_view s) {
    if (s.size() < 4 || s[0] != '\033' || s[1] != '[' || s.back() != 'm') return false;
    for (char c : s.substr(2, s.size() - 3))
        if (!((c >= '0' && c <= '9') || c == ';')) return false;
    return true;
}

}  // namespace

void AppendJoined(std::string& out, const std::string& piece) {
    const std::size_t last = out.rfind("\033[");
    if (last != std::string::npos && IsJoinableSgr(std::string_view(out).substr(last)) && IsJoinableSgr(piece)) {
        out.back() = ';';
        out.append(piece, 2);
    } else {
        out += piece;
    }
}

ScreenOutput::ScreenOutput(TerminalCodes codes) : codes_(std::move(codes)) {}

void ScreenOutput::forget(std::optional<CursorPlace> cursor) {
    current_ = Rendition{};
    row_ = cursor ? cursor->row : -1;
    col_ = cursor ? cursor->col : -1;
    atEnd_ = false;
    written_ = false;
}

std::string ScreenOutput::handOver(CursorPlace cursor) {
    if (!written_) return {};
    std::string out = current_ == Rendition{} ? std::string() : codes_.plain;
    if (atEnd_ || row_ != cursor.row || col_ != cursor.col) out += codes_.moveTo(cursor.row, cursor.col);
    forget();
    return out;
}

void ScreenOutput::moveTo(std::string& out, int row, int col) {
    out += codes_.moveTo(row, col);
    row_ = row;
    col_ = col;
    atEnd_ = false;
}

void ScreenOutput::setRendition(std::string& out, const Rendition& want) {
    if (want == current_) return;
    // An attribute or a colour goes back to the terminal's own only through the plain rendition.
    const bool off = (current_.bold && !want.bold) || (current_.reverse && !want.reverse) ||
                     (current_.underline && !want.underline) || (want.fg < 0 && current_.fg >= 0) ||
                     (want.bg < 0 && current_.bg >= 0);
    std::string s;
    if (off) {
        s = codes_.plain;
        current_ = Rendition{};
    }
    if (want.bold && !current_.bold) AppendJoined(s, codes_.bold);
    if (want.reverse && !current_.reverse) AppendJoined(s, codes_.reverse);
    if (want.underline && !current_.underline) AppendJoined(s, codes_.underline);
    if (want.fg >= 0 && want.fg != current_.fg) AppendJoined(s, codes_.foreground(want.fg));
    if (want.bg >= 0 && want.bg != current_.bg) AppendJoined(s, codes_.background(want.bg));
    out += s;
    current_ = want;
}

void ScreenOutput::advance(int row, int col) {
    if (col + 1 < ScreenCols || terminalColumns_ > ScreenCols) {
        row_ = row;
        col_ = col + 1;
        atEnd_ = false;
    } else if (codes_.wrapsAtEnd && row + 1 < ScreenRows) {
        row_ = row + 1;
        col_ = 0;
        atEnd_ = true;
    } else {
        row_ = col_ = -1;
        atEnd_ = false;
    }
}

std::string ScreenOutput::update(const CellScreen* previous, const CellScreen& next, const LookOf& look,
                                 std::optional<CursorPlace> cursor) {
    std::string out;
    // A whole screen takes a few kilobytes: room made once rather than as it grows.
    if (previous == nullptr) out.reserve(static_cast<std::size_t>(ScreenRows * ScreenCols) * 4);
    // Runs of equal cells (the desktop, a window's blank rows) are looked up once.
    std::optional<Cell> lastCell;
    CellLook lastLook;
    const auto lookOf = [&](const Cell& cell) -> const CellLook& {
        if (!lastCell || !(*lastCell == cell)) {
            lastLook = look(cell);
            lastCell = cell;
        }
        return lastLook;
    };

    for (int row = 0; row < ScreenRows; ++row) {
        const Cell* now = &next.at(row, 0);
        const Cell* before = previous ? &previous->at(row, 0) : nullptr;
        if (before && std::equal(now, now + ScreenCols, before)) continue;
        const auto changed = [&](int col) { return before == nullptr || !(before[col] == now[col]); };
        int plainUntil = -1;  // the rest of a run of blanks found too short to erase
        for (int col = 0; col < ScreenCols; ++col) {
            if (!changed(col)) continue;
            const Cell cell = now[col];
            if (row_ != row || col_ != col) {
                // A few unchanged cells of the rendition in force are cheaper written again than
                // passed by a cursor address.
                const std::string address = codes_.moveTo(row, col);
                bool cheaper = row_ == row && col_ >= 0 && col_ < col && !atEnd_;
                std::string between;
                for (int k = col_; cheaper && k < col; ++k) {
                    const CellLook& gap = lookOf(now[k]);
                    between += gap.bytes;
                    cheaper = gap.rendition == current_ && between.size() < address.size();
                }
                if (cheaper) {
                    out += between;
                    col_ = col;
                } else {
                    out += address;
                    row_ = row;
                    col_ = col;
                    atEnd_ = false;
                }
            }
            const CellLook& shown = lookOf(cell);
            // A run of changed blanks, where the terminal blanks cells in the current background:
            // erased in one string when that and the address after it cost less.
            const Rendition& r = shown.rendition;
            if (codes_.erase && col > plainUntil && !atEnd_ && shown.bytes == " " && !r.bold && !r.reverse &&
                !r.underline) {
                int count = 1;
                while (col + count < ScreenCols && changed(col + count) && now[col + count] == cell) ++count;
                if (count > 2) {
                    const std::string erase = codes_.erase(count);
                    const std::size_t after = col + count < ScreenCols ? codes_.moveTo(row, col + count).size() : 0;
                    if (erase.size() + after < static_cast<std::size_t>(count)) {
                        setRendition(out, r);
                        out += erase;
                        col += count - 1;  // the cursor stays at the run's first cell
                        continue;
                    }
                }
                plainUntil = col + count - 1;
            }
            if (!(r == current_)) setRendition(out, r);
            out += shown.bytes;
            advance(row, col);
        }
    }
    if (cursor && (atEnd_ || row_ != cursor->row || col_ != cursor->col)) moveTo(out, cursor->row, cursor->col);
    written_ = written_ || !out.empty();
    return out;
}

}  // namespace forms::terminal
