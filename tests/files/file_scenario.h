#pragma once
// Shared set-up of the file dialog scenarios: the program on the headless backend in a temporary
// folder, the File menu driven through the dialog, and what the main window then shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "entrants/roster.h"
#include "screens/names.h"
#include "support/app_harness.h"
#include "support/entrant_dialog_driver.h"
#include "support/file_dialog_driver.h"

namespace file_scenario {

namespace mw = zemlok::screens::main_window;

using testing_support::AppHarness;
using testing_support::MakeEntrant;

inline const zemlok::EntrantRecord Ann = MakeEntrant("Ann", "Lee", 7, 0, 1, 83.125f);
inline const zemlok::EntrantRecord Bob = MakeEntrant("Bob", "Ray", 9, 1, 0, 95.5f);
inline const zemlok::EntrantRecord Cy = MakeEntrant("Cy", "Fox", 11, 2, 2, 70.0f);

inline std::string Encoded(const zemlok::EntrantRecord& r) {
    const auto b = zemlok::EncodeRecord(r);
    return std::string(reinterpret_cast<const char*>(b.data()), b.size());
}
inline std::string Encoded(const std::vector<zemlok::EntrantRecord>& records) {
    std::string out;
    for (const auto& r : records) out += Encoded(r);
    return out;
}

class Scenario : public ::testing::Test {
protected:
    Scenario() : phases(h.backend) {}

    forms::HeadlessBackend& script() { return h.backend; }
    forms::Toolkit& tk() { return h.tk; }
    zemlok::EntrantRoster& roster() { return h.roster; }
    zemlok::ProgramState& state() { return h.state; }
    std::string file(const std::string& name) const { return h.dir.file(name); }
    std::string folder() const { return h.dir.path().string(); }

    // Fixed steps, before the phases start.
    void startEmpty() { testing_support::CloseAboutBox(h.backend); }
    void startWithDataFile(const std::string& name, const std::vector<zemlok::EntrantRecord>& records) {
        testing_support::StartWithDataFile(h.backend, h.tk, h.state, file(name), records);
    }

    // Phases: each runs when the input queued before it has been delivered.
    void then(std::function<void()> phase) { phases.then(std::move(phase)); }
    // Opens a file of the shown directory: a click on its row, then OK.
    void openFile(const std::string& name) {
        then([this] { testing_support::ChooseOpen(script()); });
        then([this, name] {
            testing_support::ClickFile(script(), tk(), name);
            testing_support::ClickOK(script());
        });
    }
    // Types a name into the dialog of the mode chosen and presses OK.
    void nameAndOK(void (*choose)(forms::HeadlessBackend&), const std::string& text) {
        then([this, choose, text] {
            choose(script());
            testing_support::ReplaceNameBoxText(script(), text);
            testing_support::ClickOK(script());
        });
    }
    // A Yes or No to the question that the input queued before has put up.
    void answer(bool yes) {
        then([this, yes] { script().type(yes ? "y" : "n"); });
    }

    // Runs the whole script; by default the run ends when it runs out, not through an error.
    void run(int expectedStatus = forms::InputEndedStatus) {
        phases.start();
        h.runScript(expectedStatus);
    }

    std::vector<std::string> rows() { return testing_support::RowsOf(h.tk, mw::NameList); }
    bool screenShows(const std::string& text) const { return testing_support::ScreenShowsText(h.screen(), text); }
    // The names in the temporary folder, sorted.
    std::vector<std::string> folderNames() const {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(h.dir.path()))
            names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    bool workingMenusShown() {
        for (const auto& menu : zemlok::screens::main_window::WorkingMenus)
            if (!h.tk.control(menu).visible()) return false;
        return true;
    }

    AppHarness h;
    testing_support::PhasedScript phases;
};

}  // namespace file_scenario
