// Mouse report decoding, the cells to redraw, the size notice and the glyphs drawn.
#include <gtest/gtest.h>

#include "forms/terminal/curses_api.h"
#include "forms/terminal/mouse_decoder.h"
#include "forms/terminal/screen_diff.h"

namespace {

using forms::MouseKind;
using forms::terminal::CellPos;
using forms::terminal::DecodeMouse;

// These tests call the decoding, comparing, sizing and glyph functions directly with made-up
// values, so they need no running terminal. Kinds decodes one curses button state at a fixed cell,
// checks that each event kept that cell, and returns the kinds in order. Row and column differ, 3
// and 7, so that swapping them would fail.
std::vector<MouseKind> Kinds(std::uint64_t state) {
    std::vector<MouseKind> out;
    for (const auto& e : DecodeMouse(state, 3, 7)) {
        EXPECT_EQ(e.row, 3);
        EXPECT_EQ(e.col, 7);
        out.push_back(e.kind);
    }
    return out;
}

TEST(DecodeMouse, GivesPressesReleasesAndWheel) {
    using K = std::vector<MouseKind>;
    EXPECT_EQ(Kinds(BUTTON1_PRESSED), K{MouseKind::Press});
    EXPECT_EQ(Kinds(BUTTON1_RELEASED), K{MouseKind::Release});
    // Curses may merge a quick press and release into one click report; it is unfolded again, a
    // click into two events and a double click into four.
    EXPECT_EQ(Kinds(BUTTON1_CLICKED), (K{MouseKind::Press, MouseKind::Release}));
    EXPECT_EQ(Kinds(BUTTON1_DOUBLE_CLICKED),
              (K{MouseKind::Press, MouseKind::Release, MouseKind::Press, MouseKind::Release}));
    EXPECT_EQ(Kinds(BUTTON4_PRESSED), K{MouseKind::WheelUp});
    EXPECT_EQ(Kinds(BUTTON5_PRESSED), K{MouseKind::WheelDown});
    // Plain movement and the third button give no events, while a modifier bit such as Shift
    // leaves the press as it is.
    EXPECT_EQ(Kinds(REPORT_MOUSE_POSITION), K{});
    EXPECT_EQ(Kinds(BUTTON3_PRESSED), K{});
    EXPECT_EQ(Kinds(BUTTON1_PRESSED | BUTTON_SHIFT), K{MouseKind::Press});
}

TEST(ChangedCells, ListsOnlyWhatDiffers) {
    forms::CellScreen before, after;
    // With no earlier screen to compare against, every cell counts as changed.
    EXPECT_EQ(forms::terminal::ChangedCells(nullptr, after).size(),
              static_cast<std::size_t>(forms::ScreenRows * forms::ScreenCols));
    EXPECT_TRUE(forms::terminal::ChangedCells(&before, after).empty());
    after.at(0, 0).ch = U'X';
    after.at(24, 79).bg = 1;   // a colour alone counts
    after.at(10, 5).fg = 14;
    after.cursorRow = 3;       // the cursor is no cell
    // The cells come row by row, whatever order they were changed in: (10, 5) precedes (24, 79)
    // though it was changed later.
    EXPECT_EQ(forms::terminal::ChangedCells(&before, after),
              (std::vector<CellPos>{{0, 0}, {10, 5}, {24, 79}}));
}

TEST(SizeNotice, NamesTheNeededAndTheActualSize) {
    // Width comes first, then height, and both must be large enough: one column or one row short
    // already fails.
    EXPECT_FALSE(forms::terminal::FitsScreen(79, 25));
    EXPECT_FALSE(forms::terminal::FitsScreen(80, 24));
    EXPECT_TRUE(forms::terminal::FitsScreen(80, 25));
    EXPECT_TRUE(forms::terminal::FitsScreen(200, 60));
    EXPECT_EQ(forms::terminal::SizeNotice(60, 20), "ZEMLOK needs a terminal of at least 80 x 25 (now 60 x 20)");
    // Negative sizes are shown as 0 in the notice.
    EXPECT_EQ(forms::terminal::SizeNotice(-1, -5), "ZEMLOK needs a terminal of at least 80 x 25 (now 0 x 0)");
}

TEST(GlyphFor, KeepsUtf8AndFallsBackToAscii) {
    using forms::terminal::GlyphFor;
    // The second argument tells whether characters beyond ASCII can be shown; if so, box drawing
    // passes unchanged.
    EXPECT_EQ(GlyphFor(U'A', true), U'A');
    EXPECT_EQ(GlyphFor(U'┌', true), U'┌');
    // Control characters are replaced even then, since a tab would move the cursor instead of
    // filling one cell.
    EXPECT_EQ(GlyphFor(U'\t', true), U'?');
    EXPECT_EQ(GlyphFor(0x9B, true), U'?');  // CSI would start an escape sequence
    EXPECT_EQ(GlyphFor(U'┌', false), U'+');
    EXPECT_EQ(GlyphFor(U'─', false), U'-');
    EXPECT_EQ(GlyphFor(U'║', false), U'|');
    EXPECT_EQ(GlyphFor(U'│', false), U'|');
    // A focused frame is drawn in double lines: "#==#" where a plain one is "+--+".
    EXPECT_EQ(GlyphFor(U'═', false), U'=');
    for (char32_t corner : {U'╔', U'╗', U'╚', U'╝', U'╠', U'╬'}) EXPECT_EQ(GlyphFor(corner, false), U'#');
    for (char32_t corner : {U'┐', U'└', U'┘', U'├', U'┤'}) EXPECT_EQ(GlyphFor(corner, false), U'+');
    EXPECT_EQ(GlyphFor(U'▼', false), U'v');
    EXPECT_EQ(GlyphFor(U'░', false), U'.');  // the desktop, apart from the corners
    EXPECT_EQ(GlyphFor(U'▓', false), U'#');  // a list's scroll mark
    // A character without an ASCII likeness in the table becomes a question mark, still one cell
    // wide, so the columns after it stay in place.
    EXPECT_EQ(GlyphFor(U'é', false), U'?');
    EXPECT_EQ(GlyphFor(U'a', false), U'a');
}

}  // namespace
