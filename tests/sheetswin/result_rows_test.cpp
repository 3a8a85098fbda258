// The rows of the window's list: long lines broken at spaces, the rest of a line indented.
#include <gtest/gtest.h>

#include "sheetswin/result_list.h"

namespace {

using Rows = std::vector<std::string>;

TEST(ResultRows, LongLinesBreakAtSpacesAndTheirRestIsIndented) {
    struct Case {
        const char* name;
        Rows lines;
        Rows rows;
    };
    // All cases use a width of 12: 12 columns for a first row, 10 for the text of a later one
    // after its two-space indent. "car number 12" would be 13, so the 12 moves down, where "12 is
    // used" fills its 10 exactly. The path has no spaces and is cut by count: 12 + 10 + 10 + 5 =
    // 37 characters.
    const Case cases[] = {
        {"short lines stay as they are", {"No findings", "2 findings"}, {"No findings", "2 findings"}},
        {"an empty line stays a row", {""}, {""}},
        {"a line of the whole width is one row", {"abcdef ghijk"}, {"abcdef ghijk"}},
        // The first row takes the whole width, the others the width beside the indent.
        {"broken at the last space that fits", {"car number 12 is used twice"}, {"car number", "  12 is used", "  twice"}},
        {"a word longer than a row goes on over the next ones",
         {"/a/very/long/folder/ROSTER-groups.pdf"},
         {"/a/very/long", "  /folder/RO", "  STER-group", "  s.pdf"}},
        {"two spaces inside a row are kept, those at a break go", {"Yes.  No.  Maybe"}, {"Yes.  No.", "  Maybe"}},
        {"accented letters count as one column each", {"Ärger Öl Übel"}, {"Ärger Öl", "  Übel"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(zemlok::ResultRows(c.lines, 12), c.rows);
    }
}

TEST(ResultRows, AreAtMostTheListsLimitAndTheLastSaysHowManyMore) {
    std::vector<std::string> lines;
    for (std::size_t k = 0; k < zemlok::MaxResultRows + 500; ++k) lines.push_back("finding " + std::to_string(k));
    // At width 60 no finding wraps, so lines and rows are counted alike.
    const Rows rows = zemlok::ResultRows(lines, 60);
    ASSERT_EQ(rows.size(), zemlok::MaxResultRows);
    EXPECT_EQ(rows[zemlok::MaxResultRows - 2], "finding " + std::to_string(zemlok::MaxResultRows - 2));
    // The closing row takes a place itself: MaxResultRows - 1 findings are shown, and of
    // MaxResultRows + 500 that leaves 501, not 500.
    EXPECT_EQ(rows.back(), "... and 501 more rows");
    // Exactly at the limit nothing is left out, so the last row is the last finding and not a
    // count.
    lines.resize(zemlok::MaxResultRows);
    EXPECT_EQ(zemlok::ResultRows(lines, 60).back(), lines.back());
}

}  // namespace
