// Clipped drawing primitives.
#include "forms/painter.h"
#include "text/utf8.h"

#include <algorithm>

#include "forms/captions.h"

namespace forms {

// The edges are inclusive, hence the + 1: rows 2 to 5 and 4 to 9 share top 4 and height 2.
// Rectangles that do not meet would give a negative size, which becomes 0, and contains() is then
// false for every cell.
Rect Rect::intersect(const Rect& o) const {
    int t = std::max(top, o.top), l = std::max(left, o.left);
    int b = std::min(bottom(), o.bottom()), r = std::min(right(), o.right());
    return {t, l, std::max(0, b - t + 1), std::max(0, r - l + 1)};
}

// The clip is cut to the screen once, here, so put() and fill() need no bounds check of their own.
// The screen is held by reference and must outlive the painter.
Painter::Painter(CellScreen& screen, Rect clip)
    : screen_(screen), clip_(clip.intersect({0, 0, ScreenRows, ScreenCols})) {}

void Painter::put(int row, int col, char32_t ch, Colours colours, bool accessKey) {
    if (!clip_.contains(row, col)) return;
    // One character must fill exactly one cell, so any other width becomes "?". The mask keeps
    // colours within 0 to 15.
    screen_.at(row, col) = Cell{IsSingleWidth(ch) ? ch : U'?', static_cast<std::uint8_t>(colours.bg & 15),
                                static_cast<std::uint8_t>(colours.fg & 15), accessKey};
}

void Painter::fill(const Rect& r, char32_t ch, Colours colours) {
    const Rect inside = r.intersect(clip_);
    // An empty intersection may have its corner off the screen, so this must come before a cell's
    // address is taken.
    if (inside.height <= 0 || inside.width <= 0) return;
    // The character and colours are the same in every cell: made once, written by rows.
    const Cell cell{IsSingleWidth(ch) ? ch : U'?', static_cast<std::uint8_t>(colours.bg & 15),
                    static_cast<std::uint8_t>(colours.fg & 15), false};
    for (int row = inside.top; row <= inside.bottom(); ++row) {
        // Relies on the cells of a row lying side by side in memory.
        Cell* first = &screen_.at(row, inside.left);
        std::fill(first, first + inside.width, cell);
    }
}

int Painter::text(int row, int col, std::string_view utf8, Colours colours, int maxWidth) {
    int used = 0;
    // DecodeUtf8At moves pos on; used counts characters, clipped ones too, so the result does not
    // depend on the clip.
    for (std::size_t pos = 0; pos < utf8.size() && used < maxWidth; ++used) {
        const long ch = text::DecodeUtf8At(utf8, pos);
        put(row, col + used, ch < 0 ? text::ReplacementCharacter : static_cast<char32_t>(ch), colours);
    }
    return used;
}

void Painter::frame(const Rect& r, FrameLines lines, Colours colours) {
    if (r.height < 2 || r.width < 2) return;
    bool dbl = lines == FrameLines::Double;
    // The lines by runs of one character: each cell of a run the same.
    const auto line = [&](int top, int left, int height, int width, char32_t ch) { fill({top, left, height, width}, ch, colours); };
    // The runs leave out the corners, drawn last. In a frame two rows high the side runs have
    // height 0, and fill() draws nothing for them.
    line(r.top, r.left + 1, 1, r.width - 2, dbl ? U'═' : U'─');
    line(r.bottom(), r.left + 1, 1, r.width - 2, dbl ? U'═' : U'─');
    line(r.top + 1, r.left, r.height - 2, 1, dbl ? U'║' : U'│');
    line(r.top + 1, r.right(), r.height - 2, 1, dbl ? U'║' : U'│');
    put(r.top, r.left, dbl ? U'╔' : U'┌', colours);
    put(r.top, r.right(), dbl ? U'╗' : U'┐', colours);
    put(r.bottom(), r.left, dbl ? U'╚' : U'└', colours);
    put(r.bottom(), r.right(), dbl ? U'╝' : U'┘', colours);
}

int Painter::caption(int row, int col, std::string_view captionText, Colours colours, int maxWidth) {
    std::u32string shown = text::DecodeUtf8(StripAccess(captionText));
    // Compared below with an index into the stripped text: for "&File" that text is "File" and the
    // marked index is 0.
    int accent = AccessPosition(captionText);
    int used = 0;
    for (std::size_t i = 0; i < shown.size() && used < maxWidth; ++i, ++used) {
        // Marked only where it stands out: an open menu's title shows its letter plain.
        const bool marked = static_cast<int>(i) == accent && colours.accent != colours.fg;
        // The marked letter keeps the background and takes the accent as its text colour; the flag
        // lets a terminal without colours underline it.
        put(row, col + used, shown[i], marked ? Colours{colours.bg, colours.accent} : colours, marked);
    }
    return used;
}

}  // namespace forms
