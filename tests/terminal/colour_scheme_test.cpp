// Colour mapping to the terminal: palette order, exact pairs, folding for 8 colours, monochrome.
#include <gtest/gtest.h>

#include <map>

#include "forms/terminal/colour_scheme.h"

namespace {

using forms::terminal::ColourMode;
using forms::terminal::ColourScheme;
using forms::terminal::PcToTerminalColour;

TEST(PcToTerminalColour, SwapsBlueAndRedKeepingBrightness) {
    // PC: 0 black 1 blue 2 green 3 cyan 4 red 5 magenta 6 brown 7 grey; ANSI: 0 black 1 red
    // 2 green 3 yellow 4 blue 5 magenta 6 cyan 7 white.
    const int expected[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};
    for (int pc = 0; pc < 16; ++pc) EXPECT_EQ(PcToTerminalColour(pc), expected[pc]) << pc;
}

TEST(ColourScheme, ChoosesTheModeFromWhatTheTerminalHas) {
    EXPECT_EQ(ColourScheme(true, 256, 65536).mode(), ColourMode::Exact);  // xterm-256color
    EXPECT_EQ(ColourScheme(true, 16, 256).mode(), ColourMode::Exact);
    EXPECT_EQ(ColourScheme(true, 8, 64).mode(), ColourMode::Folded);       // xterm, screen, linux
    EXPECT_EQ(ColourScheme(true, 16, 64).mode(), ColourMode::Folded);
    EXPECT_EQ(ColourScheme(true, 256, 255).mode(), ColourMode::Folded);
    EXPECT_EQ(ColourScheme(false, 0, 0).mode(), ColourMode::None);
    EXPECT_EQ(ColourScheme(true, 2, 2).mode(), ColourMode::None);
}

// Every (bg, fg) gets its own pair, defined with the right terminal colours, within the pairs
// the terminal has.
void ExpectPairsCover(const ColourScheme& scheme, int base, int pairLimit) {
    std::map<int, std::pair<int, int>> defs;
    for (const auto& p : scheme.pairs()) {
        EXPECT_GE(p.pair, 0);
        EXPECT_LT(p.pair, pairLimit);
        EXPECT_TRUE(defs.emplace(p.pair, std::make_pair(p.fg, p.bg)).second) << "pair twice " << p.pair;
    }
    EXPECT_EQ(defs.size(), static_cast<std::size_t>(base * base));
    for (int bg = 0; bg < 16; ++bg)
        for (int fg = 0; fg < 16; ++fg) {
            auto style = scheme.style(bg, fg);
            ASSERT_EQ(defs.count(style.pair), 1u);
            int wantFg = PcToTerminalColour(base == 16 ? fg : fg & 7);
            int wantBg = PcToTerminalColour(base == 16 ? bg : bg & 7);
            EXPECT_EQ(defs[style.pair], std::make_pair(wantFg, wantBg)) << bg << "/" << fg;
            EXPECT_EQ(style.bold, base == 8 && fg >= 8) << bg << "/" << fg;
            EXPECT_FALSE(style.reverse);
        }
}

TEST(ColourScheme, ExactGivesAllSixteenBySixteen) { ExpectPairsCover(ColourScheme(true, 256, 256), 16, 256); }

TEST(ColourScheme, FoldedUsesEightByEightAndBoldForBrightText) {
    ExpectPairsCover(ColourScheme(true, 8, 64), 8, 64);
}

TEST(ColourScheme, PairZeroIsLightGreyOnBlack) {
    // Pair 0 is the terminal's default colours; the scheme gives it the usual default.
    for (const ColourScheme& s : {ColourScheme(true, 256, 256), ColourScheme(true, 8, 64)}) {
        EXPECT_EQ(s.style(0, 7).pair, 0);
        for (const auto& p : s.pairs()) {
            if (p.pair == 0) {
                EXPECT_EQ(std::make_pair(p.fg, p.bg), std::make_pair(7, 0));
            }
        }
    }
}

TEST(ColourScheme, MonochromeShowsColouredBackgroundsReversed) {
    ColourScheme mono(false, 0, 0);
    EXPECT_TRUE(mono.pairs().empty());
    EXPECT_FALSE(mono.style(0, 7).reverse);
    EXPECT_TRUE(mono.style(7, 0).reverse);
    EXPECT_TRUE(mono.style(1, 15).reverse);
    EXPECT_TRUE(mono.style(1, 15).bold);
}

}  // namespace
