// The files the window's jobs must leave as they are: no output replaces the class file or the
// data file, under whatever name (a link included), and the import never writes records into a
// class file that File/Open took as the data file; an output another program holds locked is
// refused and left; work files that killed runs left beside an output go with its next write.
#include <sys/file.h>
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>

#include "files/file_operations.h"
#include "sheets_scenario.h"

namespace {

using namespace sheets_scenario;
using testing_support::ReadFile;
using testing_support::WriteFile;

TEST(KeptFiles, AnOutputLinkedToTheClassFileOrTheDataFileIsNeverWritten) {
    struct Case {
        forms::ControlId<forms::Button> button;
        const char* output;  // the link the job would write
        const char* to;      // the file it points at
        const char* role;
    };
    const Case cases[] = {
        {sw::PrintClassescmd, "ROSTER-classes.pdf", "Class.txt", "class file"},
        {sw::Exportcmd, "ROSTER.csv", "Class.txt", "class file"},
        {sw::PrintAllcmd, "ROSTER-all.pdf", "ROSTER.DAT", "data file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.output);
        SheetsRun t;
        std::filesystem::create_symlink(c.to, t.file(c.output));
        t.startWith(Field());
        t.press(c.button);
        t.then([&] {
            // Refused before the question whether to replace a file that exists.
            EXPECT_FALSE(t.screenShows(zemlok::FileExistsQuestion));
            EXPECT_EQ(t.result(), SheetsRun::shown({t.file(c.output) + " is the " + c.role +
                                                    " itself.  Nothing was written."}));
            EXPECT_EQ(ReadFile(t.file("Class.txt")), testing_support::DefaultClasses);
            EXPECT_EQ(ReadFile(t.dataFile), RecordsBytes(Field()));
            EXPECT_TRUE(std::filesystem::is_symlink(t.file(c.output)));
        });
        t.run();
    }
}

// Class.txt opened with File/Open holds records now; the window's import would write more.
TEST(KeptFiles, TheImportRefusesAClassFileInUseAsTheDataFile) {
    SheetsRun t;
    t.dataFile = t.file("Class.txt");
    WriteFile(t.file("late.csv"), "First Name,Last Name,Number\r\nFay,Ng,21\r\n");
    t.startWith(Field());
    t.importFile(t.file("late.csv"));
    t.then([&] {
        EXPECT_TRUE(t.resultHolds(t.dataFile + " is the class file itself, not a data file.  Nothing was imported."))
            << t.resultText();
        EXPECT_EQ(ReadFile(t.dataFile), RecordsBytes(Field()));
        EXPECT_EQ(t.h.roster.RosterCount(), 5);
        EXPECT_EQ(t.mainRows().size(), 5u);
    });
    t.run();
}

// ROSTER.csv is a data file that another program has open (its lock taken here through a
// descriptor of its own, as a second process would): the export is refused after the question,
// with its message, and the file is left.
TEST(KeptFiles, AnOutputAnotherProgramHasLockedIsLeftAsItIs) {
    SheetsRun t;
    const std::string csv = t.file("ROSTER.csv");
    WriteFile(csv, "the other program's roster");
    const int other = ::open(csv.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);
    t.startWith(Field());
    t.press(sw::Exportcmd);
    t.answer(true);  // replace the file that exists: yes
    t.then([&] {
        EXPECT_TRUE(t.screenShows("Permission denied"));
        EXPECT_TRUE(t.resultHolds(csv + ": Permission denied")) << t.resultText();
        EXPECT_EQ(ReadFile(csv), "the other program's roster");
        t.h.backend.key(forms::KeyCode::Enter);
    });
    t.run();
    ::close(other);
    // Nothing of the refused write is left behind.
    for (const auto& entry : std::filesystem::directory_iterator(t.h.dir.path()))
        EXPECT_EQ(entry.path().filename().string().find(".zemlok-"), std::string::npos) << entry.path();
}

// A run killed before its rename leaves a work file beside the output; the next export and
// print clear those of their own file, and leave every other file.
TEST(KeptFiles, WorkFilesKilledRunsLeftBesideAnOutputGoWithItsNextWrite) {
    SheetsRun t;
    const std::string kept[] = {".ROSTER.DAT.zemlok-Ab12Cd", ".OTHER.csv.zemlok-Ab12Cd", "ROSTER.csv.zemlok-Ab12Cd"};
    for (const std::string& name : kept) WriteFile(t.file(name), "not the outputs' own");
    WriteFile(t.file(".ROSTER.csv.zemlok-a1B2c3"), "a killed export's");
    WriteFile(t.file(".ROSTER-groups.pdf.zemlok-Zz9yX8"), "a killed print's");
    t.startWith(Field());
    t.press(sw::Exportcmd);
    t.press(sw::PrintGroupscmd);
    t.then([&] {
        EXPECT_FALSE(std::filesystem::exists(t.file(".ROSTER.csv.zemlok-a1B2c3")));
        EXPECT_FALSE(std::filesystem::exists(t.file(".ROSTER-groups.pdf.zemlok-Zz9yX8")));
        for (const std::string& name : kept) EXPECT_TRUE(std::filesystem::exists(t.file(name))) << name;
        EXPECT_TRUE(ReadFile(t.file("ROSTER.csv")).starts_with("First Name,"));
    });
    t.run();
}

}  // namespace
