// Clipped drawing primitives.
#include "forms/painter.h"
#include "text/utf8.h"

#include <algorithm>

#include "forms/captions.h"

namespace forms {

Rect Rect::intersect(const Rect& o) const {
    int t = std::max(top, o.top), l = std::max(left, o.left);
    int b = std::min(bottom(), o.bottom()), r = std::min(right(), o.right());
    return {t, l, std::max(0, b - t + 1), std::max(0, r - l + 1)};
}

Painter::Painter(CellScreen& screen, Rect clip)
    : screen_(screen), clip_(clip.intersect({0, 0, ScreenRows, ScreenCols})) {}

void Painter::put(int row, int col, char32_t ch, Colours colours, bool accessKey) {
    if (!clip_.contains(row, col)) return;
    screen_.at(row, col) = Cell{IsSingleWidth(ch) ? ch : U'?', static_cast<std::uint8_t>(colours.bg & 15),
                                static_cast<std::uint8_t>(colours.fg & 15), accessKey};
}

void Painter::fill(const Rect& r, char32_t ch, Colours colours) {
    for (int row = r.top; row <= r.bottom(); ++row)
        for (int col = r.left; col <= r.right(); ++col) put(row, col, ch, colours);
}

int Painter::text(int row, int col, std::string_view utf8, Colours colours, int maxWidth) {
    int used = 0;
    for (char32_t ch : text::DecodeUtf8(utf8)) {
        if (used >= maxWidth) break;
        put(row, col + used, ch, colours);
        ++used;
    }
    return used;
}

void Painter::frame(const Rect& r, FrameLines lines, Colours colours) {
    if (r.height < 2 || r.width < 2) return;
    bool dbl = lines == FrameLines::Double;
    char32_t h = dbl ? U'═' : U'─', v = dbl ? U'║' : U'│';
    for (int col = r.left + 1; col < r.right(); ++col) {
        put(r.top, col, h, colours);
        put(r.bottom(), col, h, colours);
    }
    for (int row = r.top + 1; row < r.bottom(); ++row) {
        put(row, r.left, v, colours);
        put(row, r.right(), v, colours);
    }
    put(r.top, r.left, dbl ? U'╔' : U'┌', colours);
    put(r.top, r.right(), dbl ? U'╗' : U'┐', colours);
    put(r.bottom(), r.left, dbl ? U'╚' : U'└', colours);
    put(r.bottom(), r.right(), dbl ? U'╝' : U'┘', colours);
}

int Painter::caption(int row, int col, std::string_view captionText, Colours colours, int maxWidth) {
    std::u32string shown = text::DecodeUtf8(StripAccess(captionText));
    int accent = AccessPosition(captionText);
    int used = 0;
    for (std::size_t i = 0; i < shown.size() && used < maxWidth; ++i, ++used) {
        // Marked only where it stands out: an open menu's title shows its letter plain.
        const bool marked = static_cast<int>(i) == accent && colours.accent != colours.fg;
        put(row, col + used, shown[i], marked ? Colours{colours.bg, colours.accent} : colours, marked);
    }
    return used;
}

}  // namespace forms
