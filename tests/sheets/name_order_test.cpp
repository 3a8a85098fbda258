/*
 * Checks the order in which names print, by sorting small rosters and comparing the printed names,
 * and by folding single names. The stored names are single-byte text while the printed ones are
 * UTF-8, so an accented letter has different bytes in input and expectation.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "sheets/name_order.h"
#include "sheets/print_texts.h"
#include "sheets/sheet_fixtures.h"

namespace {

std::vector<std::string> InNameOrder(const std::vector<sheetfix::Entry>& entries) {
    const auto roster = sheetfix::Roster(entries);
    std::vector<std::size_t> all(roster.size());
    std::iota(all.begin(), all.end(), std::size_t{0});
    std::vector<std::string> out;
    for (std::size_t i : sheets::ByName(roster, all)) {
        // The car number tells entrants with the same printed name apart, so a test can see which
        // came first.
        out.push_back(sheets::NameLastFirst(roster[i]) + "#" + std::to_string(roster[i].IDCar));
    }
    return out;
}

TEST(NameOrder, LastNameThenFirstWithoutRegardToCase) {
    EXPECT_EQ(
        InNameOrder(
            {{"Bob", "lee", 1}, {"ann", "Lee", 2}, {"Zoe", "Abbott", 3}, {"Al", "zander", 4}}),
        (std::vector<std::string>{"Abbott, Zoe#3", "Lee, ann#2", "lee, Bob#1", "zander, Al#4"}));
}

// Muller (5) precedes Müller (4) and Strauss (8) precedes Strauß (7), both against roster order:
// the plain spelling goes first where the names are otherwise alike.
TEST(NameOrder, AccentsSortWithTheirPlainLetters) {
    // \x8E is A with diaeresis, \x99 O with diaeresis, \x81 u with diaeresis, \xE1 sharp s.
    EXPECT_EQ(InNameOrder({{"", "Zander", 1},
                           {"", "\x8Erger", 2},
                           {"", "Arnold", 3},
                           {"", "M\x81ller", 4},
                           {"", "Muller", 5},
                           {"",
                            "\x99"
                            "berg",
                            6},
                           {"", "Strau\xE1", 7},
                           {"", "Strauss", 8}}),
              (std::vector<std::string>{"\xC3\x84rger#2", "Arnold#3", "Muller#5", "M\xC3\xBCller#4",
                                        "\xC3\x96"
                                        "berg#6",
                                        "Strauss#8", "Strau\xC3\x9F#7", "Zander#1"}));
}

// Leading blanks are ignored, so cars 3, 1 and 2 tie and keep that order; an empty first name
// sorts ahead of Ann and prints without a comma.
TEST(NameOrder, EqualNamesKeepRosterOrderAndFillDoesNotCount) {
    EXPECT_EQ(
        InNameOrder({{"Ann", "Lee", 3}, {"Ann", "  Lee", 1}, {"Ann", "Lee", 2}, {"", "Lee", 4}}),
        (std::vector<std::string>{"Lee#4", "Lee, Ann#3", "Lee, Ann#1", "Lee, Ann#2"}));
}

TEST(NameOrder, FoldedNames) {
    EXPECT_EQ(sheets::FoldedName("M\x9A"
                                 "LLER    "),
              "muller");
    // The explicit length keeps the three NULs; a plain literal would end at the first.
    EXPECT_EQ(sheets::FoldedName(std::string("Lee\0\0\0", 6)), "lee");
    EXPECT_EQ(sheets::FoldedName("\x92sa"), "aesa");
}

}  // namespace
