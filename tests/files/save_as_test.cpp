// File/Save As through the dialog: the question before an existing file is replaced, the file
// written, and what becomes the data file.
#include "file_scenario.h"

#include "files/file_operations.h"
#include "screens/names.h"

namespace mw = zemlok::screens::main_window;
namespace fd = zemlok::screens::file_dialog;

namespace {

using namespace file_scenario;
using testing_support::ChooseSaveAs;
using testing_support::ReadFile;
using testing_support::ScreenShowsText;
using testing_support::WriteDataFile;
using testing_support::WriteFile;

// In the tests on this fixture the body only queues phases, and run() carries them out in order.
// Locals that the phases capture by reference, such as the saved caption, must therefore live
// until run() returns, and a check on the outcome of a step belongs in a phase after it.
class SaveAsTest : public Scenario {};

TEST_F(SaveAsTest, WritesTheRosterUnderTheNewNameAndMakesItTheDataFile) {
    startWithDataFile("EVENT.DAT", {Ann, Bob});
    // The dot is the ninth character, just within the nine that Open searches, so this name could
    // have a backup. That gives the check for ABCDEFGH.bak its meaning.
    nameAndOK(ChooseSaveAs, file("ABCDEFGH.TXT"));
    then([&] {
        EXPECT_FALSE(screenShows(zemlok::FileAlertTitle));
        EXPECT_FALSE(tk().isShown(fd::Window));
        EXPECT_EQ(ReadFile(file("ABCDEFGH.TXT")), Encoded({Ann, Bob}));
        // The old data file keeps its records: Save As writes a second file and does not move the
        // first.
        EXPECT_EQ(ReadFile(file("EVENT.DAT")), Encoded({Ann, Bob}));
        EXPECT_EQ(roster().DataFileName(), file("ABCDEFGH.TXT"));
        EXPECT_EQ(tk().caption(mw::Window), "Filename is ABCDEFGH.TXT");
        EXPECT_EQ(rows(), (std::vector<std::string>{"Ann Lee", "Bob Ray"}));
        EXPECT_EQ(roster().RosterCount(), 2);
        // No backup is made.
        EXPECT_FALSE(std::filesystem::exists(file("ABCDEFGH.bak")));
    });
    run();
}

TEST_F(SaveAsTest, TheSavedFileIsListedWhenTheDialogIsShownAgain) {
    startWithDataFile("EVENT.DAT", {Ann, Bob});
    nameAndOK(ChooseSaveAs, file("SAVED.DAT"));
    // SAVED.bak does not exist yet, so this open brings up no backup question and needs no answer
    // phase.
    openFile("SAVED.DAT");
    then([&] {
        EXPECT_EQ(roster().DataFileName(), file("SAVED.DAT"));
        EXPECT_EQ(tk().caption(mw::Window), "Filename is SAVED.DAT");
        EXPECT_EQ(rows(), (std::vector<std::string>{"Ann Lee", "Bob Ray"}));
    });
    run();
}

TEST_F(SaveAsTest, AnExistingFileAnsweredNoStaysByteForByte) {
    // Three records of 88 bytes and 4 more make 268 bytes, which is no whole number of records.
    // Reading the file and writing it back as records could not reproduce the tail.
    const std::string old = Encoded({Cy, Cy, Cy}) + "tail";
    WriteFile(file("OTHER.DAT"), old);
    startWithDataFile("EVENT.DAT", {Ann, Bob});
    std::string caption;
    then([&] { caption = tk().caption(mw::Window); });
    nameAndOK(ChooseSaveAs, file("OTHER.DAT"));
    then([&] {
        EXPECT_TRUE(screenShows(zemlok::FileExistsQuestion));
        EXPECT_TRUE(screenShows(zemlok::FileAlertTitle));
    });
    answer(false);
    then([&] {
        EXPECT_FALSE(tk().isShown(fd::Window));
        EXPECT_EQ(ReadFile(file("OTHER.DAT")), old);
        EXPECT_EQ(roster().DataFileName(), file("EVENT.DAT"));
        EXPECT_EQ(tk().caption(mw::Window), caption);
        // Later writes still go to the file that was current.
        roster().WriteRosterRecord(1);
        // Record 1 of the roster is Ann. Had OTHER.DAT become the data file, its first record
        // would have changed from Cy to Ann.
        EXPECT_EQ(ReadFile(file("OTHER.DAT")), old);
    });
    run();
}

TEST_F(SaveAsTest, AnExistingFileAnsweredYesIsReplacedByExactlyTheRoster) {
    // The old file is longer than the new one, 352 bytes against 176. Writing over it without
    // cutting it off would leave two records of Cy behind Ann and Bob.
    WriteDataFile(file("OTHER.DAT"), {Cy, Cy, Cy, Cy});
    startWithDataFile("EVENT.DAT", {Ann, Bob});
    nameAndOK(ChooseSaveAs, file("OTHER.DAT"));
    answer(true);
    then([&] {
        EXPECT_EQ(ReadFile(file("OTHER.DAT")), Encoded({Ann, Bob}));
        EXPECT_EQ(roster().DataFileName(), file("OTHER.DAT"));
        EXPECT_EQ(tk().caption(mw::Window), "Filename is OTHER.DAT");
    });
    run();
}

// No is the default of the question, as for New: an Enter typed ahead replaces nothing.
TEST_F(SaveAsTest, EnterOnTheOverwriteQuestionTakesItsDefaultNo) {
    WriteDataFile(file("OTHER.DAT"), {Cy});
    startWithDataFile("EVENT.DAT", {Ann, Bob});
    std::string caption;
    then([&] { caption = tk().caption(mw::Window); });
    nameAndOK(ChooseSaveAs, file("OTHER.DAT"));
    then([&] {
        EXPECT_TRUE(screenShows(zemlok::FileExistsQuestion));
        // A bare Enter, not answer(false), because the test is about which button has the focus
        // when the question appears.
        script().key(forms::KeyCode::Enter);
    });
    then([&] {
        EXPECT_FALSE(screenShows(zemlok::FileExistsQuestion));
        EXPECT_EQ(ReadFile(file("OTHER.DAT")), Encoded(Cy));
        EXPECT_EQ(roster().DataFileName(), file("EVENT.DAT"));
        EXPECT_EQ(tk().caption(mw::Window), caption);
    });
    run();
}

// The class file is never written over with records, under whatever name it is given: its own,
// another path to it, a symbolic or a hard link. Save As says so, asks nothing and changes
// nothing: the class file, the data file, the roster and the caption stay, later edits go to the
// file in use, and the program goes on.
TEST(SaveAsClassFile, IsRefusedUnderAnyNameOrLink) {
    // The last entry is empty because the full path is known only once the loop has made its
    // AppHarness, each with a folder of its own.
    const std::vector<std::string> names = {"Class.txt", "./Class.txt", "sub/../Class.txt", "classes.lnk",
                                            "hard.txt", ""};
    for (const std::string& name : names) {
        AppHarness app;
        const std::string target = name.empty() ? app.dir.file("Class.txt") : name;  // "": its full path
        SCOPED_TRACE(target);
        // The system resolves "sub/.." only if sub exists; without the folder that name would lead
        // nowhere instead of to the class file.
        std::filesystem::create_directory(app.dir.file("sub"));
        std::filesystem::create_symlink("Class.txt", app.dir.file("classes.lnk"));
        // A hard link is a second name for the same file, with nothing in its path to resolve.
        // Comparing paths cannot recognise it; the identity of the file itself has to be compared.
        std::filesystem::create_hard_link(app.dir.file("Class.txt"), app.dir.file("hard.txt"));
        const std::string classes = ReadFile(app.dir.file("Class.txt"));
        testing_support::PhasedScript steps(app.backend);
        testing_support::StartWithDataFile(app.backend, app.tk, app.state, app.dir.file("EVENT.DAT"), {Ann, Bob});
        std::string caption;
        steps.then([&] {
                caption = app.tk.caption(mw::Window);
                testing_support::ChooseSaveAs(app.backend);
                testing_support::ReplaceNameBoxText(app.backend, target);
                testing_support::ClickOK(app.backend);
            })
            .then([&] {
                // The message repeats the name as it was entered, for example "sub/../Class.txt",
                // not the path it resolves to.
                EXPECT_TRUE(ScreenShowsText(app.screen(), target + " is the class file itself.  Nothing was written."));
                // Every one of these targets exists, so the refusal has to come before the
                // overwrite question.
                EXPECT_FALSE(ScreenShowsText(app.screen(), zemlok::FileExistsQuestion));
                app.backend.key(forms::KeyCode::Enter);
            })
            .then([&] {
                EXPECT_EQ(ReadFile(app.dir.file("Class.txt")), classes);
                // A save that renames a new file over its target would replace the link itself and
                // leave Class.txt unchanged, so comparing the class file's bytes is not enough.
                // The same holds for hard.txt below.
                EXPECT_TRUE(std::filesystem::is_symlink(app.dir.file("classes.lnk")));
                EXPECT_EQ(ReadFile(app.dir.file("hard.txt")), classes);
                EXPECT_EQ(ReadFile(app.dir.file("EVENT.DAT")), Encoded({Ann, Bob}));
                EXPECT_EQ(app.roster.DataFileName(), app.dir.file("EVENT.DAT"));
                EXPECT_EQ(app.roster.RosterCount(), 2);
                EXPECT_EQ(app.tk.caption(mw::Window), caption);
                EXPECT_FALSE(app.tk.isShown(fd::Window));
                app.roster.WriteRosterRecord(1);
                EXPECT_EQ(ReadFile(app.dir.file("Class.txt")), classes);
            });
        steps.start();
        app.runScript();
    }
}

// The target is also the file the roster was loaded from, so the replacement must not depend on
// reading records back from it once it has been emptied or removed. The folder listing shows that
// no work file or backup stays behind either.
TEST_F(SaveAsTest, OntoTheCurrentFileItselfKeepsEveryEntrant) {
    startWithDataFile("EVENT.DAT", {Ann, Bob, Cy});
    nameAndOK(ChooseSaveAs, file("EVENT.DAT"));
    answer(true);
    then([&] {
        EXPECT_EQ(ReadFile(file("EVENT.DAT")), Encoded({Ann, Bob, Cy}));
        EXPECT_EQ(roster().DataFileName(), file("EVENT.DAT"));
        EXPECT_EQ(folderNames(), (std::vector<std::string>{"Class.txt", "EVENT.DAT"}));
    });
    run();
}

TEST_F(SaveAsTest, AnEmptyRosterLeavesAnEmptyFile) {
    startWithDataFile("EVENT.DAT", {});
    nameAndOK(ChooseSaveAs, file("EMPTY.DAT"));
    then([&] {
        // An assertion that stops here, since file_size throws when the file is missing.
        ASSERT_TRUE(std::filesystem::is_regular_file(file("EMPTY.DAT")));
        EXPECT_EQ(std::filesystem::file_size(file("EMPTY.DAT")), 0u);
        EXPECT_EQ(roster().DataFileName(), file("EMPTY.DAT"));
    });
    run();
}

TEST_F(SaveAsTest, ADirectoryAsTargetRemovesNothingAndEndsTheProgram) {
    startWithDataFile("EVENT.DAT", {Ann});
    // With no file selected the box shows the directory with its trailing "/".
    then([&] { ChooseSaveAs(script()); });
    then([&] {
        EXPECT_EQ(tk().control(fd::Text1).text(), folder() + "/");
        testing_support::ClickOK(script());
    });
    // The checks stand after run, not in a phase, because the program ends on this OK and a
    // further phase would not get its turn.
    run(1);
    EXPECT_EQ(folderNames(), (std::vector<std::string>{"Class.txt", "EVENT.DAT"}));
    EXPECT_EQ(ReadFile(file("EVENT.DAT")), Encoded(Ann));
}

TEST_F(SaveAsTest, AWildcardTargetIsRefusedBeforeAnythingIsTouched) {
    WriteDataFile(file("A.DAT"), {Cy});
    startWithDataFile("EVENT.DAT", {Ann});
    // Taken as a pattern, this name would match both A.DAT and EVENT.DAT. The listing below shows
    // that neither was removed and that no file literally called "*.DAT" was made.
    nameAndOK(ChooseSaveAs, file("*.DAT"));
    run(1);
    EXPECT_EQ(folderNames(), (std::vector<std::string>{"A.DAT", "Class.txt", "EVENT.DAT"}));
    EXPECT_EQ(ReadFile(file("A.DAT")), Encoded(Cy));
}

}  // namespace
