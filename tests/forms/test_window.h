#pragma once
// A test-only window that uses every control kind, a child dialog, and a fixture that records
// every event the toolkit delivers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fake_directories.h"
#include "forms/headless.h"
#include "forms/toolkit.h"
#include "support/script_end.h"

namespace forms_test {

// "Form" sits at screen row 1, column 2: its menu bar is screen row 2 and its inner area starts
// at screen row 3, column 3.
constexpr int FormTop = 1, FormLeft = 2;
constexpr int InnerRow0 = FormTop + 2, InnerCol0 = FormLeft + 1;

forms::WindowDef TestForm();
forms::WindowDef ChildDialog();  // "Child": a text box and two buttons, no menu bar
// "Fields": captions naming the fields their letters reach (a text box, a list, a hidden box), a
// label that names none, and a button.
forms::WindowDef FieldCaptions();
// "Twins": five buttons, Save and Send sharing the access key S, Tally and a hidden Tell sharing T.
forms::WindowDef TwinButtons();

class ToolkitFixture : public ::testing::Test {
protected:
    ToolkitFixture();
    // Every scripted step must have been reached, or its checks would pass unseen.
    void TearDown() override {
        if (!scriptMayRemain) {
            EXPECT_TRUE(backend.scriptDone()) << "script not run to its end";
        }
    }
    // Runs the window on the script and checks how the run ended (ExpectRunEnded).
    void runScript(std::string_view window = "Form", int status = forms::InputEndedStatus) {
        testing_support::ExpectRunEnded(tk.run(window), status, backend,
                                        scriptMayRemain ? testing_support::ScriptEnd::MayStopEarly
                                                        : testing_support::ScriptEnd::Whole);
    }

    // Records "Control.Event" (with "(i)" for an array element) for these controls.
    void record(const std::string& window, const std::string& control, forms::Event event);
    void recordAll();  // every control and menu item of Form and Child, every event
    std::string joined() const;  // the log as one text, entries separated by spaces
    std::string row(int screenRow) const { return backend.screen().rowText(screenRow); }
    // Adds a check of the focus to the script.
    void expectFocus(const std::string& control, int index = -1);

    FakeDirectories dirs;
    forms::HeadlessBackend backend;
    forms::Toolkit tk;
    std::vector<std::string> log;
    bool scriptMayRemain = false;
};

// Whether any row of the screen holds the text.
bool Shows(const forms::CellScreen& s, const std::string& text);
// The first row that holds the text, or -1.
int RowOf(const forms::CellScreen& s, const std::string& text);

// Shortcut for a script step that records something of the toolkit's state.
std::string EventName(forms::Event e);

}  // namespace forms_test
