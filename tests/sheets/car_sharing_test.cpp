#include <gtest/gtest.h>

#include "sheets/car_sharing.h"
#include "sheets/sheet_fixtures.h"

namespace {

using Numbers = std::vector<std::int16_t>;

TEST(CarSharing, EitherSideNamingTheOtherMakesTheMark) {
    const auto roster = sheetfix::Roster({
        {"Ann", "Lee", 12, 0, 1, 0, "", "", {112, 0, 0}},
        {"Bob", "Lee", 112},                               // named only by Ann
        {"Cy", "Ng", 7, 0, 1, 0, "", "", {0, 0, 207}},     // names a car no one has
        {"Di", "Ng", 8},                                   // shares nothing
        {"Ed", "Ox", 30, 0, 1, 0, "", "", {130, 230, 0}},  // three drivers on one car
        {"Fay", "Ox", 130},
        {"Gus", "Ox", 230, 0, 1, 0, "", "", {30, 0, 0}},
    });
    const auto shared = sheets::SharedCarNumbers(roster, sheetfix::Classes());
    EXPECT_EQ(shared[0], Numbers{112});
    EXPECT_EQ(shared[1], Numbers{12});
    EXPECT_EQ(shared[2], Numbers{});
    EXPECT_EQ(shared[3], Numbers{});
    EXPECT_EQ(shared[4], (Numbers{130, 230}));
    EXPECT_EQ(shared[5], Numbers{30});
    EXPECT_EQ(shared[6], Numbers{30});
}

TEST(CarSharing, EmptySharedNumbersAndTheSameCarNumberAreNoShare) {
    const auto roster = sheetfix::Roster({
        {"Ann", "Lee", 0},  // car number 0 and shared numbers 0
        {"Bob", "Lee", 0},
        {"Cy", "Ng", 5},  // one number in two classes
        {"Di", "Ng", 5, 1},
        {"Ed", "Ox", 9, 0, 0, 0, "", "", {5, 5, 0}},  // listed twice: Cy, who runs in Ed's class
    });
    const auto shared = sheets::SharedCarNumbers(roster, sheetfix::Classes());
    EXPECT_EQ(shared[0], Numbers{});
    EXPECT_EQ(shared[1], Numbers{});
    EXPECT_EQ(shared[2], Numbers{9});
    EXPECT_EQ(shared[3], Numbers{});
    EXPECT_EQ(shared[4], Numbers{5});
}

TEST(CarSharing, MarkText) {
    EXPECT_EQ(sheets::ShareMark({}), "");
    EXPECT_EQ(sheets::ShareMark({112}), "shares the car with #112");
    EXPECT_EQ(sheets::ShareMark({12, 212, -4}), "shares the car with #12, #212, #-4");
}

}  // namespace
