// Counting existing groups, reading the group size and numbering groups, on plain slot arrays.
#include "ordering/group_numbers.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "ordering_fixtures.h"

namespace {

using namespace ordering_test;
using namespace zemlok;

// Turns a list of group numbers into slots 1 to n, tagged 1 to n. Slot 0 holds group 5, a number
// that would count as an existing group, so a loop starting one slot too early gives a wrong
// result.
std::vector<EntrantRecord> SlotsWithGroups(const std::vector<int>& groups) {
    std::vector<EntrantRecord> slots = {Entrant(0, "", 5)};  // slot 0: never counted
    for (std::size_t i = 0; i < groups.size(); ++i) slots.push_back(Entrant(static_cast<int>(i + 1), "X", groups[i]));
    return slots;
}

TEST(ExistingGroups, CountsOnlyGroupNumbersOneToTen) {
    // The first figure counts different numbers, not the highest one: 10, 10, 10, 4 are two
    // groups. The average drops its fraction, 11 entrants in 3 groups giving 3, and is 0 when
    // there is no group to divide by.
    struct Case {
        std::vector<int> groups;
        int existing, entrants, average;
    } cases[] = {
        {{}, 0, 0, 0},
        {{0, 0, 0}, 0, 0, 0},
        {{11, 12, 0, -1, 32767}, 0, 0, 0},       // above 10 and below 1 are no existing group
        {{1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 0, 0}, 3, 11, 3},
        {{1, 1, 1, 2, 2, 0}, 2, 5, 2},
        {{2, 2, 15, 15, 15, 15, 15}, 1, 2, 2},  // group 15 does not raise the average
        {{10, 10, 10, 4}, 2, 4, 2},
        {{7}, 1, 1, 1},
    };
    for (const auto& c : cases) {
        const auto slots = SlotsWithGroups(c.groups);
        const ExistingGroups existing = CountExistingGroups(slots, static_cast<int>(c.groups.size()));
        EXPECT_EQ(existing.groups, c.existing) << ::testing::PrintToString(c.groups);
        EXPECT_EQ(existing.entrants, c.entrants) << ::testing::PrintToString(c.groups);
        EXPECT_EQ(AverageGroupSize(existing), c.average) << ::testing::PrintToString(c.groups);
    }
}

TEST(ExistingGroups, LooksOnlyAtSlotsOneToN) {
    const auto slots = SlotsWithGroups({0, 0, 3, 3});
    // Both entrants of group 3 lie in slots 3 and 4, beyond the count of 2.
    EXPECT_EQ(CountExistingGroups(slots, 2).groups, 0);
    EXPECT_EQ(CountExistingGroups(slots, 4).groups, 1);
}

TEST(GroupSizeAnswer, RoundsHalfToEvenAndRefusesWhatIsNoSize) {
    // The answer is rounded first and its range checked afterwards: "0.6" becomes 1 and passes,
    // "0.5" becomes 0 and is refused, "32767.4" still fits and "32767.5" goes to 32768, one too
    // many for 16 bits. Text after a leading number is ignored.
    struct Case {
        const char* answer;
        std::optional<std::int16_t> size;
    } cases[] = {
        {"3", 3},      {"2.5", 2},     {"3.5", 4},    {"  4", 4},        {"1", 1},
        {"0.6", 1},    {"1.5", 2},     {"7 cars", 7}, {"32767", 32767}, {"32767.4", 32767},
        {"", std::nullopt},      {"cars", std::nullopt},  {"0", std::nullopt},
        {"0.5", std::nullopt},   {"-3", std::nullopt},    {"32767.5", std::nullopt},
        {"32768", std::nullopt}, {"100000", std::nullopt}, {"1e400", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(GroupSizeFromAnswer(c.answer), c.size) << '"' << c.answer << '"';
}

TEST(FreshNumbering, WholeGroupsNumberedFromOneTheRestKeepTheirNumbers) {
    // The number of groups is the whole quotient: 7 entrants at size 3 make two groups, and the
    // seventh keeps its 9. Old numbers are not cleared beforehand, so at size 4 the last three
    // still carry 5.
    struct Case {
        int size;
        std::vector<int> before, after;
    } cases[] = {
        {3, {0, 0, 0, 0, 0, 0, 9}, {1, 1, 1, 2, 2, 2, 9}},
        {2, {0, 0, 0, 0, 0, 0, 0}, {1, 1, 2, 2, 3, 3, 0}},
        {4, {5, 5, 5, 5, 5, 5, 5}, {1, 1, 1, 1, 5, 5, 5}},
        {8, {0, 3, 0, 0, 0, 0, 0}, {0, 3, 0, 0, 0, 0, 0}},  // larger than the roster: no group
        {1, {0, 0, 0}, {1, 2, 3}},
    };
    for (const auto& c : cases) {
        auto slots = SlotsWithGroups(c.before);
        NumberFreshGroups(slots, static_cast<int>(c.before.size()), static_cast<std::int16_t>(c.size));
        EXPECT_EQ(Groups({slots.begin() + 1, slots.end()}), c.after) << "size " << c.size;
        // Slot 0 must still hold the 5 that SlotsWithGroups gave it.
        EXPECT_EQ(slots[0].GroupNo, 5);
    }
}

TEST(KeptNumbering, FractionCountsBeforeRoundingHalfToEven) {
    // groups of 4, 4, 3 and size 3: 1 + 11/3 = 4.67 -> 5, 2 + 11/3 = 5.67 -> 6
    EXPECT_EQ(KeptGroupNumber(1, 11, 3), 5);
    EXPECT_EQ(KeptGroupNumber(2, 11, 3), 6);
    // groups of 3 and 2 and size 2: 3.5 -> 4, 4.5 -> 4, 5.5 -> 6, 6.5 -> 6
    EXPECT_EQ(KeptGroupNumber(1, 5, 2), 4);
    EXPECT_EQ(KeptGroupNumber(2, 5, 2), 4);
    EXPECT_EQ(KeptGroupNumber(3, 5, 2), 6);
    EXPECT_EQ(KeptGroupNumber(4, 5, 2), 6);
    // whole quotients are exact; a fraction below a half rounds down
    EXPECT_EQ(KeptGroupNumber(1, 6, 3), 3);
    // 1 + 4/3 = 2.33, which goes down to 2.
    EXPECT_EQ(KeptGroupNumber(1, 4, 3), 2);
    EXPECT_EQ(KeptGroupNumber(1, 7, 4), 3);  // 2.75
    EXPECT_EQ(KeptGroupNumber(3, 1, 4), 3);  // 3.25
}

TEST(KeptNumbering, OnlyWholeGroupsOfTheUngroupedAreNumbered) {
    auto slots = SlotsWithGroups({0, 0, 0, 0, 0, 0, -2});
    // Six of the seven slots hold 0, so size 3 makes two new groups. With 11 entrants already
    // grouped they get 5 and 6, as KeptGroupNumber gives them. The -2 is not 0, so that entrant is
    // not taken as ungrouped.
    NumberNewGroups(slots, 7, 11, 3);
    EXPECT_EQ(Groups({slots.begin() + 1, slots.end()}), (std::vector<int>{5, 5, 5, 6, 6, 6, -2}));

    auto eight = SlotsWithGroups({0, 0, 0, 0, 0, 0, 0, 0});
    // Eight ungrouped at size 2 make four new groups, numbered 4, 4, 6 and 6 by the rounding, so
    // each number covers four slots.
    NumberNewGroups(eight, 8, 5, 2);
    EXPECT_EQ(Groups({eight.begin() + 1, eight.end()}), (std::vector<int>{4, 4, 4, 4, 6, 6, 6, 6}));

    auto one = SlotsWithGroups({0});
    // One entrant does not fill a group of 2, so it stays at 0.
    NumberNewGroups(one, 1, 4, 2);
    EXPECT_EQ(one[1].GroupNo, 0);
}

TEST(ClearNumbers, EveryNumberOfSlotsOneToNBecomesZero) {
    auto slots = SlotsWithGroups({3, 11, -4, 0, 32767, -32768, 9});
    // The count of 6 leaves the seventh slot its 9. The six before it include both ends of the
    // 16-bit range, and the tags show that clearing moves no entrant.
    ClearGroupNumbers(slots, 6);
    EXPECT_EQ(Groups({slots.begin() + 1, slots.end()}), (std::vector<int>{0, 0, 0, 0, 0, 0, 9}));
    EXPECT_EQ(slots[0].GroupNo, 5);
    EXPECT_EQ(Tags({slots.begin() + 1, slots.end()}), (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
}

}  // namespace
