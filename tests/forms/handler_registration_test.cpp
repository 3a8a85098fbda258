// Registering a handler checks its window, control and event against the definitions, so that
// a misspelt name fails at once instead of leaving a menu item or button that does nothing.
#include <gtest/gtest.h>

#include "test_window.h"

namespace {

using forms::Event;
using forms_test::ToolkitFixture;

class HandlerRegistration : public ToolkitFixture {};

TEST_F(HandlerRegistration, RefusesWhatTheDefinitionsDoNotHold) {
    enum class Fails { Name, Event };
    struct Case {
        const char* window;
        const char* control;
        Event event;
        Fails fails;
    };
    const Case cases[] = {
        {"Form", "FileExitmenu", Event::Click, Fails::Name},  // a misspelt menu item
        {"Form", "OKcomd", Event::Click, Fails::Name},        // a misspelt button
        {"Frm", "OKcmd", Event::Click, Fails::Name},          // a misspelt window
        {"Frm", "", Event::Load, Fails::Name},
        {"Child", "Name", Event::Change, Fails::Name},        // a control of another window
        {"Form", "Caption", Event::Click, Fails::Event},      // labels deliver nothing
        {"Form", "OKcmd", Event::Change, Fails::Event},
        {"Form", "Name", Event::Click, Fails::Event},
        {"Form", "Dir1", Event::Click, Fails::Event},
        {"Form", "Drive1", Event::DblClick, Fails::Event},
        {"Form", "sep1", Event::Click, Fails::Event},         // a separator cannot be chosen
        {"Form", "Filemnu", Event::Click, Fails::Event},      // a menu only opens its items
        {"Form", "Name", Event::Load, Fails::Event},
        {"Form", "", Event::Click, Fails::Event},
        {"Form", "OKcmd", Event::Close, Fails::Event},        // only a window closes
        {"Bare", "", Event::Close, Fails::Event},             // a window without a control box
    };
    forms::WindowDef bare = forms_test::ChildDialog();
    bare.name = "Bare";
    bare.controlBox = false;
    tk.define(bare);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.window) + "." + c.control);
        const auto handler = [] {};
        if (c.fails == Fails::Name)
            EXPECT_THROW(tk.on(c.window, c.control, c.event, handler), forms::UnknownControl);
        else
            EXPECT_THROW(tk.on(c.window, c.control, c.event, handler), forms::UnknownEvent);
    }
    EXPECT_THROW(tk.onKey("Frm", forms::KeyCode::F2, [] {}), forms::UnknownControl);
}

TEST_F(HandlerRegistration, TakesEveryEventAControlDelivers) {
    EXPECT_NO_THROW(tk.on("Form", "", Event::Load, [] {}));
    EXPECT_NO_THROW(tk.on("Form", "FileExitmnu", Event::Click, [] {}));
    EXPECT_NO_THROW(tk.on("Form", "HelpHelpmnu", Event::Click, [] {}));
    EXPECT_NO_THROW(tk.on("Form", "Code", Event::Change, [] {}));  // a control array, all elements
    EXPECT_NO_THROW(tk.on("Form", "Items", Event::DblClick, [] {}));
    EXPECT_NO_THROW(tk.on("Form", "File1", Event::Click, [] {}));
    EXPECT_NO_THROW(tk.on("Form", "Drive1", Event::Change, [] {}));
    EXPECT_NO_THROW(tk.on("Child", "Againcmd", Event::Click, [] {}));
    EXPECT_NO_THROW(tk.on("Child", "", Event::Close, [] {}));
    EXPECT_NO_THROW(tk.onKey("Form", forms::KeyCode::F2, [] {}));
}

TEST_F(HandlerRegistration, ARefusedHandlerIsNeverCalled) {
    // The misspelt registration fails; the correctly spelt item then runs its own handler only.
    int wrong = 0, right = 0;
    EXPECT_THROW(tk.on("Form", "FileExitmenu", Event::Click, [&] { ++wrong; }), forms::UnknownControl);
    tk.on("Form", "FileExitmnu", Event::Click, [&] { ++right; });
    backend.alt(U'f').type("x");
    runScript();
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(right, 1);
}

}  // namespace
