#pragma once
// How the 16 PC colours reach a terminal: exact 16 x 16 colour pairs where the terminal has them,
// else 8 x 8 pairs with bright text drawn in bold, else (no colours) reverse video for a coloured
// background. Pure, so the mapping can be checked without a terminal.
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
    CellStyle style(int bg, int fg) const;
    // The pairs to set up, pair 0 included: pair 0 cannot be redefined like the others, it is set
    // as the terminal's default colours.
    std::vector<PairDef> pairs() const;

private:
    int base() const { return mode_ == ColourMode::Exact ? 16 : 8; }
    ColourMode mode_;
};

}  // namespace forms::terminal
