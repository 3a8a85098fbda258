// The detail panel of the main window: a click on a NameList row reads that record from the data
// file and fills every value label with the entrant's texts.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "entrants/roster.h"
#include "entrants/texts.h"
#include "mainwin/start_up.h"
#include "screens/names.h"
#include "screens/screen_expect.h"
#include "screens/windows.h"
#include "support/app_harness.h"
#include "support/entrant_dialog_driver.h"

namespace mw = zemlok::screens::main_window;

namespace {

using forms::CellScreen;
using screen_expect::BgAt;
using screen_expect::FgAt;
using screen_expect::TextAt;
using testing_support::AppHarness;
using testing_support::MakeEntrant;
using zemlok::EntrantRecord;

// Screen cell of NameList row k: the window's inner area starts at row 4, column 7; the list's
// frame at inner (2, 2).
constexpr int ListRow0 = 7, ListCol = 10;

// The values exercise the number texts: shared numbers that are positive, negative and zero, and
// lap times that are zero or have a fraction. 61.5 and 83.125 are exact in a float, so their texts
// carry no rounding noise.
EntrantRecord Ann() {
    EntrantRecord e = MakeEntrant("Ann", "Lee", 7, 1, 0, 75.5f);
    zemlok::StoreText(e.ModCar, "Civic");
    zemlok::StoreText(e.CarColor, "Red");
    e.SN = {12, -3, 0};
    e.Lap = {0, 61.5f, 83.125f};
    return e;
}

// An index of -1 marks a label that is not part of a control array; the LapLbl cases use 0 to 2.
// The text may be longer or shorter than the width, as the screen check cuts or pads it.
struct PanelCase {
    forms::ControlId<forms::Label> label;
    int index;
    int row, col, width;  // screen cells of the label
    std::string text;     // the label's text
};

TEST(DetailPanel, ClickFillsEveryLabelWithTheEntrantsTexts) {
    AppHarness h;
    // Numbers that are not negative carry a leading space where the minus sign would stand, as in
    // " 7" beside "-3". The estimate of 75.5 seconds reads as 1 minute and 15.5 seconds,
    // "01:15.500".
    const std::vector<PanelCase> cases = {
        {mw::Classlbl, -1, 7, 37, 12, "Modified       "},  // the class with its fill spaces
        {mw::Grouplbl, -1, 10, 37, 12, " 0"},
        {mw::EstLbl, -1, 13, 38, 9, "01:15.500"},
        {mw::CarIDLbl, -1, 16, 9, 6, " 7"},
        {mw::CarColorlbl, -1, 16, 18, 12, "Red       "},
        {mw::CarModLbl, -1, 16, 33, 12, "Civic          "},
        {mw::Share1Lbl, -1, 18, 21, 5, " 12"},
        {mw::Share2Lbl, -1, 18, 29, 5, "-3"},
        {mw::Share3Lbl, -1, 18, 37, 5, " 0"},
        {mw::LapLbl, 0, 21, 9, 9, " 0"},
        {mw::LapLbl, 1, 21, 21, 9, " 61.5"},
        {mw::LapLbl, 2, 21, 33, 9, " 83.125"},
    };
    // Ann is the second record on purpose: a read at the wrong offset would show Bob's values
    // instead.
    testing_support::StartWithDataFile(h.backend, h.tk, h.state, h.dir.file("event.dat"),
                                       {MakeEntrant("Bob", "Zorn", 3, 0, 2, 90), Ann()});
    // Without this flag the test would pass even if the script ended before reaching the check.
    bool checked = false;
    h.backend.click(ListRow0 + 1, ListCol).check([&](const CellScreen& s) {
        checked = true;
        // A fresh definition of the window collects the expected label texts in the loop and is
        // then painted as the reference screen.
        forms::WindowDef main = zemlok::screens::MainWindow();
        for (const PanelCase& c : cases) {
            SCOPED_TRACE(c.label.name);
            EXPECT_EQ(h.tk.control(c.label, c.index).text(), c.text);
            // The screen shows exactly the label's width: "Modified" with its fill is 15
            // characters and is cut to 12 cells, while "Red" with its fill is 10 and gets two more
            // spaces.
            std::string shown = c.text.substr(0, static_cast<std::size_t>(c.width));
            shown.resize(static_cast<std::size_t>(c.width), ' ');
            EXPECT_EQ(TextAt(s, c.row, c.col, c.width), shown);
            // The colours are compared over the full width, so the blank cells after a short text
            // must have them too.
            EXPECT_EQ(BgAt(s, c.row, c.col, c.width), std::string(static_cast<std::size_t>(c.width), 'f'));
            EXPECT_EQ(FgAt(s, c.row, c.col, c.width), std::string(static_cast<std::size_t>(c.width), '0'));
            // The texts have to be in the definition before PaintWindow runs, or the reference
            // would show blank labels.
            screen_expect::ControlOf(main, c.label, c.index).text = c.text;
        }
        // The whole window, cell by cell, with every menu shown and the row selected.
        CellScreen expected;
        screen_expect::PaintWindow(expected, main,
                                   {.focus = mw::NameList.name, .rows = {{mw::NameList.name, {"Bob Zorn", "Ann Lee"}}},
                                    .selected = {{mw::NameList.name, 1}}});
        EXPECT_TRUE(screen_expect::SameWindow(s, expected, main));
    });
    h.runScript();
    EXPECT_TRUE(checked);
}

TEST(DetailPanel, ShowsTheRecordAsTheFileHoldsItAndPutsItIntoTheSlot) {
    AppHarness h;
    const std::string path = h.dir.file("event.dat");
    // This version differs from the loaded one in car number, class, group and estimate, so each
    // label checked below tells the file's record from the one held in memory.
    EntrantRecord onDisk = MakeEntrant("Cy", "Moss", 44, 2, 3, 600);
    testing_support::StartWithDataFile(h.backend, h.tk, h.state, path, {Ann(), MakeEntrant("Cy", "Moss", 4, 0, 1, 60)});
    bool checked = false;
    h.backend
        .then([&] {
            // Another program changed record 2 behind the list's back.
            testing_support::WriteDataFile(path, {Ann(), onDisk});
        })
        .click(ListRow0 + 1, ListCol)
        .check([&](const CellScreen& s) {
            checked = true;
            EXPECT_EQ(h.tk.control(mw::CarIDLbl).text(), " 44");
            EXPECT_EQ(h.tk.control(mw::Grouplbl).text(), " 3");
            EXPECT_EQ(h.tk.control(mw::Classlbl).text(), "Open           ");
            // 600 seconds give 10 full minutes, which also checks a minute count of two digits.
            EXPECT_EQ(TextAt(s, 13, 38, 9), "10:00.000");
            // The click does more than display: the record read replaces the one held in slot 2,
            // so later writes from the roster keep the outside change.
            EXPECT_EQ(h.roster.Roster(2), onDisk);
        });
    h.runScript();
    EXPECT_TRUE(checked);
}

// The data file removed or cut short by something outside the program: a click shows the
// entrant held, creates no file and invents no entrant; the next delete, sort or edit puts every
// entrant held back on disk.
TEST(DetailPanel, ARecordTheFileLostShowsTheHeldEntrantAndTheNextWritePutsItBack) {
    const std::vector<EntrantRecord> field = {MakeEntrant("Bob", "Zorn", 3, 0, 2, 90), Ann(),
                                              MakeEntrant("Cy", "Moss", 4, 0, 1, 60)};
    struct Damage {
        const char* what;
        bool removed;
        std::size_t keep;  // bytes kept of the file when it is not removed
    };
    struct Write {
        const char* what;
        std::function<void(AppHarness&)> run;
        // One expectation serves both the list and the file, because the two must hold the same
        // entrants in the same order.
        std::vector<std::string> rows;  // the list afterwards, as the file must hold it
    };
    // Keeping 88 + 40 = 128 bytes leaves record 1 whole, record 2 with 40 of its 88 bytes, and
    // nothing of record 3.
    const Damage damages[] = {{"removed", true, 0}, {"cut inside record 2", false, 88 + 40}};
    // Each write is chosen so that the whole file has to be restored, not just the record it
    // concerns. The sort goes by last name, Lee, Moss, Zorn, although the rows begin with the
    // first name.
    const Write writes[] = {
        {"delete of the first entrant", [](AppHarness& h) {
             testing_support::SelectRow(h.backend, h.tk, h.state, 0);
             testing_support::ChooseDelete(h.backend);
         }, {"Ann Lee", "Cy Moss"}},
        {"sort by name", [](AppHarness& h) { h.backend.alt('s').type("n"); }, {"Ann Lee", "Cy Moss", "Bob Zorn"}},
        {"edit of the first entrant", [](AppHarness& h) {
             testing_support::SelectRow(h.backend, h.tk, h.state, 0);
             testing_support::ChooseEdit(h.backend);
             // Enter accepts the dialog with nothing changed, so the edit must restore the lost
             // records even though it concerns the first one.
             h.backend.key(forms::KeyCode::Enter);
         }, {"Bob Zorn", "Ann Lee", "Cy Moss"}},
    };
    // Two damages and three writes give six runs, each with its own harness and directory so that
    // no state carries over.
    for (const Damage& d : damages) {
        for (const Write& w : writes) {
            SCOPED_TRACE(std::string(d.what) + ", then " + w.what);
            AppHarness h;
            const std::string path = h.dir.file("event.dat");
            testing_support::StartWithDataFile(h.backend, h.tk, h.state, path, field);
            // The damage is a script step because it must come after the program has loaded all
            // three entrants; done earlier, the lost ones would not be in memory at all.
            h.backend.then([&] {
                if (d.removed) {
                    std::filesystem::remove(path);
                } else {
                    testing_support::WriteFile(path, testing_support::ReadFile(path).substr(0, d.keep));
                }
            });
            h.backend.click(ListRow0 + 1, ListCol).then([&] {
                EXPECT_EQ(h.tk.control(mw::CarIDLbl).text(), " 7");
                EXPECT_EQ(h.tk.control(mw::EstLbl).text(), "01:15.500");
                // The failed read must leave slot 2 as it was. A partly filled record stored there
                // would be written out by the next delete, sort or edit.
                EXPECT_EQ(h.roster.Roster(2), Ann());
                // The file exists exactly when it was not removed, which shows that a click does
                // not create it.
                EXPECT_EQ(std::filesystem::exists(path), !d.removed);
            });
            // Row 2 of the list is record 3, which starts at byte 176, wholly beyond the 128 bytes
            // kept. The click must still show the held car number 4.
            h.backend.click(ListRow0 + 2, ListCol).then([&] { EXPECT_EQ(h.tk.control(mw::CarIDLbl).text(), " 4"); });
            // This call only queues the steps of the write; they play after the clicks above, when
            // runScript runs.
            w.run(h);
            h.backend.then([&] {
                const std::vector<std::string> rows = testing_support::RowsOf(h.tk, mw::NameList);
                std::vector<std::string> onDisk;
                for (const EntrantRecord& r : testing_support::ReadDataFile(path)) onDisk.push_back(zemlok::RowText(r));
                // The rows are checked against the fixed expectation and the file against the same
                // one, so list and file cannot pass by being wrong together.
                EXPECT_EQ(rows, w.rows);
                EXPECT_EQ(onDisk, w.rows);
            });
            h.runScript();
        }
    }
}

// No data file is loaded here, so the click lands where row 0 would be. It must fill nothing, in
// the control and in its 12 screen cells alike.
TEST(DetailPanel, ClickOnAnEmptyListLeavesThePanelBlank) {
    AppHarness h;
    bool checked = false;
    h.backend.key(forms::KeyCode::Enter).click(ListRow0, ListCol).check([&](const CellScreen& s) {
        checked = true;
        EXPECT_EQ(h.tk.control(mw::Classlbl).text(), "");
        EXPECT_EQ(TextAt(s, 7, 37, 12), std::string(12, ' '));
    });
    h.runScript();
    EXPECT_TRUE(checked);
}

}  // namespace
