#pragma once
// The Backend on an ncurses screen: draws the cell screen at the terminal's top-left (only the
// cells that changed), reads keys and mouse reports, and gives the terminal back when closed.
#include <signal.h>

#include <deque>
#include <optional>
#include <vector>
#include <stdexcept>

#include "forms/backend.h"
#include "forms/terminal/colour_scheme.h"
#include "forms/terminal/curses_api.h"
#include "forms/terminal/key_decoder.h"
#include "forms/terminal/screen_output.h"

namespace forms::terminal {

class CursesBackend : public Backend {
public:
    // Starts ncurses on standard input and output (TerminalProblem() found nothing). waitMask:
    // the signal mask in force while waiting for input. Throws std::runtime_error, with the
    // line to print, when the terminal cannot be set up (its description unknown or unable to
    // place the cursor, terminal_check.h).
    explicit CursesBackend(const sigset_t& waitMask);
    ~CursesBackend() override;
    CursesBackend(const CursesBackend&) = delete;
    CursesBackend& operator=(const CursesBackend&) = delete;

    // Mouse tracking off, terminal modes and screen restored; safe to call more than once.
    void close();
    // Whether xterm's "meta sends escape" mode was turned on (and must be turned off).
    bool metaSendsEscape() const { return metaSendsEscape_; }

    void present(const CellScreen& screen) override;
    InputEvent nextEvent() override;
    bool inputWaiting() override;
    bool endRequested() override;

private:
    // The cell as ncurses draws it; its colour pair set up on first use.
    void setChar(const Cell& cell, cchar_t& out);
    // The cell as the screen output writes it.
    CellLook look(const Cell& cell) const;
    // The changed cells through the screen output, each update written at once.
    void presentWritten(const CellScreen& screen, bool resized);
    // Before ncurses writes to the terminal again: the rendition back to plain, the cursor home,
    // where ncurses last left it.
    void handToCurses();
    // Draws `count` cells of a row from `col`.
    void drawRun(const CellScreen& screen, int row, int col, int count);
    void showNotice(int cols, int lines);
    void placeCursor(const CellScreen& screen);
    // Reads what ncurses holds without waiting; false when nothing was there.
    bool readPending();
    // Blocks until input, a signal or the ESC delay; false when the input is gone for good.
    bool waitForInput();
    void queue(std::vector<InputEvent> events);
    bool tooSmall() const;
    // Gives the terminal back, stops the process (wholeJob: its whole job) and, once continued,
    // takes the terminal again and draws everything anew.
    void suspend(bool wholeJob);
    void drawAllAgain();

    struct screen* screen_ = nullptr;
    sigset_t waitMask_;
    ColourScheme colours_;
    KeyDecoder decoder_;
    bool utf8_ = true;
    bool metaSendsEscape_ = false;
    bool open_ = false;
    bool inputGone_ = false;
    std::optional<CellScreen> last_;  // as last presented; none: draw everything
    int lastCols_ = -1, lastLines_ = -1;
    int cursorState_ = -1;  // curs_set value in force
    bool cursorHides_ = true;  // the terminal can hide its cursor
    std::deque<InputEvent> pending_;
    std::vector<PairDef> pairDefs_;  // by pair number
    std::vector<bool> pairReady_;    // set up with ncurses
    std::optional<Cell> lastSet_;    // the cell setChar set up last, and its character
    cchar_t lastChar_{};
    // The screen output, where the terminal's description has what it needs; else ncurses draws.
    std::optional<ScreenOutput> output_;
};

}  // namespace forms::terminal
