// Focus order, Enter and the default button, Space, access keys on buttons and menus.
#include <functional>

#include "test_window.h"
#include "text/utf8.h"

namespace forms_test {
namespace {

using forms::KeyCode;

class FocusAndKeys : public ToolkitFixture {};

TEST_F(FocusAndKeys, TabFollowsTabOrderSkipsHiddenAndLabelsAndWrapsAround) {
    struct Stop {
        const char* control;
        int index;
    } forward[] = {{"Code", 0}, {"Code", 1}, {"Items", -1}, {"Drive1", -1}, {"Dir1", -1},
                   {"File1", -1}, {"OKcmd", -1}, {"Cancelcmd", -1}, {"Name", -1}};
    expectFocus("Name");  // tab order 0 when shown
    for (const auto& s : forward) {
        backend.key(KeyCode::Tab);
        expectFocus(s.control, s.index);
    }
    backend.key(KeyCode::BackTab);
    expectFocus("Cancelcmd");
    backend.key(KeyCode::Tab, /*shift=*/true);
    expectFocus("OKcmd");
    runScript();
    EXPECT_TRUE(backend.scriptDone());
}

// A window whose controls are defined out of tab order, a label and a hidden box among them:
// the focus starts on tab index 0 and Tab visits the controls by their tab indices, whatever
// their place in the definition; Shift+Tab and BackTab go back the same way. In the order of
// definition the focus would start on Third and go on to Fifth.
TEST_F(FocusAndKeys, TabFollowsTheTabIndicesNotTheOrderOfDefinition) {
    auto box = [](const char* name, int top, int tab) {
        return forms::ControlDef{.name = name, .kind = forms::ControlKind::TextBox, .top = top, .left = 2, .width = 10,
                                 .tabIndex = tab};
    };
    forms::ControlDef hidden = box("Hidden", 4, 3);
    hidden.visible = false;
    tk.define({.name = "Shuffled", .caption = "Shuffled", .top = 2, .left = 2, .height = 12, .width = 30,
               .border = forms::BorderStyle::FixedSingle,
               .controls = {box("Third", 0, 2), box("First", 1, 0),
                            {.name = "Caption", .kind = forms::ControlKind::Label, .top = 2, .left = 2, .width = 10,
                             .text = "Boxes"},
                            box("Fifth", 3, 5), hidden, box("Second", 5, 1), box("Fourth", 6, 4)}});
    expectFocus("First");
    for (const char* next : {"Second", "Third", "Fourth", "Fifth", "First"}) {
        backend.key(KeyCode::Tab);
        expectFocus(next);
    }
    for (const char* back : {"Fifth", "Fourth", "Third", "Second", "First"}) {
        backend.key(KeyCode::BackTab);
        expectFocus(back);
    }
    backend.key(KeyCode::Tab, /*shift=*/true);
    expectFocus("Fifth");
    runScript("Shuffled");
}

TEST_F(FocusAndKeys, EnterPressesFocusedButtonElseDefaultButton) {
    recordAll();
    backend.type("ab").key(KeyCode::Enter);  // in a text box: the default button
    backend.key(KeyCode::BackTab).key(KeyCode::Enter);  // focus on Cancel: Cancel, not the default
    backend.key(KeyCode::BackTab).type(" ");            // Space on the focused OK button
    runScript();
    EXPECT_EQ(joined(), "Name.Change Name.Change OKcmd.Click Cancelcmd.Click OKcmd.Click");
}

// A hidden default button is pressed by nothing: Enter then goes to the focused control, as in a
// window without a default button, until the button is shown again.
TEST_F(FocusAndKeys, EnterPressesTheDefaultButtonOnlyWhileItIsShown) {
    recordAll();
    backend.then([&] { tk.button("Form", "OKcmd").setVisible(false); });
    backend.type("a").key(KeyCode::Enter);                          // in the text box
    backend.key(KeyCode::Tab).key(KeyCode::Tab).key(KeyCode::Tab);  // in the list box
    backend.key(KeyCode::Enter);
    backend.then([&] {
        EXPECT_TRUE(tk.isShown("Form"));
        tk.button("Form", "OKcmd").setVisible(true);
    });
    backend.key(KeyCode::Enter);
    runScript();
    EXPECT_EQ(joined(), "Name.Change OKcmd.Click");
}

TEST_F(FocusAndKeys, EnterInAWindowWithoutDefaultButtonGoesToTheControl) {
    recordAll();
    backend.type("x").key(KeyCode::Enter);
    runScript("Child");
    EXPECT_EQ(joined(), "Entry.Change");
}

TEST_F(FocusAndKeys, AltLetterPressesAndFocusesButtonButNotHiddenOne) {
    recordAll();
    backend.alt(U'c');
    expectFocus("Cancelcmd");
    backend.alt(U'Z');  // the hidden button
    backend.alt(U'O');
    expectFocus("OKcmd");
    runScript();
    EXPECT_EQ(joined(), "Cancelcmd.Click OKcmd.Click");
}

// Buttons whose captions mark the same letter: the key moves the focus to the next of them in
// tab order, round again after the last, and presses none; Enter presses the one chosen. A hidden
// button does not count, so a letter left to one visible button presses it at once.
TEST_F(FocusAndKeys, AnAccessKeySharedByButtonsMovesTheFocusAmongThemAndPressesNone) {
    tk.define(TwinButtons());
    for (const char* b : {"Quitcmd", "Savecmd", "Sendcmd", "Tallycmd", "Tellcmd"}) record("Twins", b, forms::Event::Click);
    expectFocus("Quitcmd");
    backend.alt(U's');
    expectFocus("Savecmd");
    backend.alt(U'S');
    expectFocus("Sendcmd");
    backend.alt(U's');  // round again
    expectFocus("Savecmd");
    backend.then([&] { EXPECT_TRUE(log.empty()); });
    backend.key(KeyCode::Enter);
    backend.alt(U't');  // Tell is hidden: Tally alone has the letter
    expectFocus("Tallycmd");
    runScript("Twins");
    EXPECT_EQ(joined(), "Savecmd.Click Tallycmd.Click");
}

// Hiding the focused control moves the focus where Tab would have taken it; hiding another leaves
// the focus where it is. The focus never stays on a hidden control.
TEST_F(FocusAndKeys, HidingTheFocusedControlMovesTheFocusOn) {
    struct Case {
        const char* what;
        int tabs;            // from Name, tab order 0
        std::function<forms::ControlHandle(forms::Toolkit&)> hidden;  // a plain control
        const char* focus;  // where the focus is afterwards
        int index;
    } cases[] = {
        {"the list box", 3, [](auto& t) { return t.listBox("Form", "Items"); }, "Drive1", -1},
        {"the text box of tab order 0", 0, [](auto& t) { return t.textBox("Form", "Name"); }, "Code", 0},
        {"the last in tab order: round to the first", 8, [](auto& t) { return t.button("Form", "Cancelcmd"); },
         "Name", -1},
        {"a control without the focus", 3, [](auto& t) { return t.dirList("Form", "Dir1"); }, "Items", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        forms::HeadlessBackend b;
        forms::Toolkit t(b, dirs);
        t.define(TestForm());
        for (int i = 0; i < c.tabs; ++i) b.key(KeyCode::Tab);
        b.then([&] {
            c.hidden(t).setVisible(false);
            EXPECT_EQ(t.focusedControl(), c.focus);
            EXPECT_EQ(t.focusedIndex(), c.index);
        });
        testing_support::ExpectRunEnded(t.run("Form"), forms::InputEndedStatus, b);
    }
}

// A dropped drive list that is hidden closes with the focus leaving it.
TEST_F(FocusAndKeys, HidingAFocusedDriveListClosesItsDrop) {
    backend.key(KeyCode::Tab).key(KeyCode::Tab).key(KeyCode::Tab).key(KeyCode::Tab).key(KeyCode::F4);
    backend.check([&](const forms::CellScreen& s) { EXPECT_TRUE(Shows(s, "/mnt/usb")); });
    backend.then([&] { tk.driveList("Form", "Drive1").setVisible(false); });
    expectFocus("Dir1");
    backend.check([&](const forms::CellScreen& s) { EXPECT_FALSE(Shows(s, "/mnt/usb")); });
    runScript();
}

// Hiding the only control that takes the focus leaves the window without a focus: no key reaches
// the hidden button and nothing fails; shown again, Tab gives it the focus back.
TEST_F(FocusAndKeys, HidingTheOnlyFocusableControlLeavesNoFocus) {
    forms::WindowDef solo = ChildDialog();
    solo.name = "Solo";
    solo.controls.erase(solo.controls.begin());            // the text box
    solo.controls.erase(solo.controls.begin() + 1);        // Again
    solo.controls.front().isDefault = true;                // Back, the default
    tk.define(solo);
    record("Solo", "Backcmd", forms::Event::Click);
    expectFocus("Backcmd");
    backend.then([&] { tk.button("Solo", "Backcmd").setVisible(false); });
    expectFocus("");
    backend.type(" ").key(KeyCode::Enter).alt(U'b').key(KeyCode::Tab);
    expectFocus("");
    backend.check([&](const forms::CellScreen& s) {
        EXPECT_FALSE(Shows(s, "Back"));
        EXPECT_FALSE(s.cursorVisible);
    });
    backend.then([&] {
        EXPECT_TRUE(log.empty());
        tk.button("Solo", "Backcmd").setVisible(true);
    });
    backend.key(KeyCode::Tab);
    expectFocus("Backcmd");
    backend.type(" ");
    runScript("Solo");
    EXPECT_EQ(joined(), "Backcmd.Click");
}

// A label that names a field: its "&" letter is drawn marked and Alt+letter gives the field the
// focus (it presses nothing, fires nothing); a label without a field shows "&" as written and its
// letters reach nothing, and a hidden field is not reached.
TEST_F(FocusAndKeys, ALabelsAccessKeyFocusesTheFieldItNames) {
    const forms::WindowDef w = FieldCaptions();
    tk.define(w);
    tk.listBox("Fields", "SizeList").addItem("A4");
    tk.listBox("Fields", "SizeList").addItem("Letter");
    record("Fields", "NameBox", forms::Event::Change);
    record("Fields", "SizeList", forms::Event::Click);
    record("Fields", "Gocmd", forms::Event::Click);
    backend.check([&](const forms::CellScreen& s) {
        // The inner area from screen row 3, column 3: "Name" with its N marked, the plain label whole.
        auto cells = [&](int row, int col, int n) {
            return text::DecodeUtf8(s.rowText(row)).substr(static_cast<std::size_t>(col), static_cast<std::size_t>(n));
        };
        EXPECT_EQ(cells(4, 5, 6), U"Name  ");
        EXPECT_NE(s.at(4, 5).fg, s.at(4, 6).fg);
        EXPECT_EQ(cells(10, 5, 14), U"Plain & &simpl");
    });
    expectFocus("Gocmd");
    backend.alt(U'n');
    expectFocus("NameBox");
    backend.type("Ann");
    backend.alt(U'S');
    expectFocus("SizeList");
    backend.alt(U'h');  // its box is hidden
    backend.alt(U'p');  // a plain label's letters reach nothing
    expectFocus("SizeList");
    backend.alt(U'g');
    expectFocus("Gocmd");
    runScript("Fields");
    EXPECT_EQ(tk.textBox("Fields", "NameBox").text(), "Ann");
    EXPECT_EQ(joined(), "NameBox.Change NameBox.Change NameBox.Change Gocmd.Click");

    forms::WindowDef broken = w;
    broken.name = "Broken";
    broken.controls[0].accessFor = "NoSuchBox";
    EXPECT_THROW(tk.define(broken), forms::UnknownControl);
}

TEST_F(FocusAndKeys, PlainLettersGoToTheTextBoxNotToButtons) {
    recordAll();
    backend.type("oc");
    runScript();
    EXPECT_EQ(tk.textBox("Form", "Name").text(), "oc");
    EXPECT_EQ(joined(), "Name.Change Name.Change");
}

TEST_F(FocusAndKeys, MenuAccessKeysArrowsEnterAndEsc) {
    recordAll();
    backend.alt(U'f').key(KeyCode::Down).key(KeyCode::Enter);    // New -> Secret
    backend.alt(U'F').type("x");                                 // E&xit by its letter
    backend.key(KeyCode::F10).key(KeyCode::Right).key(KeyCode::Enter);  // View/All
    backend.key(KeyCode::F10).key(KeyCode::Left).key(KeyCode::Enter);   // Help/Help (wraps)
    backend.alt(U'h').key(KeyCode::Esc).key(KeyCode::Enter);     // Esc closes; Enter to the default
    runScript();
    EXPECT_EQ(joined(), "FileSecretmnu.Click FileExitmnu.Click ViewAllmnu.Click HelpHelpmnu.Click OKcmd.Click");
}

TEST_F(FocusAndKeys, ShortcutKeyChoosesItsItem) {
    recordAll();
    backend.key(KeyCode::F1);
    runScript();
    EXPECT_EQ(joined(), "HelpHelpmnu.Click");
}

TEST_F(FocusAndKeys, WindowKeysReachTheirHandlerOnlyWhileTheWindowIsActive) {
    int f2 = 0;
    tk.onKey("Form", KeyCode::F2, [&] { ++f2; });
    tk.on("Form", "OKcmd", forms::Event::Click, [&] { tk.showModal("Child"); });
    backend.key(KeyCode::F2).key(KeyCode::Enter).key(KeyCode::F2).alt(U'b').key(KeyCode::F2);
    tk.on("Child", "Backcmd", forms::Event::Click, [&] { tk.hide("Child"); });
    runScript();
    EXPECT_EQ(f2, 2);
}

TEST_F(FocusAndKeys, EveryShowingStartsOnTabOrderZero) {
    tk.on("Form", "OKcmd", forms::Event::Click, [&] { tk.showModal("Child"); });
    tk.on("Child", "Backcmd", forms::Event::Click, [&] { tk.hide("Child"); });
    backend.key(KeyCode::Enter);
    expectFocus("Entry");
    backend.key(KeyCode::Tab);
    expectFocus("Backcmd");
    backend.key(KeyCode::Enter);  // closes Child
    expectFocus("Name");          // back on Form where the focus was: Enter there pressed the default
    backend.key(KeyCode::Enter);
    expectFocus("Entry");  // the second showing starts on tab order 0 again
    runScript();
    EXPECT_TRUE(backend.scriptDone());
}

}  // namespace
}  // namespace forms_test
