// The class view's choice and order of entrants, on plain records.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "secondary/class_view_order.h"
#include "support/app_harness.h"

namespace {

using testing_support::MakeEntrant;
using zemlok::AllClasses;
using zemlok::ClassViewListing;
using zemlok::ClassViewOrder;
using zemlok::EntrantRecord;

std::vector<std::string> FirstNames(const std::vector<EntrantRecord>& rows) {
    std::vector<std::string> out;
    for (const EntrantRecord& e : rows) {
        std::string s(e.NameFirst.data(), e.NameFirst.size());
        out.push_back(s.substr(0, s.find(' ')));
    }
    return out;
}

// first name, last name, car, class, group, estimated lap
std::vector<EntrantRecord> Field() {
    return {
        MakeEntrant("A", "smith", 1, 1, 2, 80),
        MakeEntrant("B", "Smithson", 2, 0, 1, 90),
        MakeEntrant("C", "Smith", 3, 1, 0, 70),
        MakeEntrant("D", "Zorn", 4, 0, 1, 85),
        MakeEntrant("E", "Smith", 5, 1, 2, 75),
        MakeEntrant("F", "Adams", 6, 2, 0, 70),
        MakeEntrant("G", "Smith", 7, 0, 2, 80),
    };
}

TEST(ClassViewOrder, Listings) {
    struct Case {
        int classIdx;
        ClassViewOrder order;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        // Class by class in file order; last names by stored bytes, so capitals first and
        // "Smith" before "Smithson"; equal names keep roster order (C before E).
        {AllClasses, ClassViewOrder::ByClass, {"G", "B", "D", "C", "E", "A", "F"}},
        {1, ClassViewOrder::ByClass, {"C", "E", "A"}},
        {0, ClassViewOrder::ByClass, {"G", "B", "D"}},
        // Group 0 (no group) first, then by estimated lap; ties keep roster order (A before G).
        {AllClasses, ClassViewOrder::ByGroup, {"C", "F", "D", "B", "E", "A", "G"}},
        {1, ClassViewOrder::ByGroup, {"C", "E", "A"}},
        {2, ClassViewOrder::ByGroup, {"F"}},
        {5, ClassViewOrder::ByClass, {}},
    };
    const std::vector<EntrantRecord> field = Field();
    for (const Case& c : cases) {
        SCOPED_TRACE("class " + std::to_string(c.classIdx) +
                     (c.order == ClassViewOrder::ByClass ? " by class" : " by group"));
        EXPECT_EQ(FirstNames(ClassViewListing(field, c.classIdx, c.order)), c.expected);
    }
}

TEST(ClassViewOrder, ListsWholeRecordsAndLeavesTheInputAlone) {
    std::vector<EntrantRecord> field = Field();
    field[2].Lap = {61.5f, 62.25f, 0};
    field[2].SN = {11, -3, 0};
    const std::vector<EntrantRecord> before = field;
    std::vector<EntrantRecord> rows = ClassViewListing(field, 1, ClassViewOrder::ByClass);
    EXPECT_EQ(field, before);
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows[0], field[2]);
    EXPECT_TRUE(ClassViewListing({}, AllClasses, ClassViewOrder::ByGroup).empty());
}

TEST(ClassViewOrder, EntrantsWithoutAClassAndDamagedLapTimes) {
    // No class chosen in the dialog (-1) lists first under "all classes" and in no single class.
    std::vector<EntrantRecord> field = {
        MakeEntrant("A", "Lee", 1, 0, 1, std::numeric_limits<float>::quiet_NaN()),
        MakeEntrant("B", "Lee", 2, -1, 1, 90),
        MakeEntrant("C", "Lee", 3, 0, 1, 60),
    };
    EXPECT_EQ(FirstNames(ClassViewListing(field, AllClasses, ClassViewOrder::ByClass)),
              (std::vector<std::string>{"B", "A", "C"}));
    EXPECT_EQ(FirstNames(ClassViewListing(field, 0, ClassViewOrder::ByClass)),
              (std::vector<std::string>{"A", "C"}));
    // A lap time that is not a number goes last in its group instead of breaking the order.
    EXPECT_EQ(FirstNames(ClassViewListing(field, AllClasses, ClassViewOrder::ByGroup)),
              (std::vector<std::string>{"C", "B", "A"}));
}

}  // namespace
