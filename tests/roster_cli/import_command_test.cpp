#include <cerrno>

#include "cli_fixture.h"
#include "entrants/class_table.h"
#include "platform/fault_seam.h"
#include "platform/tools/lock_probe_process.h"

namespace {

using cli_test::Entrant;
using cli_test::LastLine;
using cli_test::RecordBytes;
using ImportCommand = cli_test::RosterCommandLine;

const std::string kHeld = RecordBytes(Entrant("Held", "One", 1)) + RecordBytes(Entrant("Held", "Two", 2));

TEST_F(ImportCommand, WritesTheEntrantsAndEndsWithTheSummaryLine) {
    Write("e.csv", "First Name,Last Name,Car #,Class,Est Lap\r\nAnn,Lee,12,cs,1:15.5\r\nBob,Ray,7,,75\r\n");
    const auto o = Run({"import", "e.csv", "roster.dat"});
    EXPECT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(LastLine(o.out), "2 entrants imported, 0 warnings");
    EXPECT_EQ(o.err, "");
    auto ann = Entrant("Ann", "Lee", 12, 1);
    ann.LapEst = 75.5f;
    auto bob = Entrant("Bob", "Ray", 7, -1);
    bob.LapEst = 75;
    EXPECT_EQ(Read("roster.dat"), RecordBytes(ann) + RecordBytes(bob));
}

TEST_F(ImportCommand, ErrorsLeaveTheDataFileUntouched) {
    std::string over = "Last\n";
    for (int i = 0; i < 201; ++i) over += "L" + std::to_string(i) + "\n";
    const struct {
        const char* name;
        std::string csv;
        std::string message;
    } cases[] = {
        {"no last name", "First,Last\nAnn,\n", "zemlok-roster: e.csv: line 2: no last name"},
        {"bad number", "Last,Number\nLee,12a\n", "e.csv: line 2: Number \"12a\" does not read as a number"},
        {"unknown class", "Last,Class\nLee,XS\n", "e.csv: line 2: unknown class \"XS\""},
        {"malformed", "Last\n\"Lee\n", "e.csv: line 2: a quoted field is not closed"},
        {"over the limit", over, "imported): a data file holds at most 200"},
        {"no header", "", "e.csv: the file is empty"},
        {"no name column", "First\nAnn\n", "e.csv: line 1: the header line names no last-name column"},
    };
    for (const auto& c : cases) {
        Write("roster.dat", kHeld);
        Write("e.csv", c.csv);
        for (const char* mode : {"--append", "--replace"}) {
            const auto o = Run({"import", mode, "e.csv", "roster.dat"});
            EXPECT_EQ(o.status, 1) << c.name;
            EXPECT_NE(o.err.find(c.message), std::string::npos) << c.name << "\n" << o.err;
            EXPECT_NE(o.err.find("nothing was imported; roster.dat is unchanged."), std::string::npos) << c.name;
            EXPECT_EQ(LastLine(o.out).substr(0, 21), "0 entrants imported, ") << c.name;
            EXPECT_TRUE(Read("roster.dat") == kHeld) << c.name;
            EXPECT_EQ(Read("Class.txt"), kClassFile) << c.name;
            EXPECT_EQ(dir.names(), (std::vector<std::string>{"Class.txt", "e.csv", "roster.dat"})) << c.name;
        }
    }
}

TEST_F(ImportCommand, AnExistingDataFileNeedsAppendOrReplace) {
    Write("roster.dat", kHeld);
    Write("e.csv", "Last,#\nNew,3\n");
    const auto refused = Run({"import", "e.csv", "roster.dat"});
    EXPECT_EQ(refused.status, 1);
    EXPECT_NE(refused.err.find("already exists; give --append"), std::string::npos);
    EXPECT_EQ(Read("roster.dat"), kHeld);

    EXPECT_EQ(Run({"import", "--append", "e.csv", "roster.dat"}).status, 0);
    EXPECT_EQ(Read("roster.dat"), kHeld + RecordBytes(Entrant("", "New", 3, -1)));
    EXPECT_EQ(Run({"import", "--replace", "e.csv", "roster.dat"}).status, 0);
    EXPECT_EQ(Read("roster.dat"), RecordBytes(Entrant("", "New", 3, -1)));
}

TEST_F(ImportCommand, AppendWarnsOfDuplicatesWithTheHeldEntrants) {
    Write("roster.dat", kHeld);
    Write("e.csv", "Last,#\nNew,2\n");
    const auto o = Run({"import", "--append", "e.csv", "roster.dat"});
    EXPECT_EQ(o.status, 0);
    EXPECT_NE(o.out.find("car number 2 is used more than once: entrant 2 (Held Two), line 2 (New)\n"), std::string::npos) << o.out;
    EXPECT_EQ(LastLine(o.out), "1 entrant imported, 1 warning");
}

TEST_F(ImportCommand, AppendNeverDropsRecordsTheRosterDoesNotTake) {
    // A blank last name ends the roster at record 2; writing the roster back would lose record 3.
    const std::string file = RecordBytes(Entrant("A", "One", 1)) + RecordBytes(Entrant("B", "", 2)) +
                             RecordBytes(Entrant("C", "Three", 3));
    Write("roster.dat", file);
    Write("e.csv", "Last\nNew\n");
    const auto o = Run({"import", "--append", "e.csv", "roster.dat"});
    EXPECT_EQ(o.status, 1);
    EXPECT_NE(o.err.find("record 2 of the data file has a blank last name"), std::string::npos) << o.err;
    EXPECT_EQ(Read("roster.dat"), file);
}

TEST_F(ImportCommand, DryRunWritesNothing) {
    Write("e.csv", "Last,Class\nLee,XS\n");
    const auto o = Run({"import", "--dry-run", "--add-classes", "e.csv", "roster.dat"});
    EXPECT_EQ(o.status, 0) << o.err;
    EXPECT_NE(o.out.find("new class \"XS\" for line 2\n"), std::string::npos);
    EXPECT_EQ(LastLine(o.out), "1 entrant would be imported, 0 warnings");
    EXPECT_NE(o.err.find("dry run: nothing was written."), std::string::npos);
    EXPECT_EQ(dir.names(), (std::vector<std::string>{"Class.txt", "e.csv"}));
    EXPECT_EQ(Read("Class.txt"), kClassFile);
}

// A timing tool's export: the Checkin column names who is not checked in; --checked-in-only
// leaves them out and says so; without the column the option changes nothing but says why.
TEST_F(ImportCommand, CheckedInOnlyLeavesOutWhoIsNotCheckedIn) {
    Write("e.tsv", "First Name\tLast Name\tNumber\tCheckin\r\nAnn\tLee\t12\tYes\r\nBob\tRay\t7\tNo\r\n");
    const std::string named = "1 entrant not checked in (Checkin No): line 3 (Bob Ray)\n";
    const auto all = Run({"import", "e.tsv", "all.dat"});
    EXPECT_EQ(all.status, 0) << all.err;
    EXPECT_NE(all.out.find(named), std::string::npos) << all.out;
    EXPECT_EQ(LastLine(all.out), "2 entrants imported, 0 warnings");
    EXPECT_EQ(Read("all.dat"), RecordBytes(Entrant("Ann", "Lee", 12, -1)) + RecordBytes(Entrant("Bob", "Ray", 7, -1)));

    const auto only = Run({"import", "--checked-in-only", "e.tsv", "here.dat"});
    EXPECT_EQ(only.status, 0) << only.err;
    EXPECT_NE(only.out.find(named + "Not imported: 1 entrant not checked in\n"), std::string::npos) << only.out;
    EXPECT_EQ(LastLine(only.out), "1 entrant imported, 0 warnings");
    EXPECT_EQ(Read("here.dat"), RecordBytes(Entrant("Ann", "Lee", 12, -1)));

    Write("plain.csv", "Last,#\nLee,12\n");
    const auto plain = Run({"import", "--checked-in-only", "plain.csv", "plain.dat"});
    EXPECT_EQ(plain.status, 0) << plain.err;
    EXPECT_NE(plain.out.find("No Checkin column: every entrant is imported\n"), std::string::npos) << plain.out;
    EXPECT_EQ(Read("plain.dat"), RecordBytes(Entrant("", "Lee", 12, -1)));
}

TEST_F(ImportCommand, AddedClassesKeepTheClassFileValid) {
    Write("roster.dat", RecordBytes(Entrant("", "Old", 1, 2)));
    Write("e.csv", "Last,Modifier,Class\nA,,EVX\nB,NOV,CS\nC,,evx\nD,,Stock\n");
    const auto o = Run({"import", "--append", "--add-classes", "e.csv", "roster.dat"});
    ASSERT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(Read("Class.txt"), std::string(kClassFile) + "EVX\r\nNOVCS\r\n");
    const auto items = zemlok::ReadClassItems("Class.txt");
    EXPECT_EQ(items, (std::vector<std::string>{"Stock", "CS", "Street Touring", "EVX", "NOVCS"}));
    // The held entrant keeps its class; the new ones point at theirs.
    const std::string bytes = Read("roster.dat");
    std::vector<int> classes;
    for (std::size_t at = 0; at < bytes.size(); at += 88)
        classes.push_back(static_cast<std::int16_t>(static_cast<unsigned char>(bytes[at + 62]) |
                                                    static_cast<unsigned char>(bytes[at + 63]) << 8));
    EXPECT_EQ(classes, (std::vector<int>{2, 3, 4, 3, 0}));
}

TEST_F(ImportCommand, AddClassesMakesAMissingClassFile) {
    std::filesystem::remove(dir.file("Class.txt"));
    Write("e.csv", "Last,Class\nA,CS\n");
    EXPECT_EQ(Run({"import", "e.csv", "roster.dat"}).status, 1);  // "File not found" for the class file
    EXPECT_EQ(dir.names(), (std::vector<std::string>{"e.csv"}));
    const auto o = Run({"import", "--add-classes", "e.csv", "roster.dat"});
    EXPECT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(Read("Class.txt"), "CS\r\n");
}

// Every write, flush and rename of the import failing in turn: the class file and the data file
// each hold their old or their new content, whole, and a new data file never comes with the old
// class file.
TEST_F(ImportCommand, AFailureAtAnyStepLeavesBothFilesConsistent) {
    using platform::testing::Op;
    Write("e.csv", "Last,Class\nA,EVX\n");
    const std::string newClasses = std::string(kClassFile) + "EVX\r\n";
    const std::string newData = RecordBytes(Entrant("", "A", 0, 3));
    for (Op op : {Op::Write, Op::Flush, Op::Rename}) {
        for (int k = 1;; ++k) {
            Write("roster.dat", kHeld);
            Write("Class.txt", kClassFile);
            platform::testing::FailNth(op, k, ENOSPC);
            const auto o = Run({"import", "--replace", "--add-classes", "e.csv", "roster.dat"});
            const int calls = platform::testing::Count(op);
            platform::testing::ClearFaults();
            const std::string data = Read("roster.dat"), classes = Read("Class.txt");
            EXPECT_TRUE(data == kHeld || data == newData) << k;
            EXPECT_TRUE(classes == kClassFile || classes == newClasses) << k;
            EXPECT_FALSE(data == newData && classes == kClassFile) << k;
            EXPECT_EQ(dir.names(), (std::vector<std::string>{"Class.txt", "e.csv", "roster.dat"})) << k;
            if (calls < k) {  // this step is never reached: the import went through
                EXPECT_EQ(o.status, 0);
                EXPECT_EQ(data, newData);
                EXPECT_GT(k, 2) << "the class file and the data file each take a step of this kind";
                break;
            }
            EXPECT_EQ(o.status, 1) << k;
            EXPECT_NE(o.err.find("Disk full"), std::string::npos) << o.err;
            if (data == kHeld) {
                EXPECT_EQ(classes, kClassFile) << k;  // put back when the data file failed
            }
        }
    }
}

TEST_F(ImportCommand, RefusesToWriteOverTheCsvFile) {
    Write("e.csv", "Last\nLee\n");
    const auto o = Run({"import", "--replace", "e.csv", "e.csv"});
    EXPECT_EQ(o.status, 1);
    EXPECT_EQ(Read("e.csv"), "Last\nLee\n");
}

// Another process (a copy of zemlok, here lock_probe) has the data file in use: the import
// writes nothing, neither the data file nor the class file, and says why; a dry run only reads.
// Once the other lets it go, the import goes through.
TEST_F(ImportCommand, RefusesADataFileInUseElsewhere) {
    Write("roster.dat", kHeld);
    Write("e.csv", "Last,Class\nNew,EVX\n");
    lock_probe::Probe zemlok(dir.file("roster.dat"));
    ASSERT_EQ(zemlok.ask("lock"), "held");
    for (const char* mode : {"--append", "--replace"}) {
        const auto o = Run({"import", mode, "--add-classes", "e.csv", "roster.dat"});
        EXPECT_EQ(o.status, 1) << mode;
        EXPECT_EQ(o.err,
                  "zemlok-roster: roster.dat: the data file is in use by another program (it may be open in zemlok)\n"
                  "zemlok-roster: nothing was imported; roster.dat is unchanged.\n")
            << mode;
        EXPECT_EQ(Read("roster.dat"), kHeld) << mode;
        EXPECT_EQ(Read("Class.txt"), kClassFile) << mode;
        EXPECT_EQ(dir.names(), (std::vector<std::string>{"Class.txt", "e.csv", "roster.dat"})) << mode;
    }
    EXPECT_EQ(Run({"import", "--dry-run", "--append", "--add-classes", "e.csv", "roster.dat"}).status, 0);
    EXPECT_EQ(zemlok.ask("release"), "released");
    const auto o = Run({"import", "--append", "--add-classes", "e.csv", "roster.dat"});
    EXPECT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(Read("roster.dat"), kHeld + RecordBytes(Entrant("", "New", 0, 3)));
}

// A file system that keeps no locks (faked: the lock fails as it would there): the import
// writes as before, whoever else has the file open.
TEST_F(ImportCommand, WithoutLocksTheDataFileIsWrittenAsBefore) {
    Write("roster.dat", kHeld);
    Write("e.csv", "Last,#\nNew,3\n");
    lock_probe::Probe other(dir.file("roster.dat"));
    for (int err : {ENOLCK, EOPNOTSUPP}) {
        platform::testing::FailNth(platform::testing::Op::Lock, 1, err);
        const auto o = Run({"import", "--replace", "e.csv", "roster.dat"});
        platform::testing::ClearFaults();
        EXPECT_EQ(o.status, 0) << o.err;
        EXPECT_EQ(Read("roster.dat"), RecordBytes(Entrant("", "New", 3, -1)));
        EXPECT_EQ(other.ask("lock"), "held") << "the import kept a lock";
        EXPECT_EQ(other.ask("release"), "released");
        Write("roster.dat", kHeld);
    }
}

}  // namespace
