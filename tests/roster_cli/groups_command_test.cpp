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

// The field as posted in the morning (kGroups), then a late entrant in CS.
std::vector<EntrantRecord> PostedWithLateEntrant() {
    std::vector<EntrantRecord> field = WithGroups(Field(), kGroups);
    field.push_back(groupfix::FieldDriver("Gus", "Late", 9, 1, 62));
    return field;
}

// --keep places only the late entrant, with its class, listed first; no posted entrant moves,
// and the groups written are the posted ones and his.
TEST_F(GroupsCommand, KeepPlacesTheLateEntrantAndMovesNoOne) {
    const std::vector<EntrantRecord> posted = PostedWithLateEntrant();
    Write("roster.dat", Bytes(posted));
    const auto o = Run({"groups", "roster.dat", "--groups", "2", "--keep", "--write"});
    EXPECT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(o.out,
              "Placed: Gus Late (car 9) in group 2\n"
              "Kept 6 entrants in their groups\n"
              "Group 1   3 cars   03:11.000   Stock, Street Touring\n"
              "Group 2   4 cars   04:03.000   Stock, CS\n"
              "Largest group 112% of the ideal\n"
              "Balanced by estimated lap time\n"
              "Class Stock split over groups 1 and 2 as posted\n"
              "Groups written to roster.dat\n");
    std::vector<EntrantRecord> expected = posted;
    expected.back().GroupNo = 2;
    EXPECT_EQ(Read("roster.dat"), Bytes(expected));
    // Afresh, the same roster would move posted entrants; with --moves 3 a whole class may.
    const auto moves = Run({"groups", "roster.dat", "--groups", "2", "--keep", "--moves", "3"});
    EXPECT_EQ(moves.status, 0) << moves.err;
    EXPECT_NE(moves.out.find("Moves: "), std::string::npos) << moves.out;
}

// The club's rules: --together and --codrivers, the groups file beside the data file, the
// novices spread; a class --together names that the class file lacks is a usage error naming it,
// a groups file that cannot be taken a failure naming its line; nothing is written either way.
TEST_F(GroupsCommand, TheClubsRulesFromTheOptionsAndTheGroupsFile) {
    Write("roster.dat", Bytes(Field()));
    const auto together = Run({"groups", "roster.dat", "--groups", "2", "--together", "CS, Street Touring", "--codrivers",
                               "together"});
    EXPECT_EQ(together.status, 0) << together.err;
    EXPECT_EQ(together.out,
              "Group 1   2 cars   02:01.000   Stock\n"
              "Group 2   4 cars   04:11.000   CS, Street Touring\n"
              "Largest group 135% of the ideal\n"
              "Balanced by estimated lap time\n"
              "Classes CS and Street Touring run together in group 2\n"
              "Drivers of one car run in one group\n");
    // The same from the groups file; --codrivers apart overrides its line.
    Write("groups.txt", "Together: CS, Street Touring\nCo-drivers: together\n");
    EXPECT_EQ(Run({"groups", "roster.dat", "--groups", "2"}).out, together.out);
    const auto apart = Run({"groups", "roster.dat", "--groups", "3", "--codrivers", "apart"});
    EXPECT_EQ(apart.status, 0) << apart.err;
    EXPECT_NE(apart.out.find("Classes CS and Street Touring run together in group"), std::string::npos) << apart.out;
    EXPECT_NE(apart.out.find("Class Stock split over groups"), std::string::npos) << apart.out;

    const struct {
        std::string what, groupsFile;
        std::vector<std::string> args;
        int status;
        std::string err;
    } refused[] = {
        {"a class the class file lacks", "", {"--together", "CS, Rally"}, 2,
         "zemlok-roster: --together: no class Rally in the class file\n"
         "zemlok-roster: no groups were written; roster.dat is unchanged.\n"},
        {"a groups file naming a class the class file lacks", "Together: CS\nTogether: Rally, CS\n", {}, 1,
         "zemlok-roster: ./groups.txt: line 2: no class Rally in the class file\n"
         "zemlok-roster: no groups were written; roster.dat is unchanged.\n"},
        {"no rule of the groups", "Apart: CS\n", {}, 1,
         "zemlok-roster: ./groups.txt: line 1: not a rule of the groups (Together: CLASSES or Co-drivers: "
         "apart|together): Apart: CS\n"
         "zemlok-roster: no groups were written; roster.dat is unchanged.\n"},
        {"--moves without --keep", "", {"--moves", "2"}, 2, ""},
    };
    for (const auto& c : refused) {
        if (c.groupsFile.empty()) std::remove(dir.file("groups.txt").c_str());
        else Write("groups.txt", c.groupsFile);
        std::vector<std::string> args = {"groups", "roster.dat", "--groups", "2", "--write"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const auto o = Run(args);
        EXPECT_EQ(o.status, c.status) << c.what;
        if (!c.err.empty()) {
            EXPECT_EQ(o.err, c.err) << c.what;
        } else {
            EXPECT_NE(o.err, "") << c.what;
        }
        EXPECT_EQ(o.out, "") << c.what;
        EXPECT_EQ(Read("roster.dat"), Bytes(Field())) << c.what;
    }
}

// Novices by the prefix of their class names, letters in any case: each group's count in its
// line, spread with --spread-novices (NOVSS and "novice AS" whole, 4 and 2), and the plan says so.
TEST_F(GroupsCommand, NovicesCountedAndSpread) {
    Write("novices.txt", "NOVSS\nSS\nnovice AS\n");
    std::vector<EntrantRecord> field;
    for (std::int16_t k = 0; k < 8; ++k) field.push_back(groupfix::FieldDriver("N" + std::to_string(k), "Lee", static_cast<std::int16_t>(k + 1), k < 4 ? 0 : k < 6 ? 1 : 2, 60));
    Write("roster.dat", Bytes(field));
    const auto counted = Run({"groups", "roster.dat", "--groups", "2", "--classes", "novices.txt", "--split-classes"});
    EXPECT_EQ(counted.status, 0) << counted.err;
    EXPECT_NE(counted.out.find(" novices   "), std::string::npos) << counted.out;
    const auto spread = Run({"groups", "roster.dat", "--groups", "2", "--classes", "novices.txt", "--spread-novices",
                             "--novice-prefix", "nov"});
    EXPECT_EQ(spread.status, 0) << spread.err;
    EXPECT_EQ(spread.out,
              "Group 1   4 cars   04:00.000   4 novices   NOVSS\n"
              "Group 2   4 cars   04:00.000   2 novices   SS, novice AS\n"
              "Largest group 100% of the ideal\n"
              "Balanced by estimated lap time\n"
              "Novices spread over the groups, 2 to 4 in each\n");
}


// Where the groups file runs the drivers of one car together, the check does not report them in
// one group; a groups file that cannot be taken is said and the check goes on.
TEST_F(GroupsCommand, TheCheckReadsTheGroupsFilesCoDriverRule) {
    Write("roster.dat", Bytes(WithGroups(Field(), {1, 1, 2, 1, 2, 1})));
    const auto apart = Run({"check", "roster.dat"});
    EXPECT_NE(apart.out.find("share a car but are both in run group 1"), std::string::npos) << apart.out;
    Write("groups.txt", "Co-drivers: together\n");
    const auto together = Run({"check", "roster.dat"});
    EXPECT_EQ(together.out.find("share a car but are both in run group"), std::string::npos) << together.out;
    EXPECT_EQ(together.err, "");
    Write("groups.txt", "Co-drivers: sometimes\n");
    const auto bad = Run({"check", "roster.dat"});
    EXPECT_EQ(bad.out, apart.out);
    EXPECT_EQ(bad.err, "zemlok-roster: ./groups.txt: line 1: co-drivers run \"apart\" or \"together\", not \"sometimes\"\n");
}

}  // namespace
