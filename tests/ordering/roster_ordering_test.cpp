// The sorts and groupings on the roster and its data file, without the screen.
#include "entrants/work_files.h"
#include "ordering/roster_ordering.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <limits>
#include <vector>

#include "ordering/group_numbers.h"
#include "ordering_fixtures.h"
#include "platform/file_system.h"

namespace {

using namespace ordering_test;
using namespace zemlok;
namespace fs = std::filesystem;

// Entrants with the given groups; lap estimates decreasing with the tag unless given, so that
// the lap-time order differs from the file order.
std::vector<EntrantRecord> Field(const std::vector<int>& groups, const std::vector<float>& laps = {}) {
    std::vector<EntrantRecord> out;
    for (std::size_t i = 0; i < groups.size(); ++i) {
        const int tag = static_cast<int>(i + 1);
        const float lap = laps.empty() ? 200.0f - tag : laps[i];
        out.push_back(Entrant(tag, "Last" + std::to_string(tag), groups[i], lap, tag % 3, 100 + tag));
    }
    return out;
}

// Every entrant of `before` is in `after` exactly once with every field but GroupNo unchanged.
void ExpectSameEntrants(const std::vector<EntrantRecord>& before, const std::vector<EntrantRecord>& after) {
    ASSERT_EQ(after.size(), before.size());
    for (const auto& e : before) {
        EntrantRecord found = FindTag(after, Tag(e));
        found.GroupNo = e.GroupNo;
        EXPECT_EQ(found, e) << "tag " << Tag(e);
    }
}

using SortRosterTest = RosterTest;

TEST_F(SortRosterTest, NoneOrOneEntrantIsLeftAlone) {
    Load({});
    EXPECT_FALSE(SortRoster(roster, SortKey::LastName));
    Load({Entrant(1, "Solo")});
    const EntrantRecord before = roster.Roster(1);
    EXPECT_FALSE(SortRoster(roster, SortKey::LastName));
    EXPECT_EQ(roster.Roster(1), before);
}

TEST_F(SortRosterTest, SortsSlotsOneToRosterCountOnly) {
    Load({Entrant(1, "Cole"), Entrant(2, "Abel"), Entrant(3, "Baker")});
    roster.SetSlot(4, Entrant(4, "Aaron"));  // beyond RosterCount: no entrant
    const EntrantRecord slot0 = roster.Roster(0);
    EXPECT_TRUE(SortRoster(roster, SortKey::LastName));
    EXPECT_EQ(Tags(Slots()), (std::vector<int>{2, 3, 1}));
    EXPECT_EQ(Tag(roster.Roster(4)), 4);
    EXPECT_EQ(roster.Roster(0), slot0);
}

using FreshGroupingTest = RosterTest;

TEST_F(FreshGroupingTest, SevenEntrantsGroupsOfThree) {
    const auto field = Field({0, 0, 4, 0, 9, 0, 0}, {80, 70, 75, 60, 95, 65, 90});
    Load(field);
    ASSERT_TRUE(GroupAfresh(roster, 3));
    // lap order 4(60) 6(65) 2(70) 3(75) 1(80) 7(90) 5(95); the slowest keeps its number
    EXPECT_EQ(Tags(Slots()), (std::vector<int>{4, 6, 2, 3, 1, 7, 5}));
    EXPECT_EQ(Groups(Slots()), (std::vector<int>{1, 1, 1, 2, 2, 2, 9}));
    EXPECT_EQ(DataFile(), Slots());
    ExpectSameEntrants(field, Slots());
}

TEST_F(FreshGroupingTest, TypedSizesHalfToEven) {
    struct Case {
        const char* answer;
        std::vector<int> groups;
    } cases[] = {
        {"2.5", {1, 1, 2, 2, 3, 3, 0}},
        {"3.5", {1, 1, 1, 1, 0, 0, 0}},
        {"8", {0, 0, 0, 0, 0, 0, 0}},  // larger than the roster: lap order, no number changed
    };
    for (const auto& c : cases) {
        Load(Field({0, 0, 0, 0, 0, 0, 0}));
        const auto size = GroupSizeFromAnswer(c.answer);
        ASSERT_TRUE(size.has_value());
        ASSERT_TRUE(GroupAfresh(roster, *size));
        EXPECT_EQ(Tags(Slots()), (std::vector<int>{7, 6, 5, 4, 3, 2, 1})) << c.answer;
        EXPECT_EQ(Groups(Slots()), c.groups) << c.answer;
        EXPECT_EQ(DataFile(), Slots()) << c.answer;
    }
}

TEST_F(FreshGroupingTest, OneEntrantWritesNothing) {
    Load({Entrant(1, "Solo", 0, 50)});
    EntrantRecord grouped = roster.Roster(1);
    grouped.GroupNo = 3;  // a number only memory holds
    roster.SetSlot(1, grouped);
    const std::string before = DataBytes();
    EXPECT_FALSE(GroupAfresh(roster, 1));
    EXPECT_EQ(roster.Roster(1).GroupNo, 3);
    EXPECT_EQ(DataBytes(), before);
}

TEST_F(FreshGroupingTest, RecordsAfterTheEntrantsStayOnDisk) {
    const EntrantRecord stray = Entrant(50, "Stray", 2, 1);
    Load(Field({0, 0, 0}), {stray});
    ASSERT_TRUE(GroupAfresh(roster, 2));
    const auto disk = DataFile();
    ASSERT_EQ(disk.size(), 4u);
    EXPECT_EQ(std::vector<EntrantRecord>(disk.begin(), disk.begin() + 3), Slots());
    EXPECT_EQ(disk[3], stray);
}

class KeepGroupsTest : public RosterTest {
protected:
    // Runs the keep-groups grouping with the average size of the existing groups, as the menu does.
    std::int16_t RunWithAverage() {
        const std::int16_t size = AverageGroupSize(CountExistingGroups(roster.Roster(), roster.RosterCount()));
        EXPECT_GE(size, 1);
        GroupKeepingGroups(roster, size);
        return size;
    }
    std::vector<EntrantRecord> TmpFile(const char* name) const { return testing_support::ReadDataFile(dir.file(name)); }
};

TEST_F(KeepGroupsTest, GroupsOfFourFourThreeAndSevenUngrouped) {
    // existing groups interleaved in file order; ungrouped laps: tag 12..18
    const std::vector<int> groups = {2, 0, 1, 3, 0, 2, 1, 0, 3, 1, 2, 0, 0, 3, 2, 1, 0, 0};
    const std::vector<float> laps = {50, 97, 60, 40, 91, 45, 70, 99, 30, 55, 65, 93, 92, 35, 80, 75, 94, 98};
    const auto field = Field(groups, laps);
    Load(field);
    EXPECT_EQ(RunWithAverage(), 3);

    // group 1: tags 3 7 10 16; group 2: 1 6 11 15; group 3: 4 9 14 -- file order kept in each
    // ungrouped by lap: 5(91) 13(92) 12(93) 17(94) 2(97) 18(98) 8(99)
    EXPECT_EQ(Tags(Slots()), (std::vector<int>{3, 7, 10, 16, 1, 6, 11, 15, 4, 9, 14, 5, 13, 12, 17, 2, 18, 8}));
    EXPECT_EQ(Groups(Slots()), (std::vector<int>{1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 5, 5, 5, 6, 6, 6, 0}));
    EXPECT_EQ(roster.RosterCount(), 18);
    EXPECT_EQ(DataFile(), Slots());
    ExpectSameEntrants(field, Slots());

    // Running it again changes nothing: every entrant but the slowest is grouped already.
    const auto after = Slots();
    RunWithAverage();
    EXPECT_EQ(Tags(Slots()), Tags(after));
    EXPECT_EQ(Groups(Slots()), Groups(after));
    EXPECT_EQ(DataFile(), after);
}

TEST_F(KeepGroupsTest, GroupsOfThreeAndTwoAndEightUngrouped) {
    const auto field = Field({1, 1, 1, 2, 2, 0, 0, 0, 0, 0, 0, 0, 0});
    Load(field);
    EXPECT_EQ(RunWithAverage(), 2);
    EXPECT_EQ(Tags(Slots()), (std::vector<int>{1, 2, 3, 4, 5, 13, 12, 11, 10, 9, 8, 7, 6}));
    EXPECT_EQ(Groups(Slots()), (std::vector<int>{1, 1, 1, 2, 2, 4, 4, 4, 4, 6, 6, 6, 6}));
    EXPECT_EQ(DataFile(), Slots());
}

TEST_F(KeepGroupsTest, EveryEntrantGroupedOnlyReorders) {
    const auto field = Field({3, 1, 2, 1, 3, 2});
    Load(field);
    RunWithAverage();
    EXPECT_EQ(Tags(Slots()), (std::vector<int>{2, 4, 3, 6, 1, 5}));
    EXPECT_EQ(Groups(Slots()), (std::vector<int>{1, 1, 2, 2, 3, 3}));
    EXPECT_EQ(DataFile(), Slots());
    EXPECT_EQ(files.readWholeFile(UngroupWorkFile), "");
}

TEST_F(KeepGroupsTest, OneUngroupedEntrantGoesLastUnchanged) {
    const auto field = Field({0, 1, 1, 2, 2}, {1, 50, 60, 70, 80});  // the ungrouped one is fastest
    Load(field);
    RunWithAverage();
    EXPECT_EQ(Tags(Slots()), (std::vector<int>{2, 3, 4, 5, 1}));
    EXPECT_EQ(Slots().back(), field[0]);
}

TEST_F(KeepGroupsTest, NumbersAboveTenAndBelowOne) {
    // 12 is no existing group for the average but is kept as a group; -1 is ungrouped
    const auto field = Field({12, 1, 0, 1, -1, 12, 0}, {10, 20, 30, 40, 50, 60, 70});
    Load(field);
    EXPECT_EQ(RunWithAverage(), 2);
    // grouped: 2 4 (group 1), 1 6 (group 12); ungrouped by lap: 3(30) 5(50) 7(70); G = 4
    EXPECT_EQ(Tags(Slots()), (std::vector<int>{2, 4, 1, 6, 3, 5, 7}));
    EXPECT_EQ(Groups(Slots()), (std::vector<int>{1, 1, 12, 12, 3, 3, 0}));
    ExpectSameEntrants(field, Slots());
}

TEST_F(KeepGroupsTest, DataFileHoldsExactlyTheEntrants) {
    const auto field = Field({1, 1, 0, 0, 0});
    Load(field, {Entrant(40, "Stray"), Entrant(41, "Stray")});
    RunWithAverage();
    EXPECT_EQ(DataFile(), Slots());
    EXPECT_EQ(fs::file_size(roster.DataFileName()), 5u * RecordLength);
}

TEST_F(KeepGroupsTest, TemporaryFilesAreLeftAsDescribed) {
    // Left-overs of an earlier, longer roster.
    std::vector<EntrantRecord> old;
    for (int t = 60; t < 70; ++t) old.push_back(Entrant(t, "Old"));
    testing_support::WriteDataFile(dir.file(GroupWorkFile), old);
    testing_support::WriteDataFile(dir.file(UngroupWorkFile), old);
    testing_support::WriteDataFile(dir.file(BackupWorkFile), old);

    const auto field = Field({0, 2, 0, 1, 0, 1}, {30, 10, 20, 40, 25, 5});
    Load(field);
    RunWithAverage();  // size 1
    // group order: 4 6 (group 1), 2 (group 2); ungrouped by lap: 3(20) 5(25) 1(30) as groups 4, 5, 6
    EXPECT_EQ(Tags(Slots()), (std::vector<int>{4, 6, 2, 3, 5, 1}));
    EXPECT_EQ(Groups(Slots()), (std::vector<int>{1, 1, 2, 4, 5, 6}));

    const auto slots = Slots();
    EXPECT_EQ(TmpFile(GroupWorkFile), std::vector<EntrantRecord>(slots.begin(), slots.begin() + 3));
    EXPECT_EQ(TmpFile(UngroupWorkFile), std::vector<EntrantRecord>(slots.begin() + 3, slots.end()));
    // backup.tmp: the roster in group order as it was before the numbering, then the left-overs
    const auto backup = TmpFile(BackupWorkFile);
    ASSERT_EQ(backup.size(), 10u);
    EXPECT_EQ(Tags(backup), (std::vector<int>{1, 3, 5, 4, 6, 2, 66, 67, 68, 69}));
    EXPECT_EQ(Groups(backup), (std::vector<int>{0, 0, 0, 1, 1, 2, 0, 0, 0, 0}));
}

// The work files hold copies of the roster: each takes the data file's permissions, whatever the
// umask and whatever an older work file of that name allowed, as File/Open's backup does.
TEST_F(KeepGroupsTest, TheWorkFilesTakeTheModeOfTheDataFile) {
    const mode_t savedMask = ::umask(022);
    testing_support::WriteDataFile(dir.file(UngroupWorkFile), {Entrant(60, "Old")});
    ASSERT_EQ(::chmod(dir.file(UngroupWorkFile).c_str(), 0666), 0);
    for (const mode_t mode : {0600, 0640}) {
        SCOPED_TRACE(mode);
        Load(Field({0, 2, 0, 1, 0, 1}, {30, 10, 20, 40, 25, 5}));
        ASSERT_EQ(::chmod(roster.DataFileName().c_str(), mode), 0);
        RunWithAverage();
        for (const char* work : {GroupWorkFile, UngroupWorkFile, BackupWorkFile}) {
            struct stat st {};
            ASSERT_EQ(::stat(dir.file(work).c_str(), &st), 0) << work;
            EXPECT_EQ(st.st_mode & 07777, mode) << work;
        }
    }
    ::umask(savedMask);
}

TEST_F(KeepGroupsTest, LapEstimatesThatAreNotNumbersStayInPlace) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    auto field = Field({1, 1, 0, 0, 0, 0}, {50, 55, 80, nan, 60, 70});
    Load(field);
    RunWithAverage();  // size 2
    // the NaN stops every exchange across it: 3(80) stays before it, 5 and 6 after it
    EXPECT_EQ(Tags(Slots()), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(Groups(Slots()), (std::vector<int>{1, 1, 2, 2, 3, 3}));
    EXPECT_EQ(DataFile(), Slots());

    Load(field);
    ASSERT_TRUE(GroupAfresh(roster, 3));
    EXPECT_EQ(Tags(Slots()), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(Groups(Slots()), (std::vector<int>{1, 1, 1, 2, 2, 2}));
    EXPECT_EQ(DataFile(), Slots());
}

using ClearGroupsTest = RosterTest;

TEST_F(ClearGroupsTest, EveryNumberClearedOrderKept) {
    const auto field = Field({3, 11, -4, 0, 32767, 1});
    Load(field);
    ClearRosterGroups(roster);
    EXPECT_EQ(Tags(Slots()), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(Groups(Slots()), (std::vector<int>(6, 0)));
    EXPECT_EQ(DataFile(), Slots());
    ExpectSameEntrants(field, Slots());
}

TEST_F(ClearGroupsTest, EmptyRosterWritesNothing) {
    Load({});
    testing_support::WriteDataFile(roster.DataFileName(), {Entrant(1, "OnDisk", 4)});
    const std::string before = DataBytes();
    ClearRosterGroups(roster);
    EXPECT_EQ(DataBytes(), before);
}

}  // namespace
