// The Sort and Group menus driven by the keyboard on the headless backend.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "entrants/roster.h"
#include "entrants/texts.h"
#include "ordering/group_commands.h"
#include "ordering_fixtures.h"
#include "screens/names.h"
#include "support/app_harness.h"
#include "support/entrant_dialog_driver.h"

namespace mw = zemlok::screens::main_window;

namespace {

using namespace ordering_test;
using namespace zemlok;
using forms::KeyCode;
using testing_support::AppHarness;

// Menu and Then only queue steps on the backend; the keys are pressed and the checks made when Run
// plays the script. A test must therefore call Run last, and variables captured by reference must
// live until it returns.
class OrderingScenario : public ::testing::Test {
protected:
    std::string path() const { return app.dir.file("event.dat"); }

    // After start-up, the data file holds these entrants and is in use as Open leaves it.
    void Start(const std::vector<EntrantRecord>& entrants) {
        testing_support::StartWithDataFile(app.backend, app.tk, app.state, path(), entrants);
    }
    // Queues Alt with the menu's letter, then the letter of the item.
    void Menu(char menu, const char* item) { app.backend.alt(menu).type(item); }
    void Then(std::function<void()> step) { app.backend.then(std::move(step)); }

    std::vector<std::string> Rows() { return testing_support::RowsOf(app.tk, mw::NameList); }
    std::string Caption() { return app.tk.control(mw::LabelSort).text(); }
    bool CaptionShown() { return app.tk.control(mw::LabelSort).visible(); }
    std::vector<EntrantRecord> DataFile() const { return testing_support::ReadDataFile(path()); }
    // Each of the 25 rows is searched by itself, so a text broken over two rows is not found.
    // Callers use it inside a check step, while the dialog in question is on the screen.
    bool ScreenHas(const std::string& text) {
        for (int r = 0; r < 25; ++r)
            if (app.line(r).find(text) != std::string::npos) return true;
        return false;
    }

    void Run() {
        // The counting step is queued after all others. If the script stalls earlier, the
        // expectations in the remaining steps would be skipped silently, and this count of 0 turns
        // that into a failure.
        int ran = 0;
        Then([&ran] { ++ran; });
        app.runScript();
        EXPECT_EQ(ran, 1) << "the script did not reach its end";
    }

    AppHarness app;
};

// Last names, classes, car numbers, groups and laps chosen so that each order differs.
std::vector<EntrantRecord> Five() {
    // The two Clarks, tags 2 and 5, tie on the name and must keep file order. Classes 0 and 1 hold
    // two entrants each, so the class sort has ties to settle by name.
    return {Entrant(1, "Moss", 2, 80, 1, 40), Entrant(2, "Clark", 0, 70, 0, 12), Entrant(3, "Ascari", 1, 90, 1, 7),
            Entrant(4, "Prost", 0, 60, 0, 3), Entrant(5, "Clark", 3, 65, 2, 25)};
}

// The class row shows that a name sort runs first: sorting the file order by class alone would
// give 2, 4, 1, 3, 5, but Ascari (3) has to come before Moss (1).
TEST(OrderingScenarios, EachSortReordersListFileAndCaption) {
    struct Case {
        const char* item;
        std::vector<int> tags;
        const char* caption;
    } cases[] = {
        {"n", {3, 2, 5, 1, 4}, "sorted by Name"},
        {"c", {2, 4, 3, 1, 5}, "sorted by Class"},   // class 0, 1, 2, each by last name
        {"i", {4, 3, 2, 5, 1}, "sorted by CarID"},
        {"g", {2, 4, 3, 1, 5}, "sorted by Group"},
        {"e", {4, 5, 2, 1, 3}, "sorted by EstLap"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        AppHarness fresh;  // each case on a program of its own
        const std::string file = fresh.dir.file("event.dat");
        const auto entrants = Five();
        testing_support::StartWithDataFile(fresh.backend, fresh.tk, fresh.state, file, entrants);
        fresh.backend.alt('s').type(c.item);
        // The expectations sit in a queued step, so this flag proves that the step was reached.
        bool checked = false;
        fresh.backend.then([&] {
            const std::vector<std::string> rows = testing_support::RowsOf(fresh.tk, mw::NameList);
            std::vector<std::string> expected;
            // The expected rows are built from the entrants as they were before the sort, so a
            // record altered on the way would show as well as a wrong order.
            for (int tag : c.tags) expected.push_back(RowText(FindTag(entrants, tag)));
            EXPECT_EQ(rows, expected);
            EXPECT_EQ(Tags(testing_support::ReadDataFile(file)), c.tags);
            // Slot 0 of the roster is no entrant, so the five sit at indexes 1 to 5 and the range
            // ends before 6. List, file and memory must agree on the order.
            EXPECT_EQ(Tags({fresh.roster.Roster().begin() + 1, fresh.roster.Roster().begin() + 6}), c.tags);
            EXPECT_EQ(fresh.tk.control(mw::LabelSort).text(), c.caption);
            EXPECT_TRUE(fresh.tk.control(mw::LabelSort).visible());
            EXPECT_EQ(fresh.tk.control(mw::NameList).index(), 0);
            // the detail panel shows the first row's entrant
            EXPECT_EQ(fresh.tk.control(mw::CarIDLbl).text(), NumberText(FindTag(entrants, c.tags[0]).IDCar));
            checked = true;
        });
        fresh.runScript();
        EXPECT_TRUE(checked);
    }
}

// With a single entrant the group sort leaves the caption alone, whether it is still hidden or
// already set, while the name sort sets it and selects the row.
TEST_F(OrderingScenario, GroupSortWithOneEntrantChangesNothingButOtherSortsCaption) {
    Start({Entrant(1, "Solo", 2)});
    Menu('s', "g");
    Then([&] { EXPECT_FALSE(CaptionShown()); });
    Menu('s', "n");
    Then([&] {
        EXPECT_EQ(Caption(), "sorted by Name");
        EXPECT_TRUE(CaptionShown());
        EXPECT_EQ(app.tk.control(mw::NameList).index(), 0);
    });
    // Run again now that a caption is showing: it must still name the previous sort, not the group
    // sort.
    Menu('s', "g");
    Then([&] { EXPECT_EQ(Caption(), "sorted by Name"); });
    Run();
}

TEST_F(OrderingScenario, FirstDeterminationAsksForTheSizeAtOnce) {
    // Group 12 is no existing group: no question, the size is asked for.
    std::vector<EntrantRecord> seven;
    const float laps[] = {80, 70, 75, 60, 95, 65, 90};
    // Only tag 5 has a group, 12, and it is also the slowest with a lap of 95, so it ends up
    // behind the full groups.
    for (int t = 1; t <= 7; ++t) seven.push_back(Entrant(t, "Driver" + std::to_string(t), t == 5 ? 12 : 0, laps[t - 1]));
    Start(seven);
    Menu('g', "d");
    app.backend.check([&](const forms::CellScreen&) {
        EXPECT_TRUE(ScreenHas(GroupSizePrompt));
        EXPECT_TRUE(ScreenHas(GroupTitle));
        EXPECT_FALSE(ScreenHas("Click 'Yes'"));
    });
    // By lap the order is 4, 6, 2, 3, 1, 7, 5. A size of 3 makes two full groups out of the first
    // six; the one left over gets no new number and still has the 12 it came with.
    app.backend.type("3").key(KeyCode::Enter);
    Then([&] {
        const auto disk = DataFile();
        EXPECT_EQ(Tags(disk), (std::vector<int>{4, 6, 2, 3, 1, 7, 5}));
        EXPECT_EQ(Groups(disk), (std::vector<int>{1, 1, 1, 2, 2, 2, 12}));
        EXPECT_EQ(Caption(), "sorted by Group/Lap");
        EXPECT_TRUE(CaptionShown());
        EXPECT_EQ(Rows().front(), RowText(seven[3]));
    });
    Run();
}

std::vector<EntrantRecord> GroupedAndLate() {
    // groups 1 and 2 of two each, three late entrants
    return {Entrant(1, "A", 1, 50), Entrant(2, "B", 2, 52), Entrant(3, "C", 0, 90), Entrant(4, "D", 1, 51),
            Entrant(5, "E", 2, 53), Entrant(6, "F", 0, 70), Entrant(7, "G", 0, 80)};
}

// The late entrants are ordered by lap as 6, 7, 3. Tags 6 and 7 fill group 3, two strong like the
// groups before it, and tag 3 stays at 0 and goes to the end. No size is typed on this path.
TEST_F(OrderingScenario, NoKeepsTheGroupsAndNumbersOn) {
    Start(GroupedAndLate());
    Menu('g', "d");
    app.backend.check([&](const forms::CellScreen&) {
        EXPECT_TRUE(ScreenHas("Click 'Yes' to clear groups and redo grouping."));
    });
    app.backend.type("n");
    Then([&] {
        const auto disk = DataFile();
        EXPECT_EQ(Tags(disk), (std::vector<int>{1, 4, 2, 5, 6, 7, 3}));
        EXPECT_EQ(Groups(disk), (std::vector<int>{1, 1, 2, 2, 3, 3, 0}));
        EXPECT_EQ(Caption(), "sorted by Group");
        EXPECT_EQ(Rows().size(), 7u);
    });
    Run();
}

TEST_F(OrderingScenario, EnterTakesNoTheDefault) {
    Start(GroupedAndLate());
    Menu('g', "d");
    app.backend.key(KeyCode::Enter);
    // The caption tells which path was taken, since regrouping after Yes ends with "sorted by
    // Group/Lap" instead.
    Then([&] { EXPECT_EQ(Caption(), "sorted by Group"); });
    Run();
}

// Lap order gives the same tags as the path that keeps the groups, so the group numbers are what
// tell them apart. With size 3, tag 2 moves from group 2 to group 1 and tag 5 opens group 2.
TEST_F(OrderingScenario, YesClearsAndRegroupsAfresh) {
    Start(GroupedAndLate());
    Menu('g', "d");
    app.backend.type("y");
    app.backend.check([&](const forms::CellScreen&) { EXPECT_TRUE(ScreenHas(GroupSizePrompt)); });
    app.backend.type("3").key(KeyCode::Enter);
    Then([&] {
        const auto disk = DataFile();
        EXPECT_EQ(Tags(disk), (std::vector<int>{1, 4, 2, 5, 6, 7, 3}));
        EXPECT_EQ(Groups(disk), (std::vector<int>{1, 1, 1, 2, 2, 2, 0}));
        EXPECT_EQ(Caption(), "sorted by Group/Lap");
    });
    Run();
}

// Zero, text, a negative number, a too large number and an empty answer must all end in the range
// message, with file, memory and caption as they were.
TEST(OrderingScenarios, RefusedSizeChangesNothing) {
    for (const char* answer : {"0", "abc", "-2", "40000", ""}) {
        SCOPED_TRACE(answer);
        AppHarness fresh;
        const std::string file = fresh.dir.file("event.dat");
        testing_support::StartWithDataFile(fresh.backend, fresh.tk, fresh.state, file, GroupedAndLate());
        std::string before;
        // Read in a step of its own, queued ahead of the menu keys, so it captures the file as
        // start-up leaves it.
        fresh.backend.then([&] { before = testing_support::ReadFile(file); });
        // The "y" agrees to clear the groups before the size is known, so a refused size is the
        // case where group numbers could be lost.
        fresh.backend.alt('g').type("d").type("y").type(answer).key(KeyCode::Enter);
        bool shown = false;
        fresh.backend.check([&](const forms::CellScreen& screen) {
            for (int r = 0; r < 25; ++r)
                if (screen.rowText(r).find(GroupSizeRangeMessage) != std::string::npos) shown = true;
        });
        // Closes the message, so that the checks below run after the command has ended.
        fresh.backend.key(KeyCode::Enter);
        bool checked = false;
        fresh.backend.then([&] {
            EXPECT_EQ(testing_support::ReadFile(file), before);
            // The file alone would not show groups cleared only in memory, so the seven roster
            // slots are compared too.
            EXPECT_EQ(Groups({fresh.roster.Roster().begin() + 1, fresh.roster.Roster().begin() + 8}), Groups(GroupedAndLate()));
            EXPECT_FALSE(fresh.tk.control(mw::LabelSort).visible());
            checked = true;
        });
        fresh.runScript();
        EXPECT_TRUE(shown);
        EXPECT_TRUE(checked);
    }
}

TEST_F(OrderingScenario, CancelledSizeBoxChangesNothing) {
    Start(GroupedAndLate());
    std::string before;
    Then([&] { before = testing_support::ReadFile(path()); });
    Menu('g', "d");
    // Esc drops the 4 already typed, although it would be a valid size, and leads to the same
    // range message as a refused answer.
    app.backend.type("y").type("4").key(KeyCode::Esc);
    app.backend.check([&](const forms::CellScreen&) { EXPECT_TRUE(ScreenHas(GroupSizeRangeMessage)); });
    app.backend.key(KeyCode::Enter);
    Then([&] {
        EXPECT_EQ(testing_support::ReadFile(path()), before);
        EXPECT_EQ(Groups({app.roster.Roster().begin() + 1, app.roster.Roster().begin() + 8}), Groups(GroupedAndLate()));
    });
    Run();
}

// The name sort comes first to make the caption visible and to give an order, 2, 1, 3, that
// clearing must keep. Groups above 10 and below zero are reset to 0 like the rest.
TEST_F(OrderingScenario, ClearingEmptiesTheCaptionAndKeepsItsVisibility) {
    Start({Entrant(1, "B", 3), Entrant(2, "A", 11), Entrant(3, "C", -2)});
    Menu('s', "n");
    Menu('g', "c");
    Then([&] {
        EXPECT_EQ(Caption(), "");
        EXPECT_TRUE(CaptionShown());
        const auto disk = DataFile();
        EXPECT_EQ(Tags(disk), (std::vector<int>{2, 1, 3}));
        EXPECT_EQ(Groups(disk), (std::vector<int>{0, 0, 0}));
        EXPECT_EQ(Rows().size(), 3u);
    });
    // no group left: the next determination asks for the size at once
    Menu('g', "d");
    app.backend.check([&](const forms::CellScreen&) {
        EXPECT_TRUE(ScreenHas(GroupSizePrompt));
        EXPECT_FALSE(ScreenHas("Click 'Yes'"));
    });
    // Esc leaves the size box and Enter closes the range message that follows, so no dialog is
    // open when the script ends.
    app.backend.key(KeyCode::Esc).key(KeyCode::Enter);
    Run();
}

// No sort has run, so the caption is not only empty but hidden too, unlike after clearing a sorted
// roster.
TEST_F(OrderingScenario, ClearingAnEmptyRosterWritesNothing) {
    Start({});
    Menu('g', "c");
    Then([&] {
        EXPECT_EQ(testing_support::ReadFile(path()), "");
        EXPECT_EQ(Caption(), "");
        EXPECT_FALSE(CaptionShown());
    });
    Run();
}

}  // namespace
