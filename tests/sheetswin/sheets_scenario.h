#pragma once
// Shared set-up of the sheets window's scenarios: the program on the headless backend in a
// temporary folder with a data file in use, the window's buttons pressed with the mouse, the
// import's file named in the file dialog, and what the window's list and the main window show.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "entrants/roster.h"
#include "screens/names.h"
#include "screens/screen_expect.h"
#include "screens/windows.h"
#include "sheetswin/result_list.h"
#include "support/app_harness.h"
#include "support/entrant_dialog_driver.h"
#include "support/fault_runs.h"
#include "support/file_dialog_driver.h"

namespace sheets_scenario {

namespace mw = zemlok::screens::main_window;
namespace fd = zemlok::screens::file_dialog;

using testing_support::MakeEntrant;
using Rows = std::vector<std::string>;
namespace sw = zemlok::screens::sheets_window;

// Classes: Stock 0, Modified 1, Open 2. Di and Ed have no run group while the others have one.
inline std::vector<zemlok::EntrantRecord> Field() {
    return {
        MakeEntrant("Ann", "Lee", 11, 1, 2, 80), MakeEntrant("Bob", "Adams", 12, 0, 1, 90),
        MakeEntrant("Cy", "Moss", 13, 1, 1, 70), MakeEntrant("Di", "Baker", 14, 2, 0, 60),
        MakeEntrant("Ed", "Lee", 15, 1, 0, 75),
    };
}

// The bytes of a data file holding exactly these records.
using testing_support::RecordsBytes;

// One run of the program; a test may make several, one per case of a table. Its PDFs are made by
// this build's module unless pdfModule names another.
struct SheetsRun {
    explicit SheetsRun(const std::string& pdfModule = ZEMLOK_PDF_MODULE_FILE)
        : h(testing_support::DefaultClasses, pdfModule), phases(h.backend) {}

    std::string file(const std::string& name) const { return h.dir.file(name); }

    // Fixed steps: the About box closed, the data file in use as Open leaves it, F3.
    void startWith(const std::vector<zemlok::EntrantRecord>& records) {
        testing_support::StartWithDataFile(h.backend, h.tk, h.state, dataFile, records);
        h.backend.key(forms::KeyCode::F3);
    }

    // Phases: each runs when the input queued before it has been delivered.
    void then(std::function<void()> phase) { phases.then(std::move(phase)); }
    // A click on one of the window's buttons.
    void press(forms::ControlId<forms::Button> button) {
        then([this, button] {
            static const forms::WindowDef def = zemlok::screens::SheetsWindow();
            const forms::ControlDef& c = screen_expect::ControlOf(def, button);
            h.backend.click(screen_expect::ScreenRow(def, c) + c.height / 2,
                            screen_expect::ScreenCol(def, c) + c.width / 2);
        });
    }
    // Import CSV..., the path typed into the dialog's name box, OK.
    void importFile(const std::string& path) {
        press(sw::Importcmd);
        then([this, path] {
            EXPECT_EQ(h.tk.caption(fd::Window), "Import CSV File");
            testing_support::ReplaceNameBoxText(h.backend, path);
            testing_support::ClickOK(h.backend);
        });
    }
    // A Yes or No to the question the input queued before has put up.
    void answer(bool yes) {
        then([this, yes] { h.backend.type(yes ? "y" : "n"); });
    }
    // Runs the whole script; by default the run ends when it runs out, not through an error.
    void run() {
        phases.start();
        h.runScript();
    }

    Rows result() { return testing_support::RowsOf(h.tk, sw::ResultList); }
    // The list's rows that show these lines.
    static Rows shown(const Rows& lines) {
        static const int width = screen_expect::ControlOf(zemlok::screens::SheetsWindow(), sw::ResultList).width - 2;
        return zemlok::ResultRows(lines, width);
    }
    // Whether the list holds the rows of this line, wherever it stands.
    bool resultHolds(const std::string& line) {
        const Rows rows = result();
        const Rows want = shown({line});
        return std::search(rows.begin(), rows.end(), want.begin(), want.end()) != rows.end();
    }
    // The list's rows as one text, a line each.
    std::string resultText() {
        std::string out;
        for (const std::string& row : result()) out += row + "\n";
        return out;
    }
    Rows mainRows() { return testing_support::RowsOf(h.tk, mw::NameList); }
    bool screenShows(const std::string& text) const { return testing_support::ScreenShowsText(h.screen(), text); }

    testing_support::AppHarness h;
    testing_support::PhasedScript phases;
    std::string dataFile = h.dir.file("ROSTER.DAT");
};

class Scenario : public ::testing::Test, public SheetsRun {};

}  // namespace sheets_scenario
