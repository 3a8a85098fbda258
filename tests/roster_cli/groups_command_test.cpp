#include "balanced_groups/co_driver_field.h"
#include "cli_fixture.h"
#include "platform/tools/lock_probe_process.h"

namespace {

using cli_test::LastLine;
using cli_test::RecordBytes;
using GroupsCommand = cli_test::RosterCommandLine;
using zemlok::EntrantRecord;

// Ann and Bob share a car in class Stock (0); CS (1) and Street Touring (2) have two each.
std::vector<EntrantRecord> Field() { return groupfix::CoDriverField(); }

std::string Bytes(const std::vector<EntrantRecord>& entrants) { return zemlok::DataFileBytes(entrants); }

std::vector<EntrantRecord> WithGroups(std::vector<EntrantRecord> e, const std::vector<std::int16_t>& groups) {
    for (std::size_t i = 0; i < e.size(); ++i) e[i].GroupNo = groups[i];
    return e;
}

// Stock must be split (Ann and Bob); of the two ways the lighter heaviest group is Ann with
// Street Touring (60 + 65 + 66 s) against Bob with CS (61 + 70 + 50 s): 191 s of an even 186 s.
const char* const kPlan =
    "Group 1   3 cars   03:11.000   Stock, Street Touring\n"
    "Group 2   3 cars   03:01.000   Stock, CS\n"
    "Largest group 103% of the ideal\n"
    "Balanced by estimated lap time\n"
    "Class Stock split over groups 1 and 2 for drivers sharing a car\n";
const std::vector<std::int16_t> kGroups = {1, 2, 2, 1, 2, 1};

TEST_F(GroupsCommand, PrintsThePlanAndWritesNothingWithoutWrite) {
    Write("roster.dat", Bytes(Field()));
    const auto o = Run({"groups", "roster.dat", "--groups", "2"});
    EXPECT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(o.out, kPlan);
    EXPECT_EQ(o.err, "zemlok-roster: nothing was written; give --write to store these groups in roster.dat.\n");
    EXPECT_EQ(Read("roster.dat"), Bytes(Field()));
}

TEST_F(GroupsCommand, WriteStoresTheGroupNumbersAndNothingElse) {
    Write("roster.dat", Bytes(Field()));
    const auto o = Run({"groups", "roster.dat", "--groups", "2", "--write"});
    EXPECT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(o.out, std::string(kPlan) + "Groups written to roster.dat\n");
    EXPECT_EQ(o.err, "");
    EXPECT_EQ(Read("roster.dat"), Bytes(WithGroups(Field(), kGroups)));
    EXPECT_EQ(dir.names(), (std::vector<std::string>{"Class.txt", "roster.dat"}));
    // Run again on its own result: the same groups.
    EXPECT_EQ(Run({"groups", "roster.dat", "-g", "2", "--write"}).out, std::string(kPlan) + "Groups written to roster.dat\n");
    EXPECT_EQ(Read("roster.dat"), Bytes(WithGroups(Field(), kGroups)));
}

// The groups sheet of the roster the groups were written to sums them up as the plan has them:
// a row and two bars a group, 3 cars each and 03:11 against 03:01 (23 of 24 columns), and no one
// left "Not grouped", as the two entrants with an older group and the four without one were.
TEST_F(GroupsCommand, TheGroupsSheetSumsUpTheGroupsWritten) {
    Write("roster.dat", Bytes(Field()));
    ASSERT_EQ(Run({"groups", "roster.dat", "--groups", "2", "--write"}).status, 0);
    const auto printed = Run({"print", "groups", "roster.dat", "-o", "groups.txt"});
    ASSERT_EQ(printed.status, 0) << printed.err;
    const std::string sheet = Read("groups.txt");
    const std::string summary = sheet.substr(0, sheet.find('\f'));
    const auto bar = [](std::size_t n) { return std::string(n, '#'); };
    const auto gap = [](std::size_t n) { return std::string(n, ' '); };
    for (const std::string& row : {"Group 1" + gap(9) + "3 " + bar(24) + gap(3) + "03:11.000" + gap(2) + bar(24) + "\n",
                                   "Group 2" + gap(9) + "3 " + bar(24) + gap(3) + "03:01.000" + gap(2) + bar(23) + "\n",
                                   "All groups" + gap(6) + "6 " + gap(24 + 3) + "06:12.000"})
        EXPECT_NE(summary.find(row), std::string::npos) << row << " in\n" << summary;
    EXPECT_EQ(sheet.find("Not grouped"), std::string::npos) << summary;
}

// One by one, each entrant in turn to the group with fewest cars that may take it (Bob not
// with Ann); by count the totals are those of the estimates given.
TEST_F(GroupsCommand, OptionsForCountOneByOneAndAnotherClassFile) {
    Write("roster.dat", Bytes(Field()));
    Write("names.txt", "SS\nAS\nBS\n");
    const auto o = Run({"groups", "roster.dat", "--groups", "3", "--by", "count", "--split-classes", "--classes", "names.txt"});
    EXPECT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(o.out,
              "Group 1   2 cars   02:05.000   SS, BS\n"
              "Group 2   2 cars   01:51.000   SS, AS\n"
              "Group 3   2 cars   02:16.000   AS, BS\n"
              "Largest group 100% of the ideal\n"
              "Balanced by the number of cars\n");
}

// The refusals of the grouping itself are the groups job's (tests/jobs); here, what the options
// refuse: a usage error, status 2, the data file as it was. A missing data file is its error alone.
TEST_F(GroupsCommand, UsageErrorsLeaveTheDataFileAsItWas) {
    const struct {
        std::string what;
        std::vector<std::string> args;
    } cases[] = {
        {"no groups", {"--groups", "0", "--write"}},
        {"eleven groups", {"--groups", "11", "--write"}},
        {"a number of groups that is no whole number", {"--groups", "2.5", "--write"}},
        {"no number of groups", {"--write"}},
        {"an unknown measure", {"--groups", "2", "--by", "speed", "--write"}},
    };
    for (const auto& c : cases) {
        Write("roster.dat", Bytes(Field()));
        std::vector<std::string> args = {"groups", "roster.dat"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const auto o = Run(args);
        EXPECT_EQ(o.status, 2) << c.what;
        EXPECT_NE(o.err, "") << c.what;
        EXPECT_EQ(o.out, "") << c.what;
        EXPECT_EQ(Read("roster.dat"), Bytes(Field())) << c.what;
    }
    // A refusal of the grouping: status 1, its lines on standard error.
    const auto refused = Run({"groups", "roster.dat", "--groups", "7", "--write"});
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.err, "zemlok-roster: roster.dat: 7 groups for 6 entrants: at most 6 groups\n"
                           "zemlok-roster: no groups were written; roster.dat is unchanged.\n");
    const auto missing = Run({"groups", "none.dat", "--groups", "2", "--write"});
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.err, "zemlok-roster: none.dat: File not found\n");
    EXPECT_EQ(dir.names(), (std::vector<std::string>{"Class.txt", "roster.dat"}));
}

// Another process (a copy of zemlok, here lock_probe) has the data file in use: --write is
// refused and the file stays as it was; the plan alone only reads it. Once the other lets it go,
// the groups are written.
TEST_F(GroupsCommand, ADataFileInUseElsewhereIsNotWritten) {
    Write("roster.dat", Bytes(Field()));
    lock_probe::Probe zemlok(dir.file("roster.dat"));
    ASSERT_EQ(zemlok.ask("lock"), "held");
    const auto refused = Run({"groups", "roster.dat", "--groups", "2", "--write"});
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.out, "");
    EXPECT_EQ(refused.err,
              "zemlok-roster: roster.dat: the data file is in use by another program (it may be open in zemlok)\n"
              "zemlok-roster: no groups were written; roster.dat is unchanged.\n");
    EXPECT_EQ(Read("roster.dat"), Bytes(Field()));
    EXPECT_EQ(Run({"groups", "roster.dat", "--groups", "2"}).out, kPlan);
    EXPECT_EQ(zemlok.ask("release"), "released");
    EXPECT_EQ(Run({"groups", "roster.dat", "--groups", "2", "--write"}).status, 0);
    EXPECT_EQ(Read("roster.dat"), Bytes(WithGroups(Field(), kGroups)));
}

}  // namespace
