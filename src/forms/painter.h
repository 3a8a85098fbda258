#pragma once
// Drawing into the cell screen clipped to a rectangle, so that a control never paints over its
// window's frame and a window never paints outside the screen.
#include <cstdint>
#include <string_view>

#include "forms/cell_screen.h"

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

    void put(int row, int col, char32_t ch, int bg, int fg, bool accessKey = false);
    void fill(const Rect& r, char32_t ch, int bg, int fg);
    // Writes UTF-8 text, at most maxWidth cells; returns the cells used.
    int text(int row, int col, std::string_view utf8, int bg, int fg, int maxWidth);
    void frame(const Rect& r, FrameLines lines, int bg, int fg);
    // A caption whose "&" marks the access letter: the letter drawn in accentFg, and its cell
    // marked as an access key unless accentFg is the text colour.
    int caption(int row, int col, std::string_view caption, int bg, int fg, int accentFg, int maxWidth);

private:
    CellScreen& screen_;
    Rect clip_;
};

// The colour that marks access letters: red, or bright white where the text is already red.
inline int AccentColour(int fg) { return fg == 4 ? 15 : 4; }

}  // namespace forms
