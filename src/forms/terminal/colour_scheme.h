#pragma once
// How the 16 PC colours reach a terminal: exact 16 x 16 colour pairs where the terminal has them,
// else 8 x 8 pairs with bright text drawn in bold, else (no colours) reverse video where the
// background is lighter than the text, bold for bright text and underlined access letters.
// Pure, so the mapping can be checked without a terminal.
#include <vector>

namespace forms::terminal {

// PC palette index to terminal colour number: the two orders differ by bits 0 and 2 (PC 1 is
// blue and 4 red; ANSI has them the other way round). Bit 3, brightness, is the same.
int PcToTerminalColour(int pc);

enum class ColourMode { None, Folded, Exact };

struct CellStyle {
    int pair = 0;
    bool bold = false;
    bool reverse = false;
    bool underline = false;
};

struct PairDef {
    int pair;
    int fg;  // terminal colour numbers
    int bg;
};

class ColourScheme {
public:
    // colours, pairs: what the terminal reports (COLORS, COLOR_PAIRS); hasColours false for a
    // monochrome terminal.
    ColourScheme(bool hasColours, int colours, int pairs);

    ColourMode mode() const { return mode_; }
    // accessKey: the cell shows an access letter (its colour marks it where there are colours).
    CellStyle style(int bg, int fg, bool accessKey = false) const;
    // The pairs to set up with init_pair (never pair 0, which is the terminal's own default).
    std::vector<PairDef> pairs() const;
    // Whether some cell is drawn in pair 0: then it must show light grey on black. When none is,
    // pair 0 may be the terminal's own default colours (use_default_colors), which spares every
    // update its closing reset to grey on black.
    bool usesDefaultPair() const { return mode_ != ColourMode::None && first_ == 0; }

private:
    int base() const { return mode_ == ColourMode::Exact ? 16 : 8; }
    int number(int bg, int fg) const;
    ColourMode mode_;
    // 1 when the terminal has a pair for every combination besides pair 0; 0 when one combination
    // (light grey on black) has to be shown in the terminal's default colours, pair 0.
    int first_ = 1;
};

}  // namespace forms::terminal
