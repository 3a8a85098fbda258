/*
 * Builds the window definitions the form tests run on and implements the helpers that read the
 * headless screen and log events. Each definition is a plain value made afresh on every call, so a
 * test may change its copy before handing it to a toolkit. The fixture defines two of them when it
 * is constructed; handlers added by record then append to log while the toolkit runs, and joined
 * turns that log into one text to compare. Handlers and focus checks have to be set up before the
 * script is run, because they act only during it.
 */
#include "test_window.h"

namespace forms_test {

using forms::ControlDef;
using forms::ControlKind;
using forms::MenuDef;

namespace {
// Top and left count from the window's inner area, not the screen: the box at 0, 12 in the test
// form appears at InnerRow0, InnerCol0 + 12. Labels here pass -1 as tab, while controls that take
// the focus count from 0.
ControlDef C(ControlKind kind, std::string name, int top, int left, int height, int width, std::string text,
             int tab, forms::Palette colours = forms::Palette::Field) {
    ControlDef c;
    c.kind = kind;
    c.name = std::move(name);
    c.top = top;
    c.left = left;
    c.height = height;
    c.width = width;
    c.text = std::move(text);
    c.tabIndex = tab;
    c.colours = colours;
    return c;
}

MenuDef M(std::string name, std::string caption, std::vector<MenuDef> items = {}) {
    MenuDef m;
    m.name = std::move(name);
    m.caption = std::move(caption);
    m.items = std::move(items);
    return m;
}

// The flag makes the separator, not the empty caption.
MenuDef Sep(std::string name) {
    MenuDef m = M(std::move(name), "");
    m.separator = true;
    return m;
}
}  // namespace

forms::WindowDef TestForm() {
    forms::WindowDef w;
    w.name = "Form";
    w.caption = "Test Form";
    // Tests work out screen positions from these same constants, so the form can move without
    // editing them.
    w.top = FormTop;
    w.left = FormLeft;
    w.height = 22;
    w.width = 62;
    w.border = forms::BorderStyle::Sizable;
    w.controlBox = true;
    w.minButton = true;
    w.maxButton = true;
    // Built apart from the menu list because M sets no shortcut. The F1 after the tab is only
    // caption text; the field below holds the key.
    MenuDef help = M("HelpHelpmnu", "&Help\tF1");
    help.shortcut = "F1";
    w.menus = {
        M("Filemnu", "&File",
          {M("FileNewmnu", "&New..."), M("FileSecretmnu", "&Secret"), Sep("sep1"), M("FileExitmnu", "E&xit")}),
        M("Viewmnu", "&View", {M("ViewAllmnu", "&All")}),
        M("Helpmnu", "&Help", {help, M("HelpAboutmnu", "&About")}),
    };
    w.controls = {
        C(ControlKind::Label, "Caption", 0, 1, 1, 10, "Na&me:", -1, forms::Palette::Caption),
        [] {
            auto c = C(ControlKind::TextBox, "Name", 0, 12, 1, 12, "", 0);
            // The brackets take two of the 12 cells, which leaves ten for text; the scrolling
            // tests depend on that width.
            c.borderStyle = 1;
            return c;
        }(),
        [] {
            auto c = C(ControlKind::TextBox, "Code", 2, 12, 1, 6, "", 1);
            // Both Code boxes share one name and differ only by index, so looking up Code without
            // an index fails.
            c.index = 0;
            return c;
        }(),
        [] {
            auto c = C(ControlKind::TextBox, "Code", 2, 20, 1, 6, "", 2);
            c.index = 1;
            return c;
        }(),
        C(ControlKind::ListBox, "Items", 4, 1, 6, 16, "", 3),
        C(ControlKind::DriveList, "Drive1", 4, 20, 1, 12, "", 4),
        C(ControlKind::DirList, "Dir1", 6, 20, 7, 18, "", 5),
        C(ControlKind::FileList, "File1", 4, 40, 8, 18, "", 6),
        [] {
            auto c = C(ControlKind::Button, "OKcmd", 14, 2, 3, 10, "&OK", 7);
            c.isDefault = true;
            return c;
        }(),
        C(ControlKind::Button, "Cancelcmd", 14, 14, 3, 10, "&Cancel", 8),
        [] {
            auto c = C(ControlKind::Button, "Zapcmd", 14, 26, 3, 10, "&Zap", 9);
            // Starts hidden but stays defined, so it can still be found by name and shown later.
            c.visible = false;
            return c;
        }(),
        C(ControlKind::Label, "Status", 18, 1, 1, 40, "", -1),
    };
    return w;
}

forms::WindowDef ChildDialog() {
    forms::WindowDef w;
    w.name = "Child";
    w.caption = "Child";
    w.top = 6;
    w.left = 20;
    w.height = 10;
    w.width = 30;
    w.border = forms::BorderStyle::FixedSingle;
    w.controlBox = true;
    w.controls = {
        [] {
            auto c = C(ControlKind::TextBox, "Entry", 1, 2, 1, 20, "", 0);
            c.borderStyle = 1;
            return c;
        }(),
        C(ControlKind::Button, "Backcmd", 4, 2, 3, 10, "&Back", 1),
        C(ControlKind::Button, "Againcmd", 4, 14, 3, 10, "&Again", 2),
    };
    return w;
}

forms::WindowDef FieldCaptions() {
    forms::WindowDef w;
    w.name = "Fields";
    w.caption = "Fields";
    w.top = 2;
    w.left = 2;
    w.height = 12;
    w.width = 40;
    w.border = forms::BorderStyle::FixedSingle;
    auto caption = [](const char* name, int top, const char* text, const char* field) {
        ControlDef c = C(ControlKind::Label, name, top, 2, 1, 6, text, -1);
        c.accessFor = field;
        return c;
    };
    // Tab index 3 and a caption of its own, yet not visible: the case of an access letter whose
    // field cannot be seen.
    ControlDef hiddenBox = C(ControlKind::TextBox, "HiddenBox", 8, 10, 1, 10, "", 3);
    hiddenBox.visible = false;
    // List order and tab order differ on purpose of the data: Gocmd comes last here but has tab
    // index 0, ahead of NameBox with 1. Label4 also holds an ampersand followed by a space, before
    // the one that marks a letter.
    w.controls = {
        caption("Label1", 1, "&Name", "NameBox"),
        C(ControlKind::TextBox, "NameBox", 1, 10, 1, 20, "", 1),
        caption("Label2", 3, "&Size", "SizeList"),
        C(ControlKind::ListBox, "SizeList", 3, 10, 4, 12, "", 2),
        C(ControlKind::Label, "Label4", 7, 2, 1, 14, "Plain & &simple", -1),
        caption("Label3", 8, "&Hid", "HiddenBox"),
        hiddenBox,
        C(ControlKind::Button, "Gocmd", 1, 32, 3, 6, "&Go", 0),
    };
    return w;
}

forms::WindowDef TwinButtons() {
    forms::WindowDef w;
    w.name = "Twins";
    w.caption = "Twins";
    w.top = 2;
    w.left = 2;
    w.height = 8;
    w.width = 62;
    w.border = forms::BorderStyle::FixedSingle;
    w.controls = {
        C(ControlKind::Button, "Quitcmd", 1, 2, 3, 10, "&Quit", 0),
        C(ControlKind::Button, "Savecmd", 1, 14, 3, 10, "&Save", 1),
        C(ControlKind::Button, "Sendcmd", 1, 26, 3, 10, "&Send", 2),
        C(ControlKind::Button, "Tallycmd", 1, 38, 3, 10, "&Tally", 3),
        C(ControlKind::Button, "Tellcmd", 1, 50, 3, 10, "&Tell", 4),
    };
    // Hides Tellcmd by position, so it must remain the last entry in the list.
    w.controls.back().visible = false;
    return w;
}

bool Shows(const forms::CellScreen& s, const std::string& text) { return RowOf(s, text) >= 0; }

// Matches within a single row, so text that wraps onto the next is not found. An empty text
// matches row 0, which makes Shows true for it.
int RowOf(const forms::CellScreen& s, const std::string& text) {
    for (int r = 0; r < forms::ScreenRows; ++r)
        if (s.rowText(r).find(text) != std::string::npos) return r;
    return -1;
}

std::string EventName(forms::Event e) {
    switch (e) {
        case forms::Event::Load:
            return "Load";
        case forms::Event::Click:
            return "Click";
        case forms::Event::DblClick:
            return "DblClick";
        case forms::Event::Change:
            return "Change";
        case forms::Event::Close:
            return "Close";
    }
    return "?";
}

// The toolkit is built from backend and dirs, so the class must keep declaring those two before
// tk. Other windows have to be defined by the test that uses them.
ToolkitFixture::ToolkitFixture() : tk(backend, dirs) {
    tk.define(TestForm());
    tk.define(ChildDialog());
}

void ToolkitFixture::record(const std::string& window, const std::string& control, forms::Event event) {
    // Control and event are captured by copy because the handler runs long after this call
    // returns.
    tk.on(window, control, event, [this, control, event] {
        std::string entry = control + "." + EventName(event);
        // The index is read when the event arrives, so one registration under Code serves both
        // boxes: the second logs Code(1).Change, while a control outside an array logs
        // Name.Change.
        if (tk.eventIndex() >= 0) entry = control + "(" + std::to_string(tk.eventIndex()) + ")." + EventName(event);
        log.push_back(entry);
    });
}

void ToolkitFixture::recordAll() {
    using forms::Event;
    for (const char* c : {"Items", "File1"})
        for (Event e : {Event::Click, Event::DblClick}) record("Form", c, e);
    for (const char* c : {"Name", "Code", "Drive1", "Dir1"}) record("Form", c, Event::Change);
    for (const char* c : {"OKcmd", "Cancelcmd", "Zapcmd", "FileNewmnu", "FileSecretmnu", "FileExitmnu",
                          "ViewAllmnu", "HelpHelpmnu", "HelpAboutmnu"})
        record("Form", c, Event::Click);
    for (const char* c : {"Backcmd", "Againcmd"}) record("Child", c, Event::Click);
    record("Child", "Entry", Event::Change);
}

std::string ToolkitFixture::joined() const {
    std::string out;
    // The space goes in only once out holds something, so there is none at the front, and an empty
    // log gives an empty text.
    for (const auto& e : log) out += (out.empty() ? "" : " ") + e;
    return out;
}

// The check is queued and runs after the steps scripted before it, so call it right after the keys
// whose effect it tests.
void ToolkitFixture::expectFocus(const std::string& control, int index) {
    backend.then([this, control, index] {
        EXPECT_EQ(tk.focusedControl(), control);
        EXPECT_EQ(tk.focusedIndex(), index) << control;
    });
}

}  // namespace forms_test
