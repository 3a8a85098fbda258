// Two copies of the program on one data file: the headless program and lock_probe, a second
// process that takes the same lock as another copy would. A file the other holds is neither
// opened, nor asked about, deleted or written over by New, Open or Save As ("Permission
// denied" ends the run, as every file error does); a file in use here refuses the other; and a
// file system without locks is used as before.
#include <cerrno>

#include "file_scenario.h"
#include "files/file_operations.h"
#include "platform/faulty_files.h"
#include "platform/tools/lock_probe_process.h"

namespace {

using namespace file_scenario;
using lock_probe::Probe;
using testing_support::ChooseNew;
using testing_support::ChooseSaveAs;
using testing_support::ReadFile;
using testing_support::WriteDataFile;

constexpr const char* Refused = "Permission denied";

class FileLocks : public Scenario {
protected:
    // Adds an entrant through the dialog: the data file's first or next write.
    void add(const std::string& last, const std::string& car) {
        then([this, last, car] {
            testing_support::ChooseAdd(script());
            testing_support::TypeEntrant(script(), {.first = "New", .last = last, .car = car});
            script().key(forms::KeyCode::Enter);
        });
    }
};

// The other copy has ROSTER.DAT in use, with a work file of a replacement under way beside it.
// Open stops before anything: no backup, the roster held here not emptied, the work file kept.
TEST_F(FileLocks, OpenOfAFileInUseElsewhereTouchesNothing) {
    WriteDataFile(file("ROSTER.DAT"), {Ann});
    WriteDataFile(file(".ROSTER.DAT.zemlok-a1B2c3"), {Ann, Bob});
    Probe other(file("ROSTER.DAT"));
    ASSERT_EQ(other.ask("lock"), "held");
    startWithDataFile("EVENT.DAT", {Bob, Cy});
    openFile("ROSTER.DAT");
    run(1);
    EXPECT_TRUE(screenShows(Refused));
    EXPECT_EQ(roster().RosterCount(), 2);
    EXPECT_EQ(roster().Roster(1), Bob);
    EXPECT_EQ(folderNames(), (std::vector<std::string>{".ROSTER.DAT.zemlok-a1B2c3", "Class.txt", "EVENT.DAT",
                                                       "ROSTER.DAT"}));
    EXPECT_EQ(ReadFile(file("ROSTER.DAT")), Encoded(Ann));
}

// While ROSTER.DAT is open here, every replacement (an add, a sort) keeps it locked, opening it
// again shares the lock, and opening another file lets it go.
TEST_F(FileLocks, AFileOpenHereRefusesTheOtherCopyUntilAnotherIsOpened) {
    WriteDataFile(file("ROSTER.DAT"), {Bob, Ann});
    WriteDataFile(file("OTHER.DAT"), {Cy});
    Probe other(file("ROSTER.DAT"));
    startEmpty();
    openFile("ROSTER.DAT");
    then([&] { EXPECT_EQ(other.ask("lock"), Refused) << "after Open"; });
    add("Zed", "30");
    then([&] {
        EXPECT_EQ(testing_support::ReadDataFile(file("ROSTER.DAT")).size(), 3u);
        EXPECT_EQ(other.ask("lock"), Refused) << "after the add";
        script().alt('s').type("n");
    });
    then([&] {
        EXPECT_EQ(rows(), (std::vector<std::string>{"Ann Lee", "Bob Ray", "New Zed"}));
        EXPECT_EQ(other.ask("lock"), Refused) << "after the sort";
    });
    openFile("ROSTER.DAT");
    answer(false);  // the backup of the first Open stays
    then([&] {
        EXPECT_EQ(roster().RosterCount(), 3);
        EXPECT_EQ(other.ask("lock"), Refused) << "after opening it again";
    });
    openFile("OTHER.DAT");
    then([&] {
        EXPECT_EQ(rows(), std::vector<std::string>{"Cy Fox"});
        EXPECT_EQ(other.ask("lock"), "held") << "after opening another file";
    });
    run();
}

// New on a file the other copy has in use asks nothing and deletes nothing.
TEST_F(FileLocks, NewOnAFileInUseElsewhereAsksNothingAndDeletesNothing) {
    WriteDataFile(file("OTHER.DAT"), {Cy});
    Probe other(file("OTHER.DAT"));
    ASSERT_EQ(other.ask("lock"), "held");
    startWithDataFile("EVENT.DAT", {Ann});
    nameAndOK(ChooseNew, file("OTHER.DAT"));
    run(1);
    EXPECT_TRUE(screenShows(Refused));
    EXPECT_FALSE(screenShows(zemlok::FileExistsQuestion));
    EXPECT_EQ(ReadFile(file("OTHER.DAT")), Encoded(Cy));
    EXPECT_EQ(roster().DataFileName(), file("EVENT.DAT"));
}

// New makes no file; its first write makes it locked. When the other copy has made the file
// first, that write is refused and the other's file stays as it made it.
TEST_F(FileLocks, NewLocksTheFileAtItsFirstWrite) {
    Probe other(file("NEW.DAT"));
    startEmpty();
    nameAndOK(ChooseNew, file("NEW.DAT"));
    add("Poe", "31");
    then([&] {
        EXPECT_EQ(testing_support::ReadDataFile(file("NEW.DAT")).size(), 1u);
        EXPECT_EQ(other.ask("lock"), Refused);
    });
    run();
}

TEST_F(FileLocks, NewsFirstWriteLeavesAFileTheOtherMadeFirst) {
    Probe other(file("NEW.DAT"));
    startEmpty();
    nameAndOK(ChooseNew, file("NEW.DAT"));
    then([&] {
        ASSERT_EQ(other.ask("lock"), "unlocked");  // nothing to lock yet
        ASSERT_EQ(other.ask("replace made by the other"), "done");
    });
    add("Poe", "31");
    run(1);
    EXPECT_TRUE(screenShows(Refused));
    EXPECT_EQ(ReadFile(file("NEW.DAT")), "made by the other");
    EXPECT_EQ(folderNames(), (std::vector<std::string>{"Class.txt", "NEW.DAT"}));
}

// Save As onto a file the other copy has in use asks nothing and writes nothing; the file in
// use here stays the data file.
TEST_F(FileLocks, SaveAsOntoAFileInUseElsewhereAsksNothingAndWritesNothing) {
    WriteDataFile(file("OTHER.DAT"), {Cy, Cy});
    Probe other(file("OTHER.DAT"));
    ASSERT_EQ(other.ask("lock"), "held");
    startWithDataFile("EVENT.DAT", {Ann, Bob});
    nameAndOK(ChooseSaveAs, file("OTHER.DAT"));
    run(1);
    EXPECT_TRUE(screenShows(Refused));
    EXPECT_FALSE(screenShows(zemlok::FileExistsQuestion));
    EXPECT_EQ(ReadFile(file("OTHER.DAT")), Encoded({Cy, Cy}));
    EXPECT_EQ(roster().DataFileName(), file("EVENT.DAT"));
}

// The lock goes with the data file to the name Save As gives it, new or answered Yes.
TEST_F(FileLocks, SaveAsMovesTheLockToTheSavedFile) {
    WriteDataFile(file("EVENT.DAT"), {Ann});
    WriteDataFile(file("OLD.DAT"), {Cy});
    Probe event(file("EVENT.DAT")), copy(file("COPY.DAT")), old(file("OLD.DAT"));
    startEmpty();
    openFile("EVENT.DAT");
    nameAndOK(ChooseSaveAs, file("COPY.DAT"));
    then([&] {
        EXPECT_EQ(ReadFile(file("COPY.DAT")), Encoded(Ann));
        EXPECT_EQ(copy.ask("lock"), Refused);
        EXPECT_EQ(event.ask("lock"), "held");
        EXPECT_EQ(event.ask("release"), "released");
    });
    nameAndOK(ChooseSaveAs, file("OLD.DAT"));
    answer(true);
    then([&] {
        EXPECT_EQ(ReadFile(file("OLD.DAT")), Encoded(Ann));
        EXPECT_EQ(old.ask("lock"), Refused);
        EXPECT_EQ(copy.ask("lock"), "held");
    });
    run();
}

// A file system that keeps no locks (faked: the first lock fails as it would there): Open and
// New work as before, and the files are written even while another process holds a lock of
// its own on them.
TEST_F(FileLocks, WithoutLocksOpenAndNewWorkAsBefore) {
    for (int err : {ENOLCK, EOPNOTSUPP}) {
        SCOPED_TRACE(err);
        AppHarness app;
        testing_support::PhasedScript steps(app.backend);
        WriteDataFile(app.dir.file("ROSTER.DAT"), {Bob, Ann});
        Probe other(app.dir.file("ROSTER.DAT")), made(app.dir.file("NEW.DAT"));
        testing_support::CloseAboutBox(app.backend);
        steps.then([&] {
                 app.files.failNth(testfiles::Op::Lock, 1, err);
                 testing_support::ChooseOpen(app.backend);
             })
            .then([&] {
                testing_support::ClickFile(app.backend, app.tk, "ROSTER.DAT");
                testing_support::ClickOK(app.backend);
            })
            .then([&] {
                EXPECT_EQ(app.roster.RosterCount(), 2);
                EXPECT_EQ(other.ask("lock"), "held");
                app.backend.alt('s').type("n");
            })
            .then([&] {
                EXPECT_EQ(testing_support::ReadDataFile(app.dir.file("ROSTER.DAT")),
                          (std::vector<zemlok::EntrantRecord>{Ann, Bob}));
                app.files.failNth(testfiles::Op::Lock, 1, err);
                testing_support::ChooseNew(app.backend);
                testing_support::ReplaceNameBoxText(app.backend, app.dir.file("NEW.DAT"));
                testing_support::ClickOK(app.backend);
            })
            .then([&] {
                testing_support::ChooseAdd(app.backend);
                testing_support::TypeEntrant(app.backend, {.first = "Dee", .last = "Poe", .car = "21"});
                app.backend.key(forms::KeyCode::Enter);
            })
            .then([&] {
                EXPECT_EQ(made.ask("lock"), "held");
                testing_support::ChooseAdd(app.backend);
                testing_support::TypeEntrant(app.backend, {.first = "Eve", .last = "Orr", .car = "22"});
                app.backend.key(forms::KeyCode::Enter);
            })
            .then([&] { EXPECT_EQ(testing_support::ReadDataFile(app.dir.file("NEW.DAT")).size(), 2u); });
        steps.start();
        app.runScript();
    }
}

}  // namespace
