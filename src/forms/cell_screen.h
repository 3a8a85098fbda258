#pragma once
// The 80 x 25 cell screen that every window is drawn into. Terminal and headless backends both
// present it, so what a test reads back is exactly what a registrar sees.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace forms {

constexpr int ScreenRows = 25;
constexpr int ScreenCols = 80;

// Colours are indices of the 16-colour PC text palette: 0 black, 1 blue, 2 green, 3 cyan, 4 red,
// 5 magenta, 6 brown, 7 light grey, 8 dark grey, 9 light blue, 10 light green, 11 light cyan,
// 12 light red, 13 light magenta, 14 yellow, 15 bright white.
struct Cell {
    char32_t ch = U' ';
    std::uint8_t bg = 0;
    std::uint8_t fg = 7;
    // The access letter of a caption, marked apart from its colour for a terminal without colours.
    bool accessKey = false;
    bool operator==(const Cell&) const = default;
};

class CellScreen {
public:
    CellScreen();

    Cell& at(int row, int col);
    const Cell& at(int row, int col) const;
    bool inside(int row, int col) const { return row >= 0 && row < ScreenRows && col >= 0 && col < ScreenCols; }

    void fill(int top, int left, int height, int width, char32_t ch, std::uint8_t bg, std::uint8_t fg);
    // Writes UTF-8 text from (row, col), one cell per code point, clipped to maxWidth cells (and the
    // screen). Code points that would take two cells or none are drawn as '?'. Returns cells written.
    int text(int row, int col, std::string_view utf8, std::uint8_t bg, std::uint8_t fg, int maxWidth = ScreenCols);

    std::string rowText(int row) const;         // UTF-8, exactly 80 cells
    std::vector<std::string> lines() const;     // the 25 rows
    // One character per cell: the background colour as a hex digit (0-f), or the text colour.
    std::string rowBackgrounds(int row) const;
    std::string rowForegrounds(int row) const;

    // The terminal cursor: shown in a focused text box, hidden otherwise.
    int cursorRow = 0;
    int cursorCol = 0;
    bool cursorVisible = false;

private:
    std::vector<Cell> cells_;
};

// Whether a code point takes exactly one cell on the screen.
bool IsSingleWidth(char32_t ch);

}  // namespace forms
