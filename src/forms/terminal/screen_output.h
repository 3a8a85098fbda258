#pragma once
// The bytes that bring a terminal from the screen it shows to the next cell screen: only the
// cells that changed, in runs along a row, each run from a cursor address where the cursor does
// not stand already, its colours and video attributes set where they change, then its
// characters. Pure: the terminal's own strings come in as TerminalCodes and each cell's look
// from the caller, so the bytes can be checked without a terminal.
//
// What it relies on: every cell's character takes one column; after a character in the last
// column the cursor's place is known only where the terminal wraps there (wrapsAtEnd), and
// nothing else writes to the terminal between two updates but what handOver() prepares for.
#include <functional>
#include <optional>
#include <string>

#include "forms/cell_screen.h"

namespace forms::terminal {

// How a cell looks on the terminal: colours as terminal colour numbers, -1 the terminal's own.
struct Rendition {
    int fg = -1;
    int bg = -1;
    bool bold = false;
    bool reverse = false;
    bool underline = false;
    bool operator==(const Rendition&) const = default;
};

struct CellLook {
    std::string bytes;  // the character as the terminal's encoding writes it
    Rendition rendition;
};

// The terminal's strings, ready to be written (parameters filled in, padding made).
struct TerminalCodes {
    std::function<std::string(int row, int col)> moveTo;  // the cursor to a cell
    std::function<std::string(int colour)> foreground;    // a text colour, 0..255
    std::function<std::string(int colour)> background;
    std::string plain;  // every attribute off, the terminal's own colours
    std::string bold, reverse, underline;
    // `count` cells from the cursor blank in the current background, the cursor where it was;
    // none where the terminal has no such string or erases in its own colours instead.
    std::function<std::string(int count)> erase;
    // A character written in the last column leaves the next one for the next row's first.
    bool wrapsAtEnd = false;
};

// Where the terminal's cursor must stand once an update is written; none: anywhere.
struct CursorPlace {
    int row = 0;
    int col = 0;
};

class ScreenOutput {
public:
    explicit ScreenOutput(TerminalCodes codes);

    using LookOf = std::function<CellLook(const Cell&)>;
    // The bytes for the cells of `next` that differ from `previous` (every cell without one),
    // then the cursor to `cursor`. The terminal is taken to show `previous` as this object last
    // left it.
    std::string update(const CellScreen* previous, const CellScreen& next, const LookOf& look,
                       std::optional<CursorPlace> cursor);
    // The terminal is given to others (a full clear, a notice, the end): the bytes that leave it
    // in its plain rendition with the cursor at `cursor`, after which both count as unknown.
    // Nothing when this object has written nothing since it last forgot.
    std::string handOver(CursorPlace cursor);
    // Others wrote to the terminal and left it in its plain rendition, the cursor at `cursor`
    // (none: anywhere).
    void forget(std::optional<CursorPlace> cursor = std::nullopt);
    // The terminal's width: where it is wider than the screen, a character in the screen's last
    // column leaves the cursor beside it rather than at a wrap.
    void setTerminalWidth(int columns) { terminalColumns_ = columns; }

private:
    void moveTo(std::string& out, int row, int col);
    void setRendition(std::string& out, const Rendition& want);
    // The cursor after a character written at (row, col).
    void advance(int row, int col);

    TerminalCodes codes_;
    Rendition current_;
    int row_ = -1, col_ = -1;  // where the next character goes; -1: unknown
    bool atEnd_ = false;       // the cursor stands in the last column, its next character wraps
    int terminalColumns_ = ScreenCols;
    bool written_ = false;  // since the last forget()
};

// Appends an SGR sequence to `out`, joined to an SGR sequence `out` ends with ("\033[1m" then
// "\033[34m" make "\033[1;34m"); anything else is appended as it is.
void AppendJoined(std::string& out, const std::string& piece);

}  // namespace forms::terminal
