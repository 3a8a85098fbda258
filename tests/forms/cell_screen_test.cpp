// The cell screen and the cell widths it draws by.
#include <gtest/gtest.h>

#include "forms/cell_screen.h"
#include "text/utf8.h"

namespace {

using forms::CellScreen;

// Checks which characters count as one cell wide, and how a CellScreen stores, clips and reads
// back text and colours. The two belong together: a character that is not one cell wide is drawn
// as a single question mark, so columns stay aligned with characters.
TEST(Utf8, SingleWidthTable) {
    struct Case {
        char32_t ch;
        bool single;
    } cases[] = {
        {U'A', true},   {U'é', true},    {U'─', true},    {U'▓', true},   {U'€', true},
        {0x00, false},  {U'\t', false},  {0x1B, false},   {0x7F, false},  {0x85, false},
        {0x0301, false} /* combining acute */,             {0x200B, false} /* zero width space */,
        {U'中', false}, {U'가', false},  {0xFF21, false} /* fullwidth A */,
        {0x1F697, false} /* car emoji */, {0xFFFD, true},  {0x110000, false},
    };
    for (const auto& c : cases) EXPECT_EQ(forms::IsSingleWidth(c.ch), c.single) << std::hex << static_cast<unsigned>(c.ch);
}

TEST(CellScreen, StartsBlankAndReadsBackTextAndColours) {
    CellScreen s;
    EXPECT_EQ(s.lines().size(), 25u);
    EXPECT_EQ(s.rowText(0), std::string(80, ' '));
    s.fill(1, 2, 2, 3, U'▓', 1, 14);
    s.text(1, 3, "Ab", 4, 15);
    // Text overwrites two of the three filled cells. Colours read back as one hex digit per cell,
    // so 14 shows as e and 15 as f; untouched cells are 7 on 0.
    EXPECT_EQ(text::DecodeUtf8(s.rowText(1)).substr(0, 7), U"  ▓Ab  ");
    EXPECT_EQ(s.rowBackgrounds(1).substr(0, 7), "0014400");
    EXPECT_EQ(s.rowForegrounds(1).substr(0, 7), "77eff77");
    EXPECT_EQ(text::DecodeUtf8(s.rowText(2)).substr(0, 6), U"  ▓▓▓ ");
}

TEST(CellScreen, TextIsClippedAndOddWidthCharactersShowAsQuestionMarks) {
    CellScreen s;
    EXPECT_EQ(s.text(0, 0, "Hello world", 0, 7, 5), 5);
    EXPECT_EQ(s.rowText(0).substr(0, 6), "Hello ");
    EXPECT_EQ(s.text(1, 77, "abcdef", 0, 7), 3);  // the screen's edge
    EXPECT_EQ(s.rowText(1).substr(76), " abc");
    s.text(2, 0, "中e\u0301\tx", 0, 7);  // wide, combining, control: one '?' cell each
    EXPECT_EQ(s.rowText(2).substr(0, 6), "?e??x ");
    // Drawing below the last row writes nothing and returns 0, whereas reading a cell there
    // throws.
    EXPECT_EQ(s.text(30, 0, "off screen", 0, 7), 0);
    EXPECT_THROW(s.at(25, 0), std::out_of_range);
}

}  // namespace
