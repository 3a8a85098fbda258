// The sheets window on the running program: F3 opens it only once a data file is in use, it is
// drawn as defined with the title and paper it prints with, Esc and Close hide it leaving the
// main window as it was, every access key belongs to one control and reaches it, and the title
// and paper chosen are those the sheets are printed with.
#include <filesystem>
#include <map>
#include <set>

#include "screens/names.h"
#include "screens/screen_expect.h"
#include "sheets/pdf/pdf_tools.h"
#include "sheets/sheet_fixtures.h"
#include "sheets_scenario.h"
#include "forms/captions.h"

namespace mw = zemlok::screens::main_window;
namespace fd = zemlok::screens::file_dialog;
namespace sw = zemlok::screens::sheets_window;

namespace {

using namespace sheets_scenario;
using forms::CellScreen;
using forms::KeyCode;

class SheetsWindow : public Scenario {};

TEST_F(SheetsWindow, F3OpensItOnlyOnceADataFileIsInUse) {
    const sheetfix::EnvSetting paper("PAPERSIZE", "letter");
    h.backend.key(KeyCode::Enter)
        .key(KeyCode::F3)
        .then([&] {
            EXPECT_EQ(h.tk.activeWindow(), mw::Window);
            EXPECT_FALSE(h.tk.isLoaded(sw::Window));
        })
        .then([&] { testing_support::UseDataFile(h.tk, h.state, dataFile, Field()); })
        .key(KeyCode::F3)
        .check([&](const CellScreen& s) {
            EXPECT_EQ(h.tk.activeWindow(), sw::Window);
            EXPECT_EQ(h.tk.focusedControl(), sw::PrintGroupscmd.name);
            // The whole window as defined, over the main window, its list empty, the title box
            // holding the data file's name and the system's paper chosen.
            forms::WindowDef def = zemlok::screens::SheetsWindow();
            screen_expect::ControlOf(def, sw::EventTitle).text = "ROSTER.DAT";
            CellScreen expected = s;
            screen_expect::PaintWindow(expected, def,
                                       {.focus = sw::PrintGroupscmd.name,
                                        .rows = {{sw::PaperList.name, {"A4", "Letter"}}},
                                        .selected = {{sw::PaperList.name, 1}}});
            EXPECT_TRUE(screen_expect::SameWindow(s, expected, def));
            EXPECT_EQ(s.rowText(24).substr(0, 38), " F2 Class view   F3 Sheets   F10 Menu ");
        });
    h.runScript();
}

TEST_F(SheetsWindow, EscAndCloseHideItAndLeaveTheMainWindowAsItWas) {
    std::vector<std::string> mainScreen;
    h.backend.key(KeyCode::Enter).then([&] { testing_support::UseDataFile(h.tk, h.state, dataFile, Field()); });
    h.backend.check([&](const CellScreen& s) { mainScreen = s.lines(); });
    h.backend.key(KeyCode::F3).key(KeyCode::Esc).check([&](const CellScreen& s) {
        EXPECT_EQ(h.tk.activeWindow(), mw::Window);
        EXPECT_EQ(s.lines(), mainScreen);
    });
    h.backend.key(KeyCode::F3);
    press(sw::Closecmd);
    then([&] {
        EXPECT_EQ(h.tk.activeWindow(), mw::Window);
        EXPECT_EQ(h.screen().lines(), mainScreen);
        EXPECT_EQ(testing_support::ReadFile(dataFile), RecordsBytes(Field()));
    });
    run();
}

// Every access key of the window is one control's: a button's runs its job at once, a field's
// caption gives the field the focus, and none is shared.
TEST_F(SheetsWindow, EachAccessKeyBelongsToOneControlAndRunsIt) {
    std::map<char32_t, std::string> keys;  // letter -> the control it reaches
    for (const forms::ControlDef& c : zemlok::screens::SheetsWindow().controls) {
        const bool button = c.kind == forms::ControlKind::Button;
        if (!button && c.accessFor.empty()) continue;
        const char32_t key = forms::AccessKey(c.text);
        ASSERT_NE(key, 0u) << c.name << " has no access key";
        EXPECT_TRUE(keys.emplace(key, button ? c.name : c.accessFor).second)
            << c.name << " shares its key with " << keys[key];
    }
    // What each key is seen to do: a file written, a list filled, a dialog shown, the focus moved.
    const struct {
        char32_t key;
        const char* control;
        std::function<bool(SheetsRun&)> done;
    } cases[] = {
        {U'g', sw::PrintGroupscmd.name, [](SheetsRun& t) { return std::filesystem::exists(t.file("ROSTER-groups.pdf")); }},
        {U'k', sw::PrintCheckincmd.name, [](SheetsRun& t) { return std::filesystem::exists(t.file("ROSTER-checkin.pdf")); }},
        {U'l', sw::PrintClassescmd.name, [](SheetsRun& t) { return std::filesystem::exists(t.file("ROSTER-classes.pdf")); }},
        {U'a', sw::PrintAllcmd.name, [](SheetsRun& t) { return std::filesystem::exists(t.file("ROSTER-all.pdf")); }},
        {U'e', sw::Exportcmd.name, [](SheetsRun& t) { return std::filesystem::exists(t.file("ROSTER.csv")); }},
        {U'h', sw::Checkcmd.name, [](SheetsRun& t) { return !t.result().empty() && t.result().front() == "2 findings"; }},
        {U'i', sw::Importcmd.name, [](SheetsRun& t) { return t.h.tk.isShown(fd::Window); }},
        {U'b', sw::BalanceGroupscmd.name, [](SheetsRun& t) { return t.screenShows("Enter number of groups."); }},
        {U'w', sw::PrintWorkerscmd.name,
         [](SheetsRun& t) { return !t.result().empty() && t.result().front().starts_with("There is no roles file"); }},
        {U't', sw::EventTitle.name, [](SheetsRun& t) { return t.h.tk.focusedControl() == sw::EventTitle.name; }},
        {U'p', sw::PaperList.name, [](SheetsRun& t) { return t.h.tk.focusedControl() == sw::PaperList.name; }},
        {U'c', sw::Closecmd.name, [](SheetsRun& t) { return !t.h.tk.isShown(sw::Window); }},
    };
    std::set<char32_t> tried;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control);
        EXPECT_EQ(keys[c.key], c.control);
        tried.insert(c.key);
        SheetsRun t;
        t.startWith(Field());
        t.then([&] {
            EXPECT_FALSE(c.done(t)) << "done before the key";
            t.h.backend.alt(c.key);
        });
        t.then([&] { EXPECT_TRUE(c.done(t)); });
        t.run();
    }
    EXPECT_EQ(tried.size(), keys.size()) << "a key of the window is not tried";
}

// The sheets take the window's title and paper: the title box starts with the data file's name
// and keeps what is typed while that file is in use; an empty box prints the data file's name;
// the paper list starts on the system's paper.
TEST_F(SheetsWindow, TheSheetsTakeTheTitleAndPaperChosen) {
    const sheetfix::EnvSetting paper("PAPERSIZE", "a4");
    const std::string sheet = file("ROSTER-groups.pdf");
    auto pdf = [&] { return pdftools::PdfFile(testing_support::ReadFile(sheet)); };
    startWith(Field());
    then([&] {
        EXPECT_EQ(h.tk.control(sw::EventTitle).text(), "ROSTER.DAT");
        EXPECT_EQ(h.tk.control(sw::PaperList).index(), 0);  // A4
        h.backend.alt(U't').key(KeyCode::End);
        for (int k = 0; k < 10; ++k) h.backend.key(KeyCode::Backspace);
        h.backend.type("Spring Sprint").alt(U'p').key(KeyCode::Down).alt(U'g');
    });
    then([&] {
        EXPECT_EQ(h.tk.control(sw::PaperList).item(h.tk.control(sw::PaperList).index()), "Letter");
        EXPECT_EQ(pdf().info("Page size"), "612 x 792 pts (letter)");
        EXPECT_NE(pdf().text().find("Spring Sprint"), std::string::npos);
        h.backend.key(KeyCode::Esc).key(KeyCode::F3);
    });
    then([&] {
        // Shown again for the same data file: the title and paper as they were left.
        EXPECT_EQ(h.tk.control(sw::EventTitle).text(), "Spring Sprint");
        h.backend.alt(U't').key(KeyCode::End);
        for (int k = 0; k < 13; ++k) h.backend.key(KeyCode::Backspace);
        h.backend.type("   ").alt(U'g').type("y");
    });
    then([&] {
        EXPECT_NE(pdf().text().find("ROSTER.DAT"), std::string::npos) << "an empty title prints the data file's name";
        h.backend.key(KeyCode::Esc);
    });
    then([&] {
        // Another data file: its own name as the title.
        testing_support::UseDataFile(h.tk, h.state, file("EVENT.DAT"), Field());
        h.backend.key(KeyCode::F3);
    });
    then([&] { EXPECT_EQ(h.tk.control(sw::EventTitle).text(), "EVENT.DAT"); });
    run();
}

}  // namespace
