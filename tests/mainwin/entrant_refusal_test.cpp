// What the entrant dialog and the Edit menu refuse: a blank last name, a 201st entrant, and the
// commands that need a selected row when none is selected.
#include "entrant_scenario.h"
#include "screens/names.h"

namespace mw = zemlok::screens::main_window;
namespace ed = zemlok::screens::entrant_dialog;

namespace {

using namespace entrant_scenario;
using testing_support::ChooseAdd;
using testing_support::ChooseDelete;
using testing_support::ChooseEdit;
using testing_support::Field;
using testing_support::ReplaceFields;
using testing_support::TypeEntrant;

// The one stored entrant most of these tests start from. Comparing the file with Encoded(Ann)
// afterwards shows in one step that a refusal wrote nothing, neither a new record nor a changed
// byte in the old one.
const zemlok::EntrantRecord Ann = Entrant("Ann", "Lee", 5, 0, 1, 80.0f, "Mini", "Red");

// The tests only queue steps through script() and at(); the steps run inside run(). The lambdas
// capture by reference, so every local they use has to live until run() returns.
class RefusalTest : public Scenario {};

TEST_F(RefusalTest, BlankLastNameIsRefusedWithEverythingKept) {
    // Each of these would be stored as 20 spaces, which ends the roster when the file is opened.
    for (const std::string& lastName : std::vector<std::string>{"", "   ", std::string(20, ' ') + "Lee"}) {
        SCOPED_TRACE("last name \"" + lastName + "\"");
        AppHarness local;
        const std::string path = local.dir.file("EVENT.DAT");
        testing_support::StartWithDataFile(local.backend, local.tk, local.state, path, {Ann});
        ChooseAdd(local.backend);
        TypeEntrant(local.backend, {.first = "Eve", .last = lastName, .classRow = 2, .lapEst = "1:00",
                                    .car = "8", .shared = {"1", "", ""}});
        local.backend.key(forms::KeyCode::Enter);
        local.backend.check([&](const forms::CellScreen&) {
            bool shown = false;
            for (int r = 0; r < forms::ScreenRows; ++r)
                shown = shown || local.line(r).find("Last name is required.") != std::string::npos;
            EXPECT_TRUE(shown);
        });
        local.backend.key(forms::KeyCode::Enter);  // OK on the message
        local.backend.then([&] {
            EXPECT_TRUE(local.tk.isShown(ed::Window));
            EXPECT_EQ(local.tk.activeWindow(), ed::Window);
            EXPECT_EQ(local.tk.control(ed::NameFirst).text(), "Eve");
            EXPECT_EQ(local.tk.control(ed::NameLast).text(), lastName);
            EXPECT_EQ(local.tk.control(ed::List1).index(), 2);
            EXPECT_EQ(local.tk.control(ed::LapEst).text(), "1:00");
            EXPECT_EQ(local.tk.control(ed::IDCar).text(), "8");
            EXPECT_EQ(local.tk.control(ed::SN1, 0).text(), "1");
            EXPECT_EQ(testing_support::ReadFile(path), Encoded(Ann));
            EXPECT_EQ(local.roster.RosterCount(), 1);
            EXPECT_EQ(local.tk.control(mw::NameList).count(), 1);
        });
        // With a name given, the same OK stores the entrant.
        local.backend.then([&] { local.tk.control(ed::NameLast).setText("Fox"); });
        local.backend.key(forms::KeyCode::Enter);
        local.backend.then([&] {
            EXPECT_FALSE(local.tk.isShown(ed::Window));
            EXPECT_EQ(testing_support::ReadDataFile(path).size(), 2u);
        });
        local.runScript();
    }
}

TEST_F(RefusalTest, EditToABlankLastNameIsRefused) {
    start({Ann});
    testing_support::SelectRow(script(), tk(), state(), 0);
    ChooseEdit(script());
    ReplaceFields(script(), {{Field::NameLast, "  "}});
    script().key(forms::KeyCode::Enter);
    at([&] { EXPECT_TRUE(screenShows("Last name is required.")); });
    script().key(forms::KeyCode::Enter);
    at([&] {
        EXPECT_TRUE(tk().isShown(ed::Window));
        EXPECT_EQ(box(ed::NameLast), "  ");
        EXPECT_EQ(fileBytes(), Encoded(Ann));
    });
    run();
}

TEST_F(RefusalTest, TheTwoHundredAndFirstAddIsRefused) {
    std::vector<zemlok::EntrantRecord> full;
    for (int i = 1; i <= 200; ++i)
        full.push_back(Entrant("E" + std::to_string(i), "Last" + std::to_string(i), i, i % 3, 0, 60.0f + i, "M", "C"));
    start(full);
    ChooseAdd(script());
    at([&] {
        EXPECT_TRUE(screenShows("The roster is full (200 entrants)."));
        EXPECT_TRUE(screenShows("Problem Alert"));
    });
    script().key(forms::KeyCode::Enter);
    at([&] {
        EXPECT_FALSE(tk().isShown(ed::Window));
        EXPECT_EQ(tk().activeWindow(), mw::Window);
        EXPECT_EQ(roster().RosterCount(), 200);
        std::string expected;
        for (const auto& r : full) expected += Encoded(r);
        EXPECT_EQ(fileBytes(), expected);
        for (int n = 1; n <= 200; ++n) EXPECT_EQ(roster().Roster(n), full[n - 1]) << "slot " << n;
        EXPECT_EQ(tk().control(mw::NameList).count(), 200);
    });
    run();
}

TEST_F(RefusalTest, TheDialogsOkRefusesAnAddToAFullRoster) {
    std::vector<zemlok::EntrantRecord> full(200, Ann);
    start({});
    ChooseAdd(script());
    TypeEntrant(script(), {.last = "Fox"});
    // The roster fills while the dialog is open (as no registrar can, but OK must not overrun).
    at([&] {
        testing_support::WriteDataFile(data, full);
        for (int n = 1; n <= 200; ++n) roster().SetSlot(n, Ann);
        roster().SetRosterCount(200);
    });
    script().key(forms::KeyCode::Enter);
    at([&] { EXPECT_TRUE(screenShows("The roster is full (200 entrants).")); });
    script().key(forms::KeyCode::Enter);
    at([&] {
        EXPECT_EQ(roster().RosterCount(), 200);
        EXPECT_EQ(testing_support::ReadDataFile(data).size(), 200u);
        EXPECT_EQ(tk().control(mw::NameList).count(), 0);
    });
    run();
}

TEST_F(RefusalTest, CommandsNeedingARowDoNothingWithoutOne) {
    start({Ann});
    at([&] { tk().control(mw::NameList).setIndex(-1); });
    ChooseEdit(script());
    at([&] { EXPECT_FALSE(tk().isShown(ed::Window)); });
    ChooseDelete(script());
    at([&] {
        EXPECT_EQ(roster().RosterCount(), 1);
        EXPECT_EQ(fileBytes(), Encoded(Ann));
        EXPECT_EQ(tk().control(mw::NameList).count(), 1);
        EXPECT_EQ(tk().activeWindow(), mw::Window);
    });
    run();
}

TEST_F(RefusalTest, EntrantsHeldSurviveTheDialogsLateFirstLoad) {
    // With no class items the dialog is not loaded at start-up, only when first opened.
    AppHarness local("");
    const std::string path = local.dir.file("EVENT.DAT");
    const auto bob = Entrant("Bob", "Ray", 9, 0, 2, 90.0f, "Golf", "Blue");
    testing_support::StartWithDataFile(local.backend, local.tk, local.state, path, {Ann, bob});
    local.backend.then([&] { EXPECT_FALSE(local.tk.isLoaded(ed::Window)); });
    ChooseAdd(local.backend);
    TypeEntrant(local.backend, {.last = "Fox", .car = "3"});
    local.backend.key(forms::KeyCode::Enter);
    // The delete rebuilds the file from memory: a roster emptied by the load would lose both.
    testing_support::SelectRow(local.backend, local.tk, local.state, 2);
    ChooseDelete(local.backend);
    local.backend.then([&] {
        EXPECT_EQ(local.roster.Roster(1), Ann);
        EXPECT_EQ(local.roster.Roster(2), bob);
        EXPECT_EQ(testing_support::ReadFile(path), Encoded(Ann) + Encoded(bob));
    });
    local.runScript();
}

}  // namespace
