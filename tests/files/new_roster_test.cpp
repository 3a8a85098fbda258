// File/New through the dialog: the empty roster under a new name, the names refused, the
// question before an existing file goes, and the first add afterwards.
#include "file_scenario.h"

#include "files/file_operations.h"
#include "mainlist/main_list.h"
#include "screens/names.h"

namespace mw = zemlok::screens::main_window;
namespace fd = zemlok::screens::file_dialog;

namespace {

using namespace file_scenario;
using testing_support::ChooseNew;
using testing_support::ReadFile;
using testing_support::WriteDataFile;

// GoogleTest builds a new fixture object for each test, so no roster, folder or queued phase
// carries over from one test to the next.
class NewTest : public Scenario {};

// Nothing runs while the body is being read: then() and nameAndOK() only queue phases, and run()
// plays them in order. The lambdas may therefore capture by reference, as the test's locals
// outlive run().
TEST_F(NewTest, FromStartUpShowsTheWorkingMenusAndCreatesNoFile) {
    startEmpty();
    nameAndOK(ChooseNew, file("NEW.DAT"));
    then([&] {
        EXPECT_FALSE(tk().isShown(fd::Window));
        EXPECT_EQ(roster().DataFileName(), file("NEW.DAT"));
        EXPECT_EQ(tk().caption(mw::Window), "Filename is NEW.DAT");
        EXPECT_TRUE(workingMenusShown());
        EXPECT_FALSE(tk().control(mw::EditDispmnu).visible());
        EXPECT_FALSE(tk().control(mw::EditDelmnu).visible());
        // New only sets the name; the file first appears on disk when an entrant is written.
        EXPECT_FALSE(std::filesystem::exists(file("NEW.DAT")));
    });
    run();
}

TEST_F(NewTest, ClearsTheListAndTheNextAddBecomesRecordOne) {
    startWithDataFile("EVENT.DAT", {Ann, Bob, Cy});
    then([&] {
        // Selecting row 1 fills the detail panel. The check below proves that it held text, since
        // otherwise the empty labels expected after New would prove nothing.
        zemlok::MainList(tk(), state()).show({.row = 1, .detail = zemlok::DetailChange::Selected});
        EXPECT_NE(tk().control(mw::CarIDLbl).text(), "");
    });
    nameAndOK(ChooseNew, file("NEW.DAT"));
    then([&] {
        EXPECT_TRUE(rows().empty());
        // Nothing is selected in the new roster, so the panel shows nothing either.
        EXPECT_EQ(tk().control(mw::CarIDLbl).text(), "");
        EXPECT_EQ(tk().control(mw::EstLbl).text(), "");
        EXPECT_EQ(roster().RosterCount(), 0);
        // Records count from 1, so this slot held Ann before New. It must now equal a default
        // record, not merely lie beyond a count of 0.
        EXPECT_EQ(roster().Roster(1), zemlok::EntrantRecord{});
        EXPECT_FALSE(tk().control(mw::EditDispmnu).visible());
        testing_support::ChooseAdd(script());
        testing_support::TypeEntrant(script(), {.first = "Dee", .last = "Poe", .car = "21"});
        script().key(forms::KeyCode::Enter);
    });
    then([&] {
        const auto records = testing_support::ReadDataFile(file("NEW.DAT"));
        // ASSERT stops this phase on a wrong count, so records[0] is not read from an empty
        // vector.
        ASSERT_EQ(records.size(), 1u);
        EXPECT_EQ(records[0].IDCar, 21);
        EXPECT_EQ(roster().RosterCount(), 1);
        EXPECT_EQ(rows(), std::vector<std::string>{"Dee Poe"});
        // The old data file must keep its three records byte for byte: the add goes to the new
        // name alone.
        EXPECT_EQ(ReadFile(file("EVENT.DAT")), Encoded({Ann, Bob, Cy}));
    });
    run();
}

TEST_F(NewTest, ATextThatNamesNoSingleFileIsRefused) {
    // The path of "sub" has the same form as that of a new file; only the existing directory makes
    // it a name to refuse.
    std::filesystem::create_directory(file("sub"));
    startWithDataFile("EVENT.DAT", {Ann, Bob});
    std::string caption;
    // The caption is read in a phase because the program has not yet run when the body queues its
    // steps.
    then([&] { caption = tk().caption(mw::Window); });
    for (const std::string& bad : {file("sub"), file("sub") + "/", file("*.DAT"), file("R?.DAT"), std::string()}) {
        nameAndOK(ChooseNew, bad);
        // `bad` is copied because the loop variable is gone by the time run() plays the phase; the
        // other captures are still alive then.
        then([&, bad] {
            EXPECT_TRUE(screenShows(zemlok::BadFileNameMessage)) << bad;
            // Enter dismisses the message. The dialog is then closed too, so each round chooses
            // New afresh.
            script().key(forms::KeyCode::Enter);
        });
        then([&, bad] {
            EXPECT_FALSE(tk().isShown(fd::Window)) << bad;
            EXPECT_EQ(roster().DataFileName(), file("EVENT.DAT")) << bad;
            EXPECT_EQ(tk().caption(mw::Window), caption) << bad;
            EXPECT_EQ(rows(), (std::vector<std::string>{"Ann Lee", "Bob Ray"})) << bad;
            EXPECT_EQ(roster().RosterCount(), 2) << bad;
        });
    }
    // The sort is by byte value, which puts capitals before "sub". An accepted wildcard name would
    // show up here as an additional file once written.
    then([&] { EXPECT_EQ(folderNames(), (std::vector<std::string>{"Class.txt", "EVENT.DAT", "sub"})); });
    run();
}

TEST_F(NewTest, AnExistingFileAnsweredNoAbandonsNew) {
    // Two records here against one in use make the files differ in both length and content, so a
    // mix-up shows.
    WriteDataFile(file("OLD.DAT"), {Cy, Cy});
    startWithDataFile("EVENT.DAT", {Ann});
    nameAndOK(ChooseNew, file("OLD.DAT"));
    then([&] {
        EXPECT_TRUE(screenShows(zemlok::FileExistsQuestion));
        EXPECT_TRUE(screenShows(zemlok::FileAlertTitle));
    });
    answer(false);
    then([&] {
        EXPECT_EQ(ReadFile(file("OLD.DAT")), Encoded({Cy, Cy}));
        EXPECT_EQ(roster().DataFileName(), file("EVENT.DAT"));
        EXPECT_EQ(rows(), std::vector<std::string>{"Ann Lee"});
        EXPECT_EQ(roster().RosterCount(), 1);
    });
    run();
}

// The dialog of New starts with the path of the file in use, so Alt+F, N, Alt+O and an Enter
// typed on a reflex reach the question about that very file: No is its default, and the roster
// in use, on disk and on the screen, stays as it was.
TEST_F(NewTest, EnterOnTheOverwriteQuestionKeepsTheFileInUse) {
    WriteDataFile(file("EVENT.DAT"), {Ann, Bob});
    startEmpty();
    openFile("EVENT.DAT");
    // nameAndOK() would replace the text in the name box, so this test opens the dialog itself and
    // leaves the proposed path alone.
    then([&] { ChooseNew(script()); });
    then([&] {
        EXPECT_EQ(tk().control(fd::Text1).text(), file("EVENT.DAT"));
        script().alt('o');
    });
    then([&] {
        EXPECT_TRUE(screenShows(zemlok::FileExistsQuestion));
        script().key(forms::KeyCode::Enter);
    });
    then([&] {
        // The question must be gone, which shows that Enter answered it and did not merely leave
        // it waiting.
        EXPECT_FALSE(screenShows(zemlok::FileExistsQuestion));
        EXPECT_EQ(ReadFile(file("EVENT.DAT")), Encoded({Ann, Bob}));
        EXPECT_EQ(roster().DataFileName(), file("EVENT.DAT"));
        EXPECT_EQ(rows(), (std::vector<std::string>{"Ann Lee", "Bob Ray"}));
        EXPECT_EQ(roster().RosterCount(), 2);
    });
    run();
}

TEST_F(NewTest, AnExistingFileAnsweredYesGoesSoNoStaleRecordSurvives) {
    WriteDataFile(file("OLD.DAT"), {Cy, Cy});
    startWithDataFile("EVENT.DAT", {Ann});
    nameAndOK(ChooseNew, file("OLD.DAT"));
    answer(true);
    then([&] {
        // Yes removes the file at once, before any entrant is added.
        EXPECT_FALSE(std::filesystem::exists(file("OLD.DAT")));
        EXPECT_EQ(roster().DataFileName(), file("OLD.DAT"));
        EXPECT_TRUE(rows().empty());
        testing_support::ChooseAdd(script());
        testing_support::TypeEntrant(script(), {.last = "Poe"});
        script().key(forms::KeyCode::Enter);
    });
    // The old file held two records. Had it stayed, writing record one over it would leave the
    // second Cy behind and give a size of 2 instead of 1.
    then([&] { EXPECT_EQ(testing_support::ReadDataFile(file("OLD.DAT")).size(), 1u); });
    run();
}

}  // namespace
