// A count and its noun: the singular only for exactly one.
#include "text/counted.h"

#include <gtest/gtest.h>

namespace {

// A regular noun gets an s added, so 2 and warning give "2 warnings"; an irregular plural such as
// classes is passed in full. Zero takes the plural too: "0 entrants".
TEST(Counted, TheSingularOnlyForExactlyOne) {
    struct Case {
        std::int64_t count;
        const char* singular;
        const char* plural;
        const char* expected;
    } cases[] = {
        {1, "entrant", "", "1 entrant"},
        {0, "entrant", "", "0 entrants"},
        {2, "warning", "", "2 warnings"},
        {126, "finding", "", "126 findings"},
        {1, "class", "classes", "1 class"},
        {3, "class", "classes", "3 classes"},
    };
    for (const Case& c : cases) EXPECT_EQ(text::Counted(c.count, c.singular, c.plural), c.expected) << c.count;
}

}  // namespace
