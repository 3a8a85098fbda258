// The cell grid and its read-back forms (text lines, colour digits) used by backends and tests.
#include <algorithm>
#include <stdexcept>

#include "forms/cell_screen.h"
#include "text/utf8.h"

namespace forms {

namespace {
// Only the low four bits count, so 0x1F reads back as 'f' and 16 as '0'.
char HexDigit(std::uint8_t v) { return "0123456789abcdef"[v & 0x0F]; }
}  // namespace

CellScreen::CellScreen() : cells_(ScreenRows * ScreenCols) {}

Cell& CellScreen::at(int row, int col) {
    if (!inside(row, col)) throw std::out_of_range("cell outside the screen");
    // Rows lie one after another: row 2, column 5 is cell 2 * 80 + 5 = 165.
    return cells_[static_cast<std::size_t>(row * ScreenCols + col)];
}

const Cell& CellScreen::at(int row, int col) const {
    if (!inside(row, col)) throw std::out_of_range("cell outside the screen");
    return cells_[static_cast<std::size_t>(row * ScreenCols + col)];
}

void CellScreen::fill(int top, int left, int height, int width, char32_t ch, std::uint8_t bg,
                      std::uint8_t fg) {
    // The part off the screen is cut away, not shifted: top -1 with height 3 fills rows 0 and 1.
    const int firstRow = std::max(top, 0), lastRow = std::min(top + height, ScreenRows);
    const int firstCol = std::max(left, 0), lastCol = std::min(left + width, ScreenCols);
    // An empty span has to stop here, since std::fill needs its end not to lie before its start;
    // an empty row range simply skips the loop.
    if (firstCol >= lastCol) return;
    for (int r = firstRow; r < lastRow; ++r) {
        Cell* first = &cells_[static_cast<std::size_t>(r * ScreenCols + firstCol)];
        std::fill(first, first + (lastCol - firstCol), Cell{ch, bg, fg});
    }
}

int CellScreen::text(int row, int col, std::string_view utf8, std::uint8_t bg, std::uint8_t fg,
                     int maxWidth) {
    if (row < 0 || row >= ScreenRows) return 0;
    int used = 0, written = 0;
    // Columns left of the screen use up maxWidth but are not counted as written: "abcd" at column
    // -2 puts "cd" in columns 0 and 1 and returns 2.
    for (char32_t ch : text::DecodeUtf8(utf8)) {
        int c = col + used;
        if (used >= maxWidth || c >= ScreenCols) break;
        ++used;
        if (c < 0) continue;
        // The whole cell is replaced, which clears accessKey, so a mark has to be set after the
        // text is written.
        at(row, c) = Cell{IsSingleWidth(ch) ? ch : U'?', bg, fg};
        ++written;
    }
    return written;
}

std::string CellScreen::rowText(int row) const {
    std::u32string line;
    // A row outside the screen throws std::out_of_range from at().
    for (int c = 0; c < ScreenCols; ++c) line.push_back(at(row, c).ch);
    return text::EncodeUtf8(line);
}

std::vector<std::string> CellScreen::lines() const {
    std::vector<std::string> out;
    for (int r = 0; r < ScreenRows; ++r) out.push_back(rowText(r));
    return out;
}

std::string CellScreen::rowBackgrounds(int row) const {
    std::string out;
    for (int c = 0; c < ScreenCols; ++c) out.push_back(HexDigit(at(row, c).bg));
    return out;
}

// The accessKey mark appears in none of the read-back strings; it can be read only from the cell.
std::string CellScreen::rowForegrounds(int row) const {
    std::string out;
    for (int c = 0; c < ScreenCols; ++c) out.push_back(HexDigit(at(row, c).fg));
    return out;
}

}  // namespace forms
