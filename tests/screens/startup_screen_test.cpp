// The program as a registrar first sees it: the About box alone, then the main window with only
// File and Help, and a missing class file ending the run before any window.
#include <gtest/gtest.h>

#include <functional>

#include "mainlist/main_list.h"
#include "mainwin/start_up.h"
#include "screens/names.h"
#include "screens/screen_expect.h"
#include "screens/windows.h"
#include "support/app_harness.h"
#include "support/file_dialog_driver.h"

namespace mw = zemlok::screens::main_window;
namespace ab = zemlok::screens::about_box;

namespace {

using forms::CellScreen;
using forms::KeyCode;
using screen_expect::BgAt;
using screen_expect::FgAt;
using screen_expect::TextAt;
using testing_support::AppHarness;

forms::WindowDef MainAsStarted() {
    forms::WindowDef main = zemlok::screens::MainWindow();
    for (auto& m : main.menus)
        if (m.name != mw::Filemnu.name && m.name != mw::Helpmnu.name) m.visible = false;
    for (auto& item : main.menus[0].items)
        if (item.name == mw::FileAsmnu.name) item.visible = false;
    return main;
}

CellScreen ExpectedAboutAlone() {
    CellScreen s;
    screen_expect::PaintDesktop(s);
    screen_expect::PaintWindow(s, zemlok::screens::AboutBox(), {.focus = ab::Command1.name});
    return s;
}

CellScreen ExpectedMainAfterAbout() {
    CellScreen s;
    screen_expect::PaintDesktop(s, {{zemlok::DesktopHintRow, zemlok::DesktopHintWithoutDataFile}});
    screen_expect::PaintWindow(s, MainAsStarted(), {.focus = mw::NameList.name});
    return s;
}

TEST(StartUpScreen, AboutBoxAloneThenTheMainWindow) {
    AppHarness h;
    bool sawAbout = false, sawMain = false;
    h.backend
        .check([&](const CellScreen& s) {
            sawAbout = true;
            EXPECT_TRUE(screen_expect::SameScreen(s, ExpectedAboutAlone()));
            // The three given lines start in inner columns 10, 5 and 9 (the inner area starts
            // at screen row 4, column 29).
            EXPECT_EQ(TextAt(s, 5, 39, 6), "ZEMLOK");
            EXPECT_EQ(TextAt(s, 5, 29, 10), std::string(10, ' '));
            EXPECT_EQ(TextAt(s, 6, 34, 25), "Motor Club Roster Manager");
            EXPECT_EQ(TextAt(s, 7, 38, 11), "Version 1.0");
            EXPECT_EQ(BgAt(s, 5, 31, 30), std::string(30, 'f'));
            EXPECT_EQ(FgAt(s, 5, 39, 6), "000000");
            // Nothing of the main window: its caption row would be screen row 2.
            EXPECT_EQ(s.rowText(2).find("ZEMLOK"), std::string::npos);
        })
        .then([&] {
            EXPECT_EQ(h.tk.activeWindow(), ab::Window);
            EXPECT_EQ(h.tk.focusedControl(), ab::Command1.name);
            EXPECT_FALSE(h.tk.isShown(mw::Window));
        })
        .key(KeyCode::Enter)
        .check([&](const CellScreen& s) {
            sawMain = true;
            EXPECT_TRUE(screen_expect::SameScreen(s, ExpectedMainAfterAbout()));
            // Menu bar: only File and Help, with their access letters in red.
            EXPECT_EQ(TextAt(s, 3, 7, 14), "  File  Help  ");
            EXPECT_EQ(FgAt(s, 3, 9, 1), "4");
            EXPECT_EQ(FgAt(s, 3, 15, 1), "4");
            // "Entrants" at inner (1, 2); LabelSort beside it is not drawn.
            EXPECT_EQ(TextAt(s, 5, 9, 9), "Entrants ");
            EXPECT_EQ(BgAt(s, 5, 9, 9), "000000000");
            EXPECT_EQ(TextAt(s, 5, 18, 17), std::string(17, ' '));
            EXPECT_EQ(BgAt(s, 5, 18, 17), std::string(17, '7'));
            // The value labels are blank white boxes: Classlbl at inner (3, 30).
            EXPECT_EQ(TextAt(s, 7, 37, 12), std::string(12, ' '));
            EXPECT_EQ(BgAt(s, 7, 37, 12), std::string(12, 'f'));
            // "Shared as" in nine columns, the trailing space cut.
            EXPECT_EQ(TextAt(s, 18, 9, 9), "Shared as");
            // F2 and F3 need a data file in use: the hint names only F10.
            EXPECT_EQ(s.rowText(24), " F10 Menu" + std::string(71, ' '));
        })
        .then([&] {
            EXPECT_EQ(h.tk.activeWindow(), mw::Window);
            EXPECT_EQ(h.tk.focusedControl(), mw::NameList.name);
            EXPECT_FALSE(h.tk.isShown(ab::Window));
            EXPECT_EQ(h.tk.control(mw::NameList).count(), 0);
        });
    h.runScript();
    EXPECT_TRUE(sawAbout);
    EXPECT_TRUE(sawMain);
}

// The hint under the main window names F2 and F3 only once a data file is in use, by New or by
// Open; before, they do nothing.
TEST(StartUpScreen, TheKeyHintNamesF2AndF3OnceADataFileIsInUse) {
    const struct {
        const char* name;
        void (*choose)(forms::HeadlessBackend&);
        std::function<void(AppHarness&)> pick;
    } cases[] = {
        {"New", testing_support::ChooseNew,
         [](AppHarness& h) { testing_support::ReplaceNameBoxText(h.backend, h.dir.file("NEW.DAT")); }},
        {"Open", testing_support::ChooseOpen,
         [](AppHarness& h) { testing_support::ClickFile(h.backend, h.tk, "EVENT.DAT"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AppHarness h;
        testing_support::PhasedScript steps(h.backend);
        testing_support::WriteDataFile(h.dir.file("EVENT.DAT"), {testing_support::MakeEntrant("Ann", "Lee", 7)});
        h.backend.key(KeyCode::Enter);
        steps.then([&] {
                EXPECT_EQ(h.screen().rowText(24), " F10 Menu" + std::string(71, ' '));
                c.choose(h.backend);
            })
            .then([&] {
                c.pick(h);
                testing_support::ClickOK(h.backend);
            })
            .then([&] {
                EXPECT_EQ(h.tk.caption(mw::Window).substr(0, 12), "Filename is ");
                EXPECT_EQ(h.screen().rowText(24).substr(0, 38), " F2 Class view   F3 Sheets   F10 Menu ");
            });
        steps.start();
        h.runScript();
    }
}

TEST(StartUpScreen, FileMenuShowsNewOpenTwoSeparatorsAndExit) {
    AppHarness h;
    bool checked = false;
    h.backend.key(KeyCode::Enter).alt(U'f').check([&](const CellScreen& s) {
        checked = true;
        // The drop-down hangs under "File" (screen column 8), as wide as "Open..." plus margins.
        EXPECT_EQ(TextAt(s, 4, 8, 11), "┌─────────┐");
        EXPECT_EQ(TextAt(s, 5, 8, 11), "│ New...  │");
        EXPECT_EQ(TextAt(s, 6, 8, 11), "│ Open... │");
        EXPECT_EQ(TextAt(s, 7, 8, 11), "├─────────┤");
        EXPECT_EQ(TextAt(s, 8, 8, 11), "├─────────┤");
        EXPECT_EQ(TextAt(s, 9, 8, 11), "│ Exit    │");
        EXPECT_EQ(TextAt(s, 10, 8, 11), "└─────────┘");
        // The first item is lit; the access letters are marked.
        EXPECT_EQ(BgAt(s, 5, 9, 9), "000000000");
        EXPECT_EQ(FgAt(s, 6, 10, 1), "4");
        EXPECT_EQ(FgAt(s, 9, 11, 1), "4");  // E&xit
    });
    h.runScript();
    EXPECT_TRUE(checked);
}

TEST(StartUpScreen, HelpMenuAboutAgainAndF1ChangesNothing) {
    AppHarness h;
    CellScreen before;
    int checks = 0;
    h.backend.key(KeyCode::Enter)
        .check([&](const CellScreen& s) { before = s; })
        .alt(U'h')
        .check([&](const CellScreen& s) {
            ++checks;
            EXPECT_EQ(TextAt(s, 4, 14, 12), "┌──────────┐");
            EXPECT_EQ(TextAt(s, 5, 14, 12), "│ Help  F1 │");
            EXPECT_EQ(TextAt(s, 6, 14, 12), "│ About    │");
        })
        .type("a")
        .check([&](const CellScreen& s) {
            ++checks;
            // The same box as at start-up, over the main window, which no longer shows the
            // focus on its list: the list's double frame becomes a single one.
            CellScreen expected = before;
            const std::u32string dbl = U"╔═╗║╚╝", sgl = U"┌─┐│└┘";
            for (int r = 6; r < 6 + 8; ++r)
                for (int c = 9; c < 9 + 26; ++c) {
                    auto at = dbl.find(expected.at(r, c).ch);
                    if (at != std::u32string::npos) expected.at(r, c).ch = sgl[at];
                }
            screen_expect::PaintWindow(expected, zemlok::screens::AboutBox(), {.focus = ab::Command1.name});
            EXPECT_TRUE(screen_expect::SameScreen(s, expected));
        })
        .key(KeyCode::Enter)
        .check([&](const CellScreen& s) {
            ++checks;
            EXPECT_TRUE(screen_expect::SameScreen(s, before));
        })
        .key(KeyCode::F1)
        .check([&](const CellScreen& s) {
            ++checks;
            EXPECT_TRUE(screen_expect::SameScreen(s, before));
        })
        .then([&] { EXPECT_EQ(h.tk.activeWindow(), mw::Window); });
    h.runScript();
    EXPECT_EQ(checks, 4);
}

TEST(StartUpScreen, ExitEndsTheProgramWithStatusZero) {
    AppHarness h;
    h.backend.key(KeyCode::Enter).alt(U'f').type("x");
    h.runScript(0);
}

TEST(StartUpScreen, MissingClassFileShowsFileNotFoundAndEndsWithStatusOne) {
    AppHarness h(nullptr);
    bool sawBox = false;
    h.backend
        .check([&](const CellScreen& s) {
            std::string all;
            for (const std::string& line : s.lines()) all += line + "\n";
            sawBox = all.find("File not found") != std::string::npos;
            EXPECT_TRUE(sawBox) << all;
            EXPECT_EQ(all.find("About"), std::string::npos) << "no window before the message";
            EXPECT_EQ(all.find("Entrants"), std::string::npos);
        })
        .key(KeyCode::Enter);
    testing::internal::CaptureStderr();
    h.runScript(1);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(sawBox);
    EXPECT_EQ(err, "zemlok: Class.txt: File not found\n");
}

}  // namespace
