// The class view on the running program: opened by F2 once a data file is in use, its class
// list, Re-sort and its work file, the listing in both orders, the stale warning, and that it
// changes nothing of the roster, the data file or the main window.
#include <gtest/gtest.h>

#include <filesystem>

#include "entrants/roster.h"
#include "screens/names.h"
#include "screens/screen_expect.h"
#include "screens/windows.h"
#include "entrants/work_files.h"
#include "secondary/class_view.h"
#include "support/app_harness.h"
#include "support/entrant_dialog_driver.h"
#include "support/file_dialog_driver.h"

namespace mw = zemlok::screens::main_window;
namespace sv = zemlok::screens::sorted_view;
namespace ed = zemlok::screens::entrant_dialog;

namespace {

using forms::CellScreen;
using forms::KeyCode;
using screen_expect::BgAt;
using screen_expect::FgAt;
using screen_expect::TextAt;
using testing_support::AppHarness;
using testing_support::MakeEntrant;
using Rows = std::vector<std::string>;

// Screen cells from the view's layout: inner area from row 5, column 26.
constexpr int ClassRow0 = 8, ClassCol = 29;       // List1 row 0
// Further rows are reached by offset, so NameRow0 + 3 is the fourth name. Clicks and cell checks
// both use these constants, so a change to the view's layout has to be carried into them.
constexpr int NameRow0 = 8, NameCol = 47;         // NameList row 0
constexpr int WarningRow = 16, WarningCol = 46;   // NameListlbl

// name, class (Stock 0, Modified 1, Open 2), group, estimated lap
std::vector<zemlok::EntrantRecord> Field() {
    // The stored order (Ann, Bob, Cy, Di, Ed) matches neither listing: by class Bob comes first,
    // by group Di does. A view that merely copied the roster would therefore fail.
    return {
        MakeEntrant("Ann", "Lee", 11, 1, 2, 80),  MakeEntrant("Bob", "Adams", 12, 0, 1, 90),
        MakeEntrant("Cy", "Moss", 13, 1, 1, 70),  MakeEntrant("Di", "Baker", 14, 2, 0, 60),
        MakeEntrant("Ed", "Lee", 15, 1, 0, 75),
    };
}

using testing_support::RowsOf;

// Members are built in the order written, so h must stay above dataFile, whose path comes from the
// harness's directory. Each test gets a fresh fixture, so no listing, chosen class or changed
// roster passes from one to the next.
struct ClassView : ::testing::Test {
    AppHarness h;
    std::string dataFile = h.dir.file("event.dat");
    // Called before a test adds its own keys, so that the five entrants are in use by the time F2
    // is handled; without a data file F2 does not open the view.
    void startWithField() { testing_support::StartWithDataFile(h.backend, h.tk, h.state, dataFile, Field()); }
    // Reads the rows of the list control, not the cells drawn; where drawing matters the tests
    // compare screen cells as well.
    Rows listed() { return RowsOf(h.tk, sv::NameList); }
    bool warningShown() { return h.tk.control(sv::NameListlbl).visible(); }
};

// The same key is sent before and after a data file is put in use. UseDataFile has to sit inside
// then(): called directly it would run while the script is still being built, before the first F2.
TEST_F(ClassView, F2OpensItOnlyOnceADataFileIsInUse) {
    h.backend.key(KeyCode::Enter)
        .key(KeyCode::F2)
        .then([&] {
            EXPECT_EQ(h.tk.activeWindow(), mw::Window);
            // A refused F2 must not even load the window, which asks more than that it stays
            // hidden.
            EXPECT_FALSE(h.tk.isLoaded(sv::Window));
        })
        .then([&] { testing_support::UseDataFile(h.tk, h.state, dataFile, Field()); })
        .key(KeyCode::F2)
        .then([&] {
            EXPECT_EQ(h.tk.activeWindow(), sv::Window);
            EXPECT_EQ(h.tk.focusedControl(), sv::List1.name);
        });
    h.runScript();
}

// Spaces around a name and the quotes around one with a comma are dropped, but a blank line stays
// as an empty class. Dropping it would move Open from index 4 to 3, and entrants refer to their
// class by number.
TEST_F(ClassView, ListsTheClassesInFileOrderLikeTheEntrantDialog) {
    // The class text is given when the harness is built, so the fixture's h, made without it,
    // cannot serve here.
    AppHarness custom("Stock\r\n  Street Touring  \r\n\"Mod, Open\"\r\n\r\nOpen");
    testing_support::StartWithDataFile(custom.backend, custom.tk, custom.state, custom.dir.file("e.dat"), Field());
    // Set inside the check and tested after the run, so a script that never gets that far fails
    // instead of passing with nothing compared.
    bool checked = false;
    custom.backend.key(KeyCode::F2).check([&](const CellScreen& s) {
        checked = true;
        Rows classes = RowsOf(custom.tk, sv::List1);
        EXPECT_EQ(classes, (Rows{"Stock", "Street Touring", "Mod, Open", "", "Open"}));
        // A class is picked by its row in the entrant dialog, so the two lists must agree row by
        // row for a row to mean the same class in both.
        EXPECT_EQ(classes, RowsOf(custom.tk, ed::List1));
        // The whole window as defined, with its class list filled and the warning not drawn.
        CellScreen expected = s;
        // The expected screen begins as a copy of the actual one, so only cells that PaintWindow
        // sets can differ.
        screen_expect::PaintWindow(expected, zemlok::screens::SortedView(),
                                   {.focus = sv::List1.name, .rows = {{sv::List1.name, classes}}});
        EXPECT_TRUE(screen_expect::SameWindow(s, expected, zemlok::screens::SortedView()));
    });
    custom.runScript();
    EXPECT_TRUE(checked);
}

// The view lists the classes the program read at start-up, which the entrants' class numbers
// point into: a class file changed or removed since is not read again.
TEST(ClassViewClasses, AreTheClassesReadAtStartUpWhateverTheClassFileHoldsSince) {
    const struct {
        const char* what;
        bool removed;
    } cases[] = {{"changed", false}, {"removed", true}};
    // Each case runs a program of its own, because the class file is altered on disk and must be
    // whole again for the next.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        AppHarness run;
        testing_support::StartWithDataFile(run.backend, run.tk, run.state, run.dir.file("e.dat"), Field());
        // The file is changed by a script step, after the program has started and before F2 opens
        // the view; that is what tells a read at start-up from a read on opening.
        run.backend.then([&] {
            if (c.removed) std::filesystem::remove(run.dir.file("Class.txt"));
            else testing_support::WriteFile(run.dir.file("Class.txt"), "Novice\r\nPro\r\n");
        });
        run.backend.key(KeyCode::F2).then([&] {
            EXPECT_EQ(run.tk.activeWindow(), sv::Window);
            // Reading the changed file again would give two rows, Novice and Pro, instead of these
            // three.
            EXPECT_EQ(RowsOf(run.tk, sv::List1), (Rows{"Stock", "Modified", "Open"}));
        });
        run.runScript();
    }
}

// Three presses of Re-sort meet the work file missing, empty and holding 88 bytes. The first
// creates it and the others leave its contents alone; opening the view by itself creates nothing.
TEST_F(ClassView, ResortCreatesAnEmptyWorkFileAndLeavesItUnchanged) {
    namespace fs = std::filesystem;
    const std::string work = h.dir.file(zemlok::ClassViewWorkFile);
    const std::string held(88, 'x');
    startWithField();
    h.backend.key(KeyCode::F2)
        .then([&] { EXPECT_FALSE(fs::exists(work)); })
        .alt(U'r')
        .then([&] {
            // This must be an ASSERT: file_size throws for a missing file, and the ASSERT leaves
            // the step before that call.
            ASSERT_TRUE(fs::exists(work));
            EXPECT_EQ(fs::file_size(work), 0u);
        })
        .alt(U'r')
        .then([&] {
            EXPECT_EQ(fs::file_size(work), 0u);
            testing_support::WriteFile(work, held);
        })
        .alt(U'r')
        .then([&] { EXPECT_EQ(testing_support::ReadFile(work), held); });
    h.runScript();
}

// Choosing a class waits for Re-sort, while choosing an order lists again at once. The last steps
// combine the two: Stock is clicked without Re-sort, and the change to group order alone brings
// the listing to Bob, so it also takes up the newly chosen class.
TEST_F(ClassView, ListsOneClassOrAllInEitherOrder) {
    // Class 0 gives Bob, class 1 gives Ann, Ed and Cy by last name (Lee, Lee, Moss), and class 2
    // gives Di.
    const Rows allByClass = {"Bob Adams", "Ann Lee", "Ed Lee", "Cy Moss", "Di Baker"};
    // Groups run 0, 1, 2, and within a group the shorter estimated lap comes first: Di 60 before
    // Ed 75, Cy 70 before Bob 90, then Ann. By name Bob Adams would stand before Cy Moss.
    const Rows allByGroup = {"Di Baker", "Ed Lee", "Cy Moss", "Bob Adams", "Ann Lee"};
    const Rows modifiedByClass = {"Ann Lee", "Ed Lee", "Cy Moss"};
    // The three Modified entrants are in groups 0, 1 and 2, so the group number alone settles this
    // order.
    const Rows modifiedByGroup = {"Ed Lee", "Cy Moss", "Ann Lee"};
    startWithField();
    h.backend.key(KeyCode::F2)
        .then([&] { EXPECT_TRUE(listed().empty()); })
        .alt(U'r')  // no class chosen: every entrant
        .then([&] { EXPECT_EQ(listed(), allByClass); })
        .alt(U's')
        .type("g")  // Sort by Group: re-listed at once
        .then([&] { EXPECT_EQ(listed(), allByGroup); })
        .click(ClassRow0 + 1, ClassCol)  // Modified: nothing until Re-sort
        .then([&] { EXPECT_EQ(listed(), allByGroup); })
        .alt(U'r')
        .then([&] { EXPECT_EQ(listed(), modifiedByGroup); })
        .alt(U's')
        .type("c")
        .check([&](const CellScreen& s) {
            EXPECT_EQ(listed(), modifiedByClass);
            for (int i = 0; i < 3; ++i) {
                const std::string& row = modifiedByClass[static_cast<std::size_t>(i)];
                EXPECT_EQ(TextAt(s, NameRow0 + i, NameCol, static_cast<int>(row.size())), row);
            }
            // The listing of all five entrants once had a name in this row, so blank cells show
            // that a shorter listing clears what the longer one drew.
            EXPECT_EQ(TextAt(s, NameRow0 + 3, NameCol, 27), std::string(27, ' '));
        })
        .click(ClassRow0 + 2, ClassCol)  // Open
        .alt(U'r')
        .then([&] { EXPECT_EQ(listed(), Rows{"Di Baker"}); })
        .click(ClassRow0, ClassCol)  // Stock
        .alt(U's')
        .type("g")
        .then([&] { EXPECT_EQ(listed(), Rows{"Bob Adams"}); });
    h.runScript();
}

// The view is opened three times: to make a listing, to see that closing and reopening alone
// raises no warning, and after an added entrant, when it must. The listing has to exist first, as
// there is nothing to become stale before a Re-sort.
TEST_F(ClassView, StaleWarningAfterAnAddUntilResort) {
    startWithField();
    h.backend.key(KeyCode::F2)
        .alt(U'r')
        .then([&] { EXPECT_FALSE(warningShown()); })
        .alt(U'c')  // Close
        .then([&] { EXPECT_EQ(h.tk.activeWindow(), mw::Window); })
        .key(KeyCode::F2)
        .then([&] { EXPECT_FALSE(warningShown()) << "nothing changed"; })
        .alt(U'c');
    // The helpers add their input to the same backend script, so these statements must stay
    // between the Close above and the Enter below.
    testing_support::ChooseAdd(h.backend);
    testing_support::TypeEntrant(h.backend, {.first = "Fay", .last = "Adams", .classRow = 0, .car = "16"});
    h.backend.key(KeyCode::Enter)
        .then([&] { ASSERT_EQ(h.roster.RosterCount(), 6); })
        .key(KeyCode::F2)
        .check([&](const CellScreen& s) {
            EXPECT_TRUE(warningShown());
            EXPECT_EQ(TextAt(s, WarningRow, WarningCol, 29), "    Data Invalid, Re-sort    ");
            // The colour strings hold one character per cell, so 29 equal ones show that the label
            // is coloured evenly over its whole width, the padding spaces included.
            EXPECT_EQ(BgAt(s, WarningRow, WarningCol, 29), std::string(29, 'c'));
            EXPECT_EQ(FgAt(s, WarningRow, WarningCol, 29), std::string(29, 'e'));
            // The old listing stays until Re-sort.
            EXPECT_EQ(listed().size(), 5u);
        })
        .alt(U'r')
        .check([&](const CellScreen& s) {
            EXPECT_FALSE(warningShown());
            // Fay is in class 0 with Bob and shares his last name, so she comes second, ahead of
            // the whole of class 1.
            EXPECT_EQ(listed(), (Rows{"Bob Adams", "Fay Adams", "Ann Lee", "Ed Lee", "Cy Moss", "Di Baker"}));
            // The warning's row is the window's grey again.
            EXPECT_EQ(BgAt(s, WarningRow, WarningCol, 29), std::string(29, '7'));
        });
    h.runScript();
}

// Every kind of change to the roster makes the listing stale, each on a program of its own.
TEST(ClassViewStale, EveryChangeOfTheRosterShowsTheWarning) {
    using testing_support::PhasedScript;
    // One way to change the roster. run only adds steps; they are carried out later, after the
    // listing has been made and before the view is opened again.
    struct Change {
        const char* what;
        std::function<void(AppHarness&, PhasedScript&)> run;
    };
    // Builds the change for a menu command given by keys alone. The inner step runs after this
    // call has returned, so it copies the menu letter and the text pointers, and holds a reference
    // only to the program, which outlives the script.
    const auto keys = [](char menu, const char* item, const char* then = "") {
        return [=](AppHarness& app, PhasedScript& steps) {
            steps.then([&app, menu, item, then] { app.backend.alt(static_cast<char32_t>(menu)).type(item).type(then); });
        };
    };
    const std::vector<Change> changes = {
        {"edit", [](AppHarness& app, PhasedScript& steps) {
             // The dialog is confirmed with Enter and nothing typed, so an accepted edit counts as
             // a change even if no field was altered.
             steps.then([&app] {
                 testing_support::SelectRow(app.backend, app.tk, app.state, 1);
                 testing_support::ChooseEdit(app.backend);
                 app.backend.key(KeyCode::Enter);
             });
         }},
        {"delete", [](AppHarness& app, PhasedScript& steps) {
             steps.then([&app] {
                 testing_support::SelectRow(app.backend, app.tk, app.state, 1);
                 testing_support::ChooseDelete(app.backend);
             });
         }},
        {"sort", keys('s', "n")},
        {"grouping keeping the groups", keys('g', "d", "n")},
        {"clearing groups", keys('g', "c")},
        {"New", [](AppHarness& app, PhasedScript& steps) {
             steps.then([&app] {
                 testing_support::ChooseNew(app.backend);
                 testing_support::ReplaceNameBoxText(app.backend, app.dir.file("other.dat"));
                 testing_support::ClickOK(app.backend);
             });
         }},
        {"Open", [](AppHarness& app, PhasedScript& steps) {
             // Opening takes two steps, because a row can be clicked in the file dialog only once
             // the first step's input has brought that dialog up. The file is the one already in
             // use, and opening it again must still warn.
             steps.then([&app] { testing_support::ChooseOpen(app.backend); })
                 .then([&app] {
                     testing_support::ClickFile(app.backend, app.tk, "event.dat");
                     testing_support::ClickOK(app.backend);
                 });
         }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        AppHarness app;
        PhasedScript steps(app.backend);
        testing_support::CloseAboutBox(app.backend);
        // Both start at the failing value, so a script that stops early cannot pass.
        bool warned = false, hidden = false;
        // The starting point for every change: a fresh listing, the view closed and no warning.
        // Without it a warning seen later could not be put down to the change.
        steps.then([&] { testing_support::UseDataFile(app.tk, app.state, app.dir.file("event.dat"), Field()); })
            .then([&] { app.backend.key(KeyCode::F2).alt(U'r').alt(U'c'); })
            .then([&] { ASSERT_FALSE(app.tk.control(sv::NameListlbl).visible()); });
        change.run(app, steps);
        steps.then([&] { app.backend.key(KeyCode::F2); })
            .then([&] {
                EXPECT_EQ(app.tk.activeWindow(), sv::Window);
                // The flag is read before Re-sort is queued, and the result of Re-sort is read in
                // the next step, once that key has been handled.
                warned = app.tk.control(sv::NameListlbl).visible();
                app.backend.alt(U'r');
            })
            .then([&] { hidden = !app.tk.control(sv::NameListlbl).visible(); });
        steps.start();
        app.runScript();
        EXPECT_TRUE(warned) << "no warning after the " << change.what;
        EXPECT_TRUE(hidden) << "Re-sort left the warning";
    }
}

// Save As writes the same entrants to another file: the listing still matches them, so no
// warning, whether the name was new or an old file was overwritten. A change after it still warns.
TEST(ClassViewStale, SaveAsChangesNoEntrantAndLeavesTheListingCurrent) {
    using testing_support::PhasedScript;
    for (bool overwrite : {false, true}) {
        SCOPED_TRACE(overwrite ? "over an existing file" : "under a new name");
        AppHarness app;
        PhasedScript steps(app.backend);
        const std::string target = app.dir.file("copy.dat");
        if (overwrite) testing_support::WriteFile(target, "old");
        testing_support::CloseAboutBox(app.backend);
        // Each flag starts opposite to the value expected below, so a step that is never reached
        // makes the test fail.
        bool warnedAfterSave = true, warnedAfterAdd = false;
        steps.then([&] { testing_support::UseDataFile(app.tk, app.state, app.dir.file("event.dat"), Field()); })
            .then([&] { app.backend.key(KeyCode::F2).alt(U'r').alt(U'c'); })
            .then([&] {
                testing_support::ChooseSaveAs(app.backend);
                testing_support::ReplaceNameBoxText(app.backend, target);
                testing_support::ClickOK(app.backend);
                // Answers the question about replacing the file, which comes up only if the target
                // already exists.
                if (overwrite) app.backend.type("y");
            })
            .then([&] {
                // These prove that the save took place, with the program now on the new file and
                // all five entrants in it; otherwise a missing warning would mean nothing. A
                // failed ASSERT also leaves the step before F2 is queued.
                ASSERT_EQ(app.roster.DataFileName(), target);
                ASSERT_EQ(testing_support::ReadDataFile(target).size(), Field().size());
                app.backend.key(KeyCode::F2);
            })
            .then([&] {
                EXPECT_EQ(app.tk.activeWindow(), sv::Window);
                warnedAfterSave = app.tk.control(sv::NameListlbl).visible();
                app.backend.alt(U'c');
                testing_support::ChooseAdd(app.backend);
                testing_support::TypeEntrant(app.backend, {.last = "Fox", .car = "16"});
                app.backend.key(KeyCode::Enter).key(KeyCode::F2);
            })
            .then([&] { warnedAfterAdd = app.tk.control(sv::NameListlbl).visible(); });
        steps.start();
        app.runScript();
        EXPECT_FALSE(warnedAfterSave) << "Save As made the listing look stale";
        EXPECT_TRUE(warnedAfterAdd) << "no warning after an add that followed Save As";
    }
}

TEST_F(ClassView, PrintAndTheLabelsDoNothing) {
    startWithField();
    // Filled by the first check and compared in the second, so it has to live outside both lambdas
    // until runScript returns.
    CellScreen before;
    h.backend.key(KeyCode::F2)
        .alt(U'r')
        .check([&](const CellScreen& s) { before = s; })
        .alt(U'p')  // a menu without items
        .key(KeyCode::Enter)
        .click(6, 30)  // Label1
        .click(6, 52)  // Label2
        .click(WarningRow, WarningCol + 5)  // where the hidden warning would be
        .check([&](const CellScreen& s) {
            EXPECT_TRUE(screen_expect::SameScreen(s, before));
            EXPECT_EQ(h.tk.activeWindow(), sv::Window);
            EXPECT_FALSE(warningShown());
        });
    h.runScript();
}

TEST_F(ClassView, CloseReturnsToTheMainWindowUnchanged) {
    startWithField();
    CellScreen mainBefore;
    std::string fileBefore;
    // The whole roster array is copied, slots beyond the five entrants included, so a stray write
    // to any slot shows up in the comparison.
    std::array<zemlok::EntrantRecord, zemlok::RosterCapacity + 1> rosterBefore;
    h.backend.check([&](const CellScreen& s) { mainBefore = s; })
        .then([&] {
            fileBefore = testing_support::ReadFile(dataFile);
            rosterBefore = h.roster.Roster();
        })
        .key(KeyCode::F2)
        .alt(U'r')
        .alt(U's')
        .type("g")
        .click(ClassRow0 + 1, ClassCol)
        .alt(U'r')
        .click(NameRow0, NameCol)  // a row of the view's list: nothing happens
        .alt(U'c')
        .check([&](const CellScreen& s) {
            EXPECT_EQ(h.tk.activeWindow(), mw::Window);
            EXPECT_FALSE(h.tk.isShown(sv::Window));
            EXPECT_TRUE(screen_expect::SameScreen(s, mainBefore));
            EXPECT_EQ(testing_support::ReadFile(dataFile), fileBefore);
            EXPECT_EQ(h.roster.Roster(), rosterBefore);
            EXPECT_EQ(h.roster.RosterCount(), 5);
            // The main window still lists the entrants in stored order, although the view has just
            // shown them sorted by class and by group.
            EXPECT_EQ(RowsOf(h.tk, mw::NameList), (Rows{"Ann Lee", "Bob Adams", "Cy Moss", "Di Baker", "Ed Lee"}));
        })
        .key(KeyCode::F2)
        .then([&] {
            // Shown again as it was left: the class chosen and its listing in group order.
            EXPECT_EQ(h.tk.control(sv::List1).index(), 1);
            EXPECT_EQ(listed(), (Rows{"Ed Lee", "Cy Moss", "Ann Lee"}));
            EXPECT_FALSE(warningShown());
        });
    h.runScript();
}

// Esc closes the view as it closes the sheets window; with the view's menu open it first closes
// only the menu.
TEST_F(ClassView, EscClosesIt) {
    startWithField();
    CellScreen mainBefore;
    h.backend.check([&](const CellScreen& s) { mainBefore = s; })
        .key(KeyCode::F2)
        .key(KeyCode::Esc)
        .check([&](const CellScreen& s) {
            EXPECT_EQ(h.tk.activeWindow(), mw::Window);
            EXPECT_TRUE(screen_expect::SameScreen(s, mainBefore));
        })
        .key(KeyCode::F2)
        .alt(U's')
        .key(KeyCode::Esc)
        .then([&] { EXPECT_TRUE(h.tk.isShown(sv::Window)); })
        .key(KeyCode::Esc)
        .then([&] {
            // The second Esc closes the view; the first, sent with the menu open, left it shown.
            EXPECT_EQ(h.tk.activeWindow(), mw::Window);
            EXPECT_FALSE(h.tk.isShown(sv::Window));
        });
    h.runScript();
}

}  // namespace
