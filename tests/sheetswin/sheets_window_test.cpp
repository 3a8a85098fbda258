// The sheets window on the running program: F3 opens it only once a data file is in use, it is
// drawn as defined, Esc and Close hide it leaving the main window as it was, and the two buttons
// that share the access key C take turns at the focus instead of one being pressed.
#include <filesystem>

#include "screens/screen_expect.h"
#include "sheets_scenario.h"

namespace {

using namespace sheets_scenario;
using forms::CellScreen;
using forms::KeyCode;

class SheetsWindow : public Scenario {};

TEST_F(SheetsWindow, F3OpensItOnlyOnceADataFileIsInUse) {
    h.backend.key(KeyCode::Enter)
        .key(KeyCode::F3)
        .then([&] {
            EXPECT_EQ(h.tk.activeWindow(), "Main");
            EXPECT_FALSE(h.tk.isLoaded("Sheets"));
        })
        .then([&] { testing_support::UseDataFile(h.tk, h.roster, dataFile, Field()); })
        .key(KeyCode::F3)
        .check([&](const CellScreen& s) {
            EXPECT_EQ(h.tk.activeWindow(), "Sheets");
            EXPECT_EQ(h.tk.focusedControl(), "PrintGroupscmd");
            // The whole window as defined, over the main window, its list empty.
            CellScreen expected = s;
            screen_expect::PaintWindow(expected, zemlok::screens::SheetsWindow(), {.focus = "PrintGroupscmd"});
            EXPECT_TRUE(screen_expect::SameWindow(s, expected, zemlok::screens::SheetsWindow()));
            EXPECT_EQ(s.rowText(24).substr(0, 38), " F2 Class view   F3 Sheets   F10 Menu ");
        });
    h.runScript();
}

TEST_F(SheetsWindow, EscAndCloseHideItAndLeaveTheMainWindowAsItWas) {
    std::vector<std::string> mainScreen;
    h.backend.key(KeyCode::Enter).then([&] { testing_support::UseDataFile(h.tk, h.roster, dataFile, Field()); });
    h.backend.check([&](const CellScreen& s) { mainScreen = s.lines(); });
    h.backend.key(KeyCode::F3).key(KeyCode::Esc).check([&](const CellScreen& s) {
        EXPECT_EQ(h.tk.activeWindow(), "Main");
        EXPECT_EQ(s.lines(), mainScreen);
    });
    h.backend.key(KeyCode::F3);
    press(sw::Closecmd);
    then([&] {
        EXPECT_EQ(h.tk.activeWindow(), "Main");
        EXPECT_EQ(h.screen().lines(), mainScreen);
        EXPECT_EQ(testing_support::ReadFile(dataFile), RecordsBytes(Field()));
    });
    run();
}

TEST_F(SheetsWindow, AltCMovesBetweenPrintCheckInAndCloseAndPressesNeither) {
    startWith(Field());
    then([&] { h.backend.alt(U'c'); });
    then([&] {
        EXPECT_EQ(h.tk.focusedControl(), "PrintCheckincmd");
        EXPECT_TRUE(result().empty());
        h.backend.alt(U'C');
    });
    then([&] {
        EXPECT_EQ(h.tk.focusedControl(), "Closecmd");
        EXPECT_TRUE(h.tk.isShown("Sheets"));
        h.backend.alt(U'c');
    });
    then([&] {
        EXPECT_EQ(h.tk.focusedControl(), "PrintCheckincmd");
        h.backend.key(KeyCode::Enter);
    });
    then([&] {
        EXPECT_TRUE(std::filesystem::exists(file("ROSTER-checkin.pdf")));
        EXPECT_FALSE(std::filesystem::exists(file("ROSTER-groups.pdf")));
        // A key no other button shares still presses its button at once.
        h.backend.alt(U'h');
    });
    then([&] { EXPECT_EQ(result().back(), "2 findings"); });
    run();
}

}  // namespace
