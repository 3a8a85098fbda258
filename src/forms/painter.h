#pragma once
// Drawing into the cell screen clipped to a rectangle, so that a control never paints over its
// window's frame and a window never paints outside the screen.
#include <cstdint>
#include <string_view>

#include "forms/cell_screen.h"
#include "forms/palette.h"

namespace forms {

struct Rect {
    int top = 0, left = 0, height = 0, width = 0;
    int bottom() const { return top + height - 1; }
    int right() const { return left + width - 1; }
    bool contains(int row, int col) const {
        return row >= top && row <= bottom() && col >= left && col <= right();
    }
    Rect intersect(const Rect& o) const;
};

enum class FrameLines { Single, Double };

class Painter {
public:
    Painter(CellScreen& screen, Rect clip);

    void put(int row, int col, char32_t ch, Colours colours, bool accessKey = false);
    void fill(const Rect& r, char32_t ch, Colours colours);
    // Writes UTF-8 text, at most maxWidth cells; returns the cells used.
    int text(int row, int col, std::string_view utf8, Colours colours, int maxWidth);
    void frame(const Rect& r, FrameLines lines, Colours colours);
    // A caption whose "&" marks the access letter: the letter drawn in the accent colour, and its
    // cell marked as an access key unless the accent is the text colour.
    int caption(int row, int col, std::string_view caption, Colours colours, int maxWidth);

private:
    CellScreen& screen_;
    Rect clip_;
};

}  // namespace forms
