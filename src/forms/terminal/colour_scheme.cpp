// The colour-pair plan. Pair 0 shows the terminal's default colours, which may be anything (dark
// text on white, say), so it is used only when the terminal has no other pair to spare, and then
// for light grey on black, the most common default.
#include "forms/terminal/colour_scheme.h"

namespace forms::terminal {

int PcToTerminalColour(int pc) {
    pc &= 0x0F;
    return (pc & 0x0A) | ((pc & 1) << 2) | ((pc & 4) >> 2);
}

ColourScheme::ColourScheme(bool hasColours, int colours, int pairs) {
    if (hasColours && colours >= 16 && pairs >= 256)
        mode_ = ColourMode::Exact;
    else if (hasColours && colours >= 8 && pairs >= 64)
        mode_ = ColourMode::Folded;
    else
        mode_ = ColourMode::None;
    first_ = pairs > base() * base() ? 1 : 0;
}

namespace {

// How light a PC colour looks: black, the dark colours, dark grey, light grey and the bright
// colours, white.
int Lightness(int pc) {
    if (pc == 0) return 0;
    if (pc < 7) return 1;
    if (pc == 8) return 2;
    if (pc == 15) return 4;
    return 3;
}

}  // namespace

int ColourScheme::number(int bg, int fg) const {
    return first_ == 1 ? 1 + bg * base() + fg : bg * base() + (fg ^ 7);
}

CellStyle ColourScheme::style(int bg, int fg, bool accessKey) const {
    bg &= 0x0F;
    fg &= 0x0F;
    CellStyle s;
    switch (mode_) {
        case ColourMode::Exact:
            s.pair = number(bg, fg);
            break;
        case ColourMode::Folded:
            // Eight colours: the bright bit of the text becomes bold, that of the background is
            // lost.
            s.pair = number(bg & 7, fg & 7);
            s.bold = fg >= 8;
            break;
        case ColourMode::None:
            // Dark text on a light ground (a window, a list) is reversed; light text on a dark
            // ground (the selected row of a focused list, an open menu's item) is not, so it
            // stands apart from its reversed surroundings.
            s.reverse = Lightness(bg) > Lightness(fg);
            s.bold = fg >= 8;
            s.underline = accessKey;
            break;
    }
    return s;
}

std::vector<PairDef> ColourScheme::pairs() const {
    std::vector<PairDef> out;
    if (mode_ == ColourMode::None) return out;
    int n = base();
    for (int bg = 0; bg < n; ++bg)
        for (int fg = 0; fg < n; ++fg)
            if (number(bg, fg) != 0)
                out.push_back(PairDef{number(bg, fg), PcToTerminalColour(fg), PcToTerminalColour(bg)});
    return out;
}

}  // namespace forms::terminal
