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

// Every (bg, fg) gets its own pair with the right terminal colours, within the terminal's pairs;
// pair 0 (the terminal's default colours) only when no other pair is left, and then for light
// grey on black alone.
void ExpectPairsCover(const ColourScheme& scheme, int base, int pairLimit, bool usesPairZero) {
    std::map<int, std::pair<int, int>> defs;
    for (const auto& p : scheme.pairs()) {
        EXPECT_GT(p.pair, 0);
        EXPECT_LT(p.pair, pairLimit);
        EXPECT_TRUE(defs.emplace(p.pair, std::make_pair(p.fg, p.bg)).second) << "pair twice " << p.pair;
    }
    EXPECT_EQ(defs.size(), static_cast<std::size_t>(base * base - (usesPairZero ? 1 : 0)));
    EXPECT_EQ(scheme.usesDefaultPair(), usesPairZero);
    for (int bg = 0; bg < 16; ++bg)
        for (int fg = 0; fg < 16; ++fg) {
            SCOPED_TRACE(std::to_string(bg) + "/" + std::to_string(fg));
            auto style = scheme.style(bg, fg);
            int shownFg = base == 16 ? fg : fg & 7, shownBg = base == 16 ? bg : bg & 7;
            EXPECT_EQ(style.bold, base == 8 && fg >= 8);
            EXPECT_FALSE(style.reverse);
            if (style.pair == 0) {
                EXPECT_TRUE(usesPairZero);
                EXPECT_EQ(std::make_pair(shownFg, shownBg), std::make_pair(7, 0));
                continue;
            }
            ASSERT_EQ(defs.count(style.pair), 1u);
            EXPECT_EQ(defs[style.pair], std::make_pair(PcToTerminalColour(shownFg), PcToTerminalColour(shownBg)));
        }
}

TEST(ColourScheme, ExactGivesAllSixteenBySixteen) {
    ExpectPairsCover(ColourScheme(true, 256, 65536), 16, 65536, false);
    ExpectPairsCover(ColourScheme(true, 16, 257), 16, 257, false);
    ExpectPairsCover(ColourScheme(true, 16, 256), 16, 256, true);
}

TEST(ColourScheme, FoldedUsesEightByEightAndBoldForBrightText) {
    ExpectPairsCover(ColourScheme(true, 8, 64), 8, 64, true);
    ExpectPairsCover(ColourScheme(true, 8, 256), 8, 256, false);
}

// Without colours the looks the registrar tells apart must survive as video attributes: a
// window's dark text on grey is reversed; the focused list's selected row (white on blue), the
// unfocused one (grey on black) and an open menu's item (white on black) are not, so they stand
// out of their reversed list or menu; access letters are underlined, and only without colours.
TEST(ColourScheme, MonochromeKeepsSelectionFocusAndAccessLettersApart) {
    ColourScheme mono(false, 0, 0);
    EXPECT_TRUE(mono.pairs().empty());
    EXPECT_FALSE(mono.usesDefaultPair());
    struct Look {
        const char* what;
        int bg, fg;
        bool accessKey;
        bool reverse, bold, underline;
    };
    const Look looks[] = {
        {"window or list text, black on grey", 7, 0, false, true, false, false},
        {"access letter, red on grey", 7, 4, true, true, false, true},
        {"value label, black on white", 15, 0, false, true, false, false},
        {"focused selected row, white on blue", 1, 15, false, false, true, false},
        {"unfocused selected row, grey on black", 0, 7, false, false, false, false},
        {"open menu title or item, white on black", 0, 15, false, false, true, false},
        {"lit menu item's access letter, red on black", 0, 4, true, false, false, true},
        {"desktop, grey on blue", 1, 7, false, false, false, false},
        {"caption label, white on black", 0, 15, false, false, true, false},
    };
    for (const Look& l : looks) {
        SCOPED_TRACE(l.what);
        auto style = mono.style(l.bg, l.fg, l.accessKey);
        EXPECT_EQ(style.pair, 0);
        EXPECT_EQ(style.reverse, l.reverse);
        EXPECT_EQ(style.bold, l.bold);
        EXPECT_EQ(style.underline, l.underline);
    }
    // Where there are colours the accent colour alone marks the letter.
    EXPECT_FALSE(ColourScheme(true, 8, 64).style(7, 4, true).underline);
    EXPECT_FALSE(ColourScheme(true, 256, 65536).style(7, 4, true).underline);
}

}  // namespace
