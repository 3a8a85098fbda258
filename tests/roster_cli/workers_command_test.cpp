/*
 * Runs the roster program's workers command, and the groups command that feeds it, through a
 * fixture, then checks exit status, printed text and the files left behind. A test writes a data
 * file, usually with a roles file, calls Run, and compares the output with sheets worked out by
 * hand from a roster of six. While one group runs the course the other works, so each expected
 * turn names two groups. The last two tests check that groups stored by one command satisfy the
 * other, and how many instructors novices call for.
 */
#include "cli_fixture.h"

namespace {

using cli_test::Entrant;
using cli_test::LastLine;
using WorkersCommand = cli_test::RosterCommandLine;
using zemlok::EntrantRecord;

// Group 1: Ann Lee, Bob Marsh, Cy Moss; group 2: Di Ng, Ed Ox, Fay Ox.
std::vector<EntrantRecord> Field() {
    // The numbers after the names are car number, class index and group. Indexes 0, 1 and 2 show
    // up in the sheets below as Stock, CS and Street Touring, so changing one here changes the
    // expected Class column too.
    return {Entrant("Ann", "Lee", 12, 0, 1), Entrant("Bob", "Marsh", 3, 1, 1), Entrant("Cy", "Moss", 5, 1, 1),
            Entrant("Di", "Ng", 6, 2, 2),    Entrant("Ed", "Ox", 7, 1, 2),     Entrant("Fay", "Ox", 8, 2, 2)};
}

// One timer and one captain a turn, one station, nothing else.
const std::vector<std::string> kSmallNeeds = {"--need", "Timing=1", "--need", "Captain=1", "--need", "Grid=0",
                                              "--need", "Start=0",  "--need", "Instructor=0", "--stations", "1"};

// Names differ in case from the roster, and the marks are yes, x, Y and 1, so one file covers
// several accepted spellings. Bob and Fay have no row: they hold no role and must come out as
// plain workers. Each group is left with exactly one timer and one captain.
const char* const kRoles =
    "First Name,Last Name,Timing,Corner Captain\r\n"
    "ann,LEE,yes,\r\n"
    "Cy,Moss,,x\r\n"
    "Di,Ng,Y,\r\n"
    "Ed,Ox,,1\r\n";

// Takes its list by value, so the shared needs can be appended to the test's own arguments without
// touching anything else.
std::vector<std::string> Args(std::vector<std::string> args) {
    args.insert(args.end(), kSmallNeeds.begin(), kSmallNeeds.end());
    return args;
}

// Each group has three members and the small needs take two of them, one timer and one captain, so
// the third is left over as the worker at station 1.
TEST_F(WorkersCommand, TheCsvHasARowAnEntrantFromTheRolesFileBesideTheDataFile) {
    Write("roster.dat", zemlok::DataFileBytes(Field()));
    // No --roles is passed, so this name matters: for roster.dat the program looks for
    // roster-roles.csv in the same folder.
    Write("roster-roles.csv", kRoles);
    const auto o = Run(Args({"workers", "roster.dat", "-o", "work.csv"}));
    EXPECT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(o.err, "");
    EXPECT_EQ(o.out,
              "Group 2 works while group 1 runs: staffed, 0 instructors for 0 novices, 1 timing, 0 grid, 0 start, "
              "1 captain, 1 worker at 1 station\n"
              "Group 1 works while group 2 runs: staffed, 0 instructors for 0 novices, 1 timing, 0 grid, 0 start, "
              "1 captain, 1 worker at 1 station\n"
              "roster-roles.csv: Read as UTF-8, comma-separated: 5 lines; roles from \"Timing\", \"Corner Captain\"\n"
              "Work of 6 entrants written to work.csv\n");
    // The first column is the group that runs, not the group of the person listed: Di, Ed and Fay
    // of group 2 stand under 1. Timing has no station, so that field stays empty.
    EXPECT_EQ(Read("work.csv"),
              "Works during,Role,Station,First Name,Last Name,Number,Class\r\n"
              "1,Timing,,Di,Ng,6,Street Touring\r\n"
              "1,Captain,1,Ed,Ox,7,CS\r\n"
              "1,Worker,1,Fay,Ox,8,Street Touring\r\n"
              "2,Timing,,Ann,Lee,12,Stock\r\n"
              "2,Captain,1,Cy,Moss,5,CS\r\n"
              "2,Worker,1,Bob,Marsh,3,CS\r\n");
    // Making the work sheet only reads the roster; its bytes must be the same afterwards.
    EXPECT_EQ(Read("roster.dat"), zemlok::DataFileBytes(Field()));
}

// A gap in one turn gives status 1, yet the sheet is still written with the gap marked. Group 1
// has Ann to time and Cy to captain, so just one turn fails. In group 2 Ed captains, and Di and
// Fay are the 2 workers.
TEST_F(WorkersCommand, ATurnThatCannotBeStaffedIsPrintedWithItsGapsAndFails) {
    Write("roster.dat", zemlok::DataFileBytes(Field()));
    // Di is no timer: no one of group 2 is.
    Write("club.csv", "Name,Roles\nAnn Lee,Timing\nCy Moss,Captain\nEd Ox,captain; grid\n");
    const auto o = Run(Args({"workers", "roster.dat", "--roles", "club.csv", "-o", "work.txt", "--title", "Spring"}));
    EXPECT_EQ(o.status, 1);
    EXPECT_EQ(o.err, "zemlok-roster: 1 turn cannot be staffed: the sheet marks its empty slots NOT STAFFED.\n");
    EXPECT_NE(o.out.find("Group 2 works while group 1 runs: NOT STAFFED, 0 instructors for 0 novices, 0 of 1 timing, "
                         "0 grid, 0 start, 1 captain, 2 workers at 1 station\n"
                         "Timing: 1 needed while group 1 runs, no member of group 2 holds it: 1 short\n"),
              std::string::npos)
        << o.out;
    const std::string sheet = Read("work.txt");
    // A form feed ends each page, so this keeps the first turn only. The second turn is looked for
    // in the whole sheet further down.
    const std::string first = sheet.substr(0, sheet.find('\f'));
    EXPECT_TRUE(first.starts_with("Spring ")) << first;
    EXPECT_NE(first.find("\nGroup 2 works while group 1 runs\n"), std::string::npos) << first;
    EXPECT_NE(first.find("Timing          NOT STAFFED"), std::string::npos) << first;
    EXPECT_NE(first.find("Captain      1  Ox, Ed"), std::string::npos) << first;
    EXPECT_NE(sheet.find("\nGroup 1 works while group 2 runs\n"), std::string::npos);
}

TEST_F(WorkersCommand, RowsThatMatchNoOneOrTwoAreListed) {
    std::vector<EntrantRecord> field = Field();
    // Takes Fay's place, so group 2 keeps three members.
    field[5] = Entrant("Ed", "Ox", 107, 1, 2);  // two Ed Ox
    Write("roster.dat", zemlok::DataFileBytes(field));
    Write("roster-roles.csv", "First,Last,#,Timing,Captain\nAnn,Lee,12,y,\nEd,Ox,,,y\nEd,Ox,107,y,\nKim,Park,,y,\n");
    const auto o = Run(Args({"workers", "roster.dat", "-o", "work.csv"}));
    EXPECT_NE(o.out.find("roster-roles.csv: line 3: Ed Ox matches 2 entrants: Ed Ox (car 7), Ed Ox (car 107); a "
                         "Number column tells them apart\n"
                         "roster-roles.csv: line 5: Kim Park matches no entrant\n"),
              std::string::npos)
        << o.out;
    // Ed Ox of car 107 times while group 1 runs; no one captains.
    EXPECT_NE(Read("work.csv").find("1,Timing,,Ed,Ox,107,CS\r\n"), std::string::npos) << Read("work.csv");
    EXPECT_EQ(o.status, 1);
}

// Each row of the table is one run that must stop before writing. Status 1 goes with files or a
// roster the command cannot work from, status 2 with arguments it does not accept.
TEST_F(WorkersCommand, RefusalsWriteNothing) {
    std::vector<EntrantRecord> oneGroup = Field();
    for (EntrantRecord& r : oneGroup) r.GroupNo = 2;
    std::vector<EntrantRecord> noGroups = Field();
    // Group 0 means the entrant is in no run group.
    for (EntrantRecord& r : noGroups) r.GroupNo = 0;
    // The rows below are filled in by position, so a field added or moved here has to be added or
    // moved in each of them.
    const struct {
        std::string what;
        std::vector<EntrantRecord> roster;
        std::string roles;  // empty: no roles file
        std::vector<std::string> args;
        int status;
        // Empty when the wording is not pinned down; the run must then still print some error.
        std::string message;
    } cases[] = {
        {"no roles file beside the data file", Field(), "", {"-o", "work.csv"}, 1,
         "zemlok-roster: roster-roles.csv: File not found\n"
         "zemlok-roster: the roles file is looked for beside the data file (NAME-roles.csv for NAME.DAT) unless "
         "--roles names it.\n"
         "zemlok-roster: nothing was written.\n"},
        {"a roles file without roles", Field(), "First Name,Last Name\nAnn,Lee\n", {"-o", "work.csv"}, 1,
         "zemlok-roster: roster-roles.csv: line 1: the header line names no role column (Instructor, Timing, "
         "Grid, Start, Captain) and no Roles column listing them\n"
         "zemlok-roster: nothing was written.\n"},
        {"one group", oneGroup, kRoles, {"-o", "work.csv"}, 1,
         "zemlok-roster: roster.dat: every grouped entrant is in group 2: with one group no one can work while it "
         "runs\n"
         "zemlok-roster: nothing was written.\n"},
        {"no groups", noGroups, kRoles, {"-o", "work.pdf"}, 1,
         "zemlok-roster: roster.dat: no entrant is in a run group: store the groups first (zemlok-roster groups "
         "--write)\n"
         "zemlok-roster: nothing was written.\n"},
        {"the roles file as output", Field(), kRoles, {"-o", "./roster-roles.csv"}, 1,
         "zemlok-roster: ./roster-roles.csv: the output would replace the roles file\n"},
        {"an output of another kind", Field(), kRoles, {"-o", "work.xls"}, 2, ""},
        {"a need of no role", Field(), kRoles, {"-o", "work.csv", "--need", "Flagger=2"}, 2, ""},
        {"a need past a roster", Field(), kRoles, {"-o", "work.csv", "--need", "Grid=201"}, 2, ""},
        {"no stations", Field(), kRoles, {"-o", "work.csv", "--stations", "0"}, 2, ""},
        {"stations in hexadecimal", Field(), kRoles, {"-o", "work.csv", "--stations", "0x3"}, 2, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new folder for each case, so that no file from an earlier case can satisfy or block
        // the next one.
        scratch::ScratchDir fresh;
        workingFolder = fresh.path();
        scratch::WriteBytes(fresh.file("Class.txt"), kClassFile);
        scratch::WriteBytes(fresh.file("roster.dat"), zemlok::DataFileBytes(c.roster));
        if (!c.roles.empty()) scratch::WriteBytes(fresh.file("roster-roles.csv"), c.roles);
        // Taken after the inputs are written and before the run, so that a file added or removed
        // by the command shows up as a difference.
        const std::vector<std::string> before = fresh.names();
        std::vector<std::string> args = {"workers", "roster.dat"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const auto o = Run(args);
        EXPECT_EQ(o.status, c.status);
        if (!c.message.empty()) EXPECT_EQ(o.err, c.message);
        else EXPECT_NE(o.err, "");
        EXPECT_EQ(fresh.names(), before);
        // The list of names would not show a roster rewritten in place, so its bytes are compared
        // as well.
        EXPECT_EQ(scratch::ReadBytes(fresh.file("roster.dat")), zemlok::DataFileBytes(c.roster));
    }
    // The last folder's object went out of scope with the loop, so the fixture must not keep
    // pointing at it.
    workingFolder.clear();
}

// groups --roles stores groups whose every turn workers then staffs; --stations and --need go
// with --roles only.
TEST_F(WorkersCommand, GroupsWithRolesLeaveEveryTurnStaffed) {
    std::vector<EntrantRecord> field = Field();
    // Start ungrouped, so that any groups found later were stored by the groups command.
    for (EntrantRecord& r : field) r.GroupNo = 0;
    field[2].ClassIdx = 0;  // Cy drives in Stock with Ann: the two timers of this roster
    Write("roster.dat", zemlok::DataFileBytes(field));
    Write("club.csv", "Name,Timing\nAnn Lee,yes\nCy Moss,yes\n");
    EXPECT_EQ(Run({"groups", "roster.dat", "-g", "2", "--stations", "2"}).status, 2) << "--stations without --roles";
    EXPECT_EQ(Run({"groups", "roster.dat", "-g", "2", "--need", "Timing=1"}).status, 2) << "--need without --roles";
    // Asks for one timer a turn and sets the other four needs to 0, so timing alone decides
    // whether a grouping works. The same needs go to groups and to workers, which keeps their
    // verdicts comparable.
    const auto timerOnly = [](std::vector<std::string> args) {
        for (const char* need : {"Timing=1", "Grid=0", "Start=0", "Instructor=0", "Captain=0"}) {
            args.push_back("--need");
            args.push_back(need);
        }
        return args;
    };
    // Both timers in one class: no grouping staffs both turns.
    const auto none = Run(timerOnly({"groups", "roster.dat", "-g", "2", "--roles", "club.csv", "--write"}));
    // Without --split-classes a class stays in one group. Ann and Cy would then work the same turn
    // and leave the other without a timer.
    EXPECT_EQ(none.status, 1);
    EXPECT_NE(none.err.find("roster.dat: no grouping found lets every working turn staff its roles"), std::string::npos)
        << none.err;
    // Even with --write a failed search stores nothing, and the next run starts from the same
    // ungrouped roster.
    EXPECT_EQ(Read("roster.dat"), zemlok::DataFileBytes(field));
    // Classes may split: Ann and Cy go to different groups.
    const auto split = Run(timerOnly({"groups", "roster.dat", "-g", "2", "--roles", "club.csv", "--split-classes", "--write"}));
    EXPECT_EQ(split.status, 0) << split.err;
    EXPECT_NE(split.out.find("Group 2 works while group 1 runs: staffed"), std::string::npos) << split.out;
    EXPECT_NE(split.out.find("Group 1 works while group 2 runs: staffed"), std::string::npos) << split.out;
    EXPECT_EQ(LastLine(split.out), "Groups written to roster.dat");
    // Reads back the groups just stored, with the same roles file and needs, so status 0 shows
    // that the two commands agree.
    const auto work = Run(timerOnly({"workers", "roster.dat", "--roles", "club.csv", "-o", "work.csv"}));
    EXPECT_EQ(work.status, 0) << work.err;
}

// The default needs on a field of two groups of 20: novices of group 1 ask one more instructor
// of group 2 than its three.
TEST_F(WorkersCommand, TheDefaultNeedsAndNovices) {
    // Index 0 is CS and index 1 is NOVCS. With the default prefix, entrants of the second class
    // count as novices.
    Write("classes.txt", "CS\nNOVCS\n");
    std::vector<EntrantRecord> field;
    std::string roles = "Name,Roles\n";
    // The roles of the first 14 members of a group, by position: 4 instructors, 2 timing, 2 grid,
    // 1 start and 5 captains. The other 6 of 20 get no row and become workers.
    const char* staff[] = {"Instructor", "Instructor", "Instructor", "Instructor", "Timing", "Timing", "Grid",
                           "Grid", "Start", "Captain", "Captain", "Captain", "Captain", "Captain"};
    for (int g = 1; g <= 2; ++g) {
        for (int k = 0; k < 20; ++k) {
            const std::string last = "G" + std::to_string(g) + "x" + std::to_string(k);
            // Group 1: 13 novices, so 4 instructors while it runs.
            field.push_back(Entrant("P", last, static_cast<std::int16_t>(g * 100 + k),
                                    static_cast<std::int16_t>(g == 1 && k < 13 ? 1 : 0), static_cast<std::int16_t>(g)));
            // Skips the fourth instructor of group 1, leaving it three. That group then fills 13
            // roles and has 7 workers, where group 2 fills 14 and has 6. Testing k < 14 first also
            // keeps staff[k] inside the array.
            if (k < 14 && !(g == 1 && k == 3)) roles += "P " + last + "," + staff[k] + "\n";
        }
    }
    Write("roster.dat", zemlok::DataFileBytes(field));
    Write("roster-roles.csv", roles);
    // Run is called without Args here, so the program's own needs and station count apply.
    const auto o = Run({"workers", "roster.dat", "--classes", "classes.txt", "-o", "work.csv"});
    EXPECT_EQ(o.status, 0) << o.err << o.out;
    EXPECT_NE(o.out.find("Group 2 works while group 1 runs: staffed, 4 instructors for 13 novices, 2 timing, 2 grid, "
                         "1 start, 5 captains, 6 workers at 5 stations\n"
                         "Group 1 works while group 2 runs: staffed, 3 instructors for 0 novices, 2 timing, 2 grid, "
                         "1 start, 5 captains, 7 workers at 5 stations\n"),
              std::string::npos)
        << o.out;
    // Another prefix: no novices, three instructors are enough.
    const auto rookies = Run({"workers", "roster.dat", "--classes", "classes.txt", "-o", "work.csv", "--novice-prefix", "rookie"});
    EXPECT_NE(rookies.out.find("Group 2 works while group 1 runs: staffed, 3 instructors for 0 novices"), std::string::npos)
        << rookies.out;
}

}  // namespace
