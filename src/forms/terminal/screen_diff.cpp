// Redraw planning for the terminal backend.
#include "forms/terminal/screen_diff.h"

namespace forms::terminal {

std::vector<CellPos> ChangedCells(const CellScreen* previous, const CellScreen& next) {
    std::vector<CellPos> out;
    for (int r = 0; r < ScreenRows; ++r)
        for (int c = 0; c < ScreenCols; ++c)
            if (previous == nullptr || !(previous->at(r, c) == next.at(r, c)))
                out.push_back(CellPos{r, c});
    return out;
}

bool FitsScreen(int cols, int lines) { return cols >= ScreenCols && lines >= ScreenRows; }

std::string SizeNotice(int cols, int lines) {
    if (cols < 0) cols = 0;
    if (lines < 0) lines = 0;
    return "ZEMLOK needs a terminal of at least " + std::to_string(ScreenCols) + " x " +
           std::to_string(ScreenRows) + " (now " + std::to_string(cols) + " x " +
           std::to_string(lines) + ")";
}

namespace {

char32_t AsciiFor(char32_t ch) {
    switch (ch) {
        // Double lines (a focused list or button, a sizable window) keep apart from single ones:
        // "#===#" against "+---+".
        case U'═': return U'=';
        case U'─': case U'━': case U'╌': case U'┄': return U'-';
        case U'│': case U'┃': case U'║': case U'╎': case U'┆': return U'|';
        case U'▲': case U'↑': case U'▴': return U'^';
        case U'▼': case U'↓': case U'▾': return U'v';
        case U'►': case U'▶': case U'→': case U'▸': return U'>';
        case U'◄': case U'◀': case U'←': case U'◂': return U'<';
        // The desktop's light shade as dots, so that it does not run into the '#' corners.
        case U'·': case U'•': case U'░': return U'.';
        case U'▒': case U'▓': case U'█': case U'▄': case U'▀': case U'■': return U'#';
        default: break;
    }
    // The remaining box-drawing characters are corners and junctions, of double lines or single.
    if (ch >= 0x2550 && ch <= 0x256C) return U'#';
    if (ch >= 0x2500 && ch <= 0x257F) return U'+';
    return U'?';
}

}  // namespace

char32_t GlyphFor(char32_t ch, bool utf8) {
    if (ch < 0x20 || (ch >= 0x7F && ch < 0xA0)) return U'?';
    if (ch < 0x80) return ch;
    return utf8 ? ch : AsciiFor(ch);
}

}  // namespace forms::terminal
