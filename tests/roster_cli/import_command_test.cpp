/*
 * Runs the import subcommand in process and checks its exit status, the lines it prints and, byte
 * for byte, the files it leaves in the scratch folder. Each test writes a small table, and a data
 * file where one must already exist, then compares the result with records built in memory. A
 * class in a table ends up as a position in Class.txt, counted from 0, or -1 for none, so the
 * expected records depend on the order of the fixture's three classes. Tests of locking hold the
 * data file from a second process.
 */
#include <cerrno>

#include "cli_fixture.h"
#include "entrants/class_table.h"
#include "platform/faulty_files.h"
#include "platform/tools/lock_probe_process.h"

namespace {

using cli_test::Entrant;
using cli_test::LastLine;
using cli_test::RecordBytes;
using ImportCommand = cli_test::RosterCommandLine;

// A data file is its records end to end with nothing before or between them, so the expected
// content after an append is this string plus the new records. The second entrant's car number, 2,
// is the one the duplicate test collides with.
const std::string kHeld = RecordBytes(Entrant("Held", "One", 1)) + RecordBytes(Entrant("Held", "Two", 2));

TEST_F(ImportCommand, WritesTheEntrantsAndEndsWithTheSummaryLine) {
    // The two rows cover both ways of writing a lap time: 1:15.5 is 60 + 15.5 = 75.5 seconds, and
    // 75 is already seconds. The class "cs" finds CS whatever the case of its letters, giving
    // position 1, while Bob's empty class gives -1 and no warning.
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

TEST_F(ImportCommand, AnExistingDataFileNeedsAppendOrReplace) {
    // The three runs share one data file, so their order matters: the refusal must leave kHeld
    // intact for the append, and the replace must then drop all three records the append left.
    Write("roster.dat", kHeld);
    Write("e.csv", "Last,#\nNew,3\n");
    const auto refused = Run({"import", "e.csv", "roster.dat"});
    EXPECT_EQ(refused.status, 1);
    EXPECT_NE(refused.err.find("already exists; give --append"), std::string::npos);
    EXPECT_EQ(Read("roster.dat"), kHeld);

    EXPECT_EQ(Run({"import", "--append", "e.csv", "roster.dat"}).status, 0);
    // The table has no first name and no class column; the record gets an empty first name and
    // class -1.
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

TEST_F(ImportCommand, DryRunWritesNothing) {
    Write("e.csv", "Last,Class\nLee,XS\n");
    const auto o = Run({"import", "--dry-run", "--add-classes", "e.csv", "roster.dat"});
    EXPECT_EQ(o.status, 0) << o.err;
    EXPECT_NE(o.out.find("new class \"XS\" for line 2\n"), std::string::npos);
    EXPECT_EQ(LastLine(o.out), "1 entrant would be imported, 0 warnings");
    EXPECT_NE(o.err.find("dry run: nothing was written."), std::string::npos);
    // Neither a new roster.dat nor any other file may appear, and Class.txt keeps its content
    // although --add-classes found XS to add.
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
    // Reading the class file back through the program's own reader shows that the added lines
    // parse as separate names, at positions 3 and 4.
    platform::MachineFiles files(dir.path());
    const auto items = zemlok::ReadClassItems(files, "Class.txt");
    EXPECT_EQ(items, (std::vector<std::string>{"Stock", "CS", "Street Touring", "EVX", "NOVCS"}));
    // The held entrant keeps its class; the new ones point at theirs.
    const std::string bytes = Read("roster.dat");
    std::vector<int> classes;
    // Each record is 88 bytes, with the class as a signed 16-bit number at offset 62, low byte
    // first. The bytes go through unsigned char so that a value of 128 or more does not
    // sign-extend into the other half.
    for (std::size_t at = 0; at < bytes.size(); at += 88)
        classes.push_back(static_cast<std::int16_t>(static_cast<unsigned char>(bytes[at + 62]) |
                                                    static_cast<unsigned char>(bytes[at + 63]) << 8));
    EXPECT_EQ(classes, (std::vector<int>{2, 3, 4, 3, 0}));
}

TEST_F(ImportCommand, AddClassesMakesAMissingClassFile) {
    std::filesystem::remove(dir.file("Class.txt"));
    Write("e.csv", "Last,Class\nA,CS\n");
    EXPECT_EQ(Run({"import", "e.csv", "roster.dat"}).status, 1);  // "File not found" for the class file
    // The failed run must not leave a data file behind either.
    EXPECT_EQ(dir.names(), (std::vector<std::string>{"e.csv"}));
    const auto o = Run({"import", "--add-classes", "e.csv", "roster.dat"});
    EXPECT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(Read("Class.txt"), "CS\r\n");
}

// Another process (a copy of zemlok, here lock_probe) has the data file in use: the import
// writes nothing, neither the data file nor the class file, and says why; a dry run only reads.
// Once the other lets it go, the import goes through.
TEST_F(ImportCommand, RefusesADataFileInUseElsewhere) {
    Write("roster.dat", kHeld);
    Write("e.csv", "Last,Class\nNew,EVX\n");
    lock_probe::Probe zemlok(dir.file("roster.dat"));
    ASSERT_EQ(zemlok.ask("lock"), "held");
    // Both modes would add EVX to the class file, so an unchanged Class.txt shows that the refusal
    // comes before either file is written. The folder listing shows that no temporary file stays
    // behind.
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
    // EVX follows the three existing classes, hence position 3; without a number column the car
    // number is 0.
    EXPECT_EQ(Read("roster.dat"), kHeld + RecordBytes(Entrant("", "New", 0, 3)));
}

// A file system that keeps no locks (faked: the lock fails as it would there): the import
// writes as before, whoever else has the file open.
TEST_F(ImportCommand, WithoutLocksTheDataFileIsWrittenAsBefore) {
    Write("roster.dat", kHeld);
    Write("e.csv", "Last,#\nNew,3\n");
    lock_probe::Probe other(dir.file("roster.dat"));
    for (int err : {ENOLCK, EOPNOTSUPP}) {
        // The fault is armed anew for each run, since Run makes a fresh file system every time;
        // the first lock attempt then fails with this error number.
        beforeRun = [err](testfiles::FaultyFiles& files) { files.failNth(testfiles::Op::Lock, 1, err); };
        const auto o = Run({"import", "--replace", "e.csv", "roster.dat"});
        beforeRun = nullptr;
        EXPECT_EQ(o.status, 0) << o.err;
        EXPECT_EQ(Read("roster.dat"), RecordBytes(Entrant("", "New", 3, -1)));
        // The probe can take the lock only if the import holds none. It must let go again before
        // the next round.
        EXPECT_EQ(other.ask("lock"), "held") << "the import kept a lock";
        EXPECT_EQ(other.ask("release"), "released");
        // Puts the held records back; otherwise the second round would find the expected record
        // already there and pass even if its import wrote nothing.
        Write("roster.dat", kHeld);
    }
}

}  // namespace
