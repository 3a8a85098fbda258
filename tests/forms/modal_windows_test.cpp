// Modal showings: nesting, loading once, closing by the control box, a window shown again from
// its own handler, the end of the input, the end of the program, errors out of handlers.
#include <stdexcept>

#include "test_window.h"

namespace forms_test {
namespace {

using forms::Event;
using forms::KeyCode;

// What the application's file errors look like to the toolkit: an exception it knows nothing of.
struct DiskError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class ModalWindows : public ToolkitFixture {};

TEST_F(ModalWindows, ModalOpenedFromModalHandlerReturnsToTheRightPlace) {
    tk.on("Form", "OKcmd", Event::Click, [&] {
        log.push_back("form:open-child");
        tk.showModal("Child");
        log.push_back("form:child-closed active=" + tk.activeWindow() + " focus=" + tk.focusedControl());
    });
    tk.on("Child", "Againcmd", Event::Click, [&] {
        log.push_back("child:ask");
        auto answer = tk.messageBox("Sure?", "Question", forms::MsgButtons::YesNo, forms::MsgResult::No);
        log.push_back(std::string("child:answer=") + (answer == forms::MsgResult::Yes ? "Yes" : "No") +
                      " active=" + tk.activeWindow() + " focus=" + tk.focusedControl());
    });
    tk.on("Child", "Backcmd", Event::Click, [&] { tk.hide("Child"); });
    backend.key(KeyCode::Tab).key(KeyCode::Tab).key(KeyCode::Tab).key(KeyCode::Tab);  // focus Items
    backend.alt(U'o');       // Form -> Child
    backend.alt(U'a');       // Child -> message box
    backend.type("y");       // answers Yes, back in Child
    backend.alt(U'b');       // Child closes
    backend.then([&] { log.push_back("script: active=" + tk.activeWindow()); });
    runScript();
    EXPECT_EQ(joined(),
              "form:open-child child:ask child:answer=Yes active=Child focus=Againcmd "
              "form:child-closed active=Form focus=OKcmd script: active=Form");
}

// A window loads once, by load() or at its first showing, whichever comes first. Reading or
// setting its controls or its caption before never loads it.
TEST_F(ModalWindows, LoadHandlerRunsOnceWhenTheWindowIsLoadedOrFirstShown) {
    for (bool loadFirst : {true, false}) {
        SCOPED_TRACE(loadFirst ? "loaded, then shown" : "shown without a load");
        forms::HeadlessBackend b;
        forms::Toolkit t(b, dirs);
        t.define(ChildDialog());
        int loads = 0;
        t.on("Child", "", Event::Load, [&] {
            ++loads;
            t.textBox("Child", "Entry").setText("loaded");  // the load handler uses its own controls
        });
        t.on("Child", "Backcmd", Event::Click, [&] { t.hide("Child"); });
        EXPECT_EQ(t.textBox("Child", "Entry").text(), "");  // as defined: reading loads nothing
        t.setCaption("Child", "Before");
        EXPECT_FALSE(t.isLoaded("Child"));
        EXPECT_EQ(loads, 0);
        if (loadFirst) {
            t.load("Child");
            EXPECT_EQ(t.textBox("Child", "Entry").text(), "loaded");
            t.load("Child");
        }
        b.alt(U'b').alt(U'b');
        t.showModal("Child");
        t.showModal("Child");
        EXPECT_TRUE(t.isLoaded("Child"));
        EXPECT_EQ(t.textBox("Child", "Entry").text(), "loaded");
        EXPECT_EQ(t.caption("Child"), "Before");
        EXPECT_EQ(loads, 1);
    }
}

TEST_F(ModalWindows, LoadHandlerRunsBeforeTheWindowIsDrawnAndMayShowAnotherWindow) {
    tk.on("Form", "", Event::Load, [&] {
        tk.listBox("Form", "Items").addItem("first");
        tk.showModal("Child");  // like an About box shown while the main window loads
    });
    tk.on("Child", "Backcmd", Event::Click, [&] { tk.hide("Child"); });
    backend.check([&](const forms::CellScreen& s) {
        EXPECT_EQ(s.rowText(FormTop).find("Test Form"), std::string::npos);  // Form not drawn yet
        EXPECT_NE(s.rowText(6).find("Child"), std::string::npos);
    });
    backend.alt(U'b');
    backend.check([&](const forms::CellScreen& s) { EXPECT_NE(s.rowText(FormTop).find("Test Form"), std::string::npos); });
    runScript();
    EXPECT_EQ(tk.listBox("Form", "Items").count(), 1);
}

// Work a load handler posts runs once the window is on the screen and before any input; a modal
// box it shows comes over the window, and the posted handlers run in the order posted.
TEST_F(ModalWindows, PostedWorkRunsAfterTheFirstShowingBeforeAnyInput) {
    tk.on("Form", "", Event::Load, [&] {
        tk.post([&] {
            log.push_back(std::string("first:shown=") + (tk.isShown("Form") ? "yes" : "no"));
            EXPECT_NE(row(FormTop).find("Test Form"), std::string::npos);  // drawn before it runs
            tk.messageBox("Opened", "Note");
            log.push_back("first:answered");
        });
        tk.post([&] { log.push_back("second"); });
        log.push_back("load");
    });
    backend.check([&](const forms::CellScreen& s) {
        EXPECT_NE(s.rowText(FormTop).find("Test Form"), std::string::npos);
        bool boxShown = false;
        for (const std::string& line : s.lines()) boxShown = boxShown || line.find("Opened") != std::string::npos;
        EXPECT_TRUE(boxShown);
    });
    backend.key(KeyCode::Enter);  // the box's OK
    backend.then([&] { log.push_back("input"); });
    runScript();
    EXPECT_EQ(joined(), "load first:shown=yes first:answered second input");
}

TEST_F(ModalWindows, ControlBoxOnlyHidesAndContentsSurvive) {
    int loads = 0;
    tk.on("Child", "", Event::Load, [&] { ++loads; });
    tk.on("Form", "OKcmd", Event::Click, [&] { tk.showModal("Child"); });
    backend.key(KeyCode::Enter).type("kept");
    backend.click(6, 22);  // "[■]" of Child, whose frame starts at column 20
    backend.then([&] { EXPECT_EQ(tk.activeWindow(), "Form"); });
    backend.key(KeyCode::Enter);
    backend.check([&](const forms::CellScreen& s) { EXPECT_NE(s.rowText(8).find("kept"), std::string::npos); });
    runScript();
    EXPECT_EQ(loads, 1);
    EXPECT_TRUE(tk.isLoaded("Child"));
    EXPECT_EQ(tk.textBox("Child", "Entry").text(), "kept");
}

// A window's close handler runs when its control box is clicked, before the window is hidden:
// the application can do what its own Cancel does. A handler that hides the window itself is
// no harm; the buttons are not pressed.
TEST_F(ModalWindows, ControlBoxRunsTheCloseHandlerThenHides) {
    for (bool hidesItself : {false, true}) {
        SCOPED_TRACE(hidesItself ? "the handler hides the window" : "the toolkit hides it");
        forms::HeadlessBackend b;
        forms::Toolkit t(b, dirs);
        t.define(TestForm());
        t.define(ChildDialog());
        std::vector<std::string> seen;
        t.on("Form", "OKcmd", Event::Click, [&] {
            t.showModal("Child");
            seen.push_back("back in Form");
        });
        t.on("Child", "Backcmd", Event::Click, [&] { seen.push_back("Back pressed"); });
        t.on("Child", "", Event::Close, [&] {
            seen.push_back(std::string("close, shown ") + (t.isShown("Child") ? "yes" : "no"));
            t.textBox("Child", "Entry").setText("");
            if (hidesItself) t.hide("Child");
        });
        b.key(KeyCode::Enter).type("typed");
        b.press(6, 22);
        b.then([&] { EXPECT_TRUE(seen.empty()); });  // a press alone closes nothing
        b.release(6, 22);
        b.then([&] { EXPECT_EQ(t.activeWindow(), "Form"); });
        testing_support::ExpectRunEnded(t.run("Form"), forms::InputEndedStatus, b, testing_support::ScriptEnd::Whole);
        EXPECT_EQ(seen, (std::vector<std::string>{"close, shown yes", "back in Form"}));
        EXPECT_EQ(t.textBox("Child", "Entry").text(), "");
    }
}

TEST_F(ModalWindows, ControlBoxOfStartWindowEndsTheRun) {
    backend.click(FormTop, FormLeft + 2);
    backend.type("never read");
    scriptMayRemain = true;
    runScript("Form", 0);
    EXPECT_FALSE(tk.isShown("Form"));
    EXPECT_FALSE(backend.scriptDone());
}

TEST_F(ModalWindows, HandlerThatHidesItsWindowAndShowsItAgain) {
    int showings = 0;
    tk.on("Form", "OKcmd", Event::Click, [&] {
        tk.showModal("Child");
        log.push_back("back in form");
    });
    tk.on("Child", "Againcmd", Event::Click, [&] {
        tk.hide("Child");
        ++showings;
        log.push_back("again " + std::to_string(showings));
        tk.showModal("Child");  // a nested second showing of the same window
        log.push_back("second showing over");
    });
    tk.on("Child", "Backcmd", Event::Click, [&] { tk.hide("Child"); });
    backend.key(KeyCode::Enter).alt(U'a');
    expectFocus("Entry");
    backend.check([&](const forms::CellScreen& s) { EXPECT_NE(s.rowText(6).find("Child"), std::string::npos); });
    backend.alt(U'b');
    backend.then([&] { log.push_back("active " + tk.activeWindow()); });
    runScript();
    EXPECT_EQ(joined(), "again 1 second showing over back in form active Form");
}

TEST_F(ModalWindows, EndOfInputUnwindsEveryNestedLoop) {
    tk.on("Form", "OKcmd", Event::Click, [&] {
        tk.showModal("Child");
        log.push_back("not reached");
    });
    tk.on("Child", "Againcmd", Event::Click, [&] { tk.messageBox("Waiting", "Box"); });
    backend.key(KeyCode::Enter).alt(U'a');
    runScript();
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(tk.isShown("Form"));
    EXPECT_FALSE(tk.isShown("Child"));
    EXPECT_EQ(tk.activeWindow(), "");
}

TEST_F(ModalWindows, EndProgramFromANestedHandlerGivesTheStatus) {
    tk.on("Form", "OKcmd", Event::Click, [&] { tk.showModal("Child"); });
    tk.on("Child", "Backcmd", Event::Click, [&] { tk.endProgram(3); });
    backend.key(KeyCode::Enter).alt(U'b');
    runScript("Form", 3);
    EXPECT_EQ(tk.activeWindow(), "");
}

TEST_F(ModalWindows, ErrorOutOfAHandlerLeavesTheToolkitUsable) {
    tk.on("Form", "OKcmd", Event::Click, [&] { tk.showModal("Child"); });
    tk.on("Child", "Backcmd", Event::Click, [&] { throw DiskError("Disk full"); });
    backend.key(KeyCode::Enter).alt(U'f').key(KeyCode::Esc).alt(U'b');
    EXPECT_THROW(tk.run("Form"), DiskError);
    EXPECT_EQ(tk.activeWindow(), "");
    // The message box afterwards draws over the bare desktop and works as ever.
    backend.check([&](const forms::CellScreen& s) {
        EXPECT_TRUE(Shows(s, "Disk full"));
        EXPECT_EQ(s.rowText(FormTop).find("Test Form"), std::string::npos);
    });
    backend.key(KeyCode::Enter);
    EXPECT_EQ(tk.messageBox("Disk full", "ZEMLOK"), forms::MsgResult::OK);
    // And the program can run again.
    tk.on("Child", "Backcmd", Event::Click, [&] { tk.hide("Child"); });
    backend.key(KeyCode::Enter);
    expectFocus("Entry");
    backend.alt(U'b');
    expectFocus("Name");
    runScript();
    EXPECT_TRUE(backend.scriptDone());
}

TEST_F(ModalWindows, EventCapEndsARunThatWouldNotEnd) {
    backend.maxEvents = 5;
    for (int i = 0; i < 20; ++i) backend.key(KeyCode::Tab);
    scriptMayRemain = true;
    runScript();
    EXPECT_EQ(backend.eventsDelivered(), 5);
    EXPECT_EQ(tk.focusedControl(), "");
}

TEST_F(ModalWindows, UnknownNamesAreProgramFaults) {
    EXPECT_THROW(tk.showModal("Nowhere"), forms::UnknownControl);
    EXPECT_THROW(tk.textBox("Form", "Nothing"), forms::UnknownControl);
    EXPECT_THROW(tk.textBox("Form", "Code"), forms::UnknownControl);  // an array needs its index
    EXPECT_THROW(tk.textBox("Form", "Code", 2), forms::UnknownControl);
    EXPECT_THROW(tk.define(TestForm()), std::logic_error);
}

}  // namespace
}  // namespace forms_test
