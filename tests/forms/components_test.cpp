// One control at a time, as a component is tested on its own: built from its definition alone in
// a window of its own, driven with keys, drawn into a cell screen, and its cells compared as
// text, background and text colours (one hex digit a cell), with the events it fired. Each case
// is data: the definition, the rows, the focus, the keys, what it shows.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "forms/control.h"
#include "forms/handles.h"
#include "forms/window_state.h"
#include "test_window.h"
#include "text/utf8.h"

namespace forms_test {
namespace {

using forms::ControlDef;
using forms::ControlKind;
using forms::Event;
using forms::KeyCode;
using forms::KeyEvent;
using forms::Palette;

// The control alone in a window whose inner area starts at screen row 1, column 1; the host
// records what it fires.
class OneControl final : public forms::ControlHost {
public:
    explicit OneControl(ControlDef def) {
        window_.def = {.name = "Solo", .top = 0, .left = 0, .height = def.top + def.height + 2,
                       .width = def.left + def.width + 2, .border = forms::BorderStyle::FixedSingle};
        window_.controls.push_back(forms::MakeControl(std::move(def), window_, *this));
    }

    forms::Control& control() { return *window_.controls.front(); }
    void focus() {
        window_.focus = 0;
        control().focused(false);
    }
    void blur() {
        window_.focus = -1;
        control().unfocused();
    }
    void key(const KeyEvent& k) { control().key(k); }

    // The control's cells as drawn: one string a row, of characters, backgrounds, text colours.
    struct Look {
        std::vector<std::string> text, bg, fg;
    };
    Look draw() {
        forms::CellScreen screen;
        const forms::Rect r = control().rect();
        forms::Painter p(screen, r);
        control().draw(p, r, window_.focus == 0);
        Look look;
        for (int row = r.top; row <= r.bottom(); ++row) {
            const std::u32string cells = text::DecodeUtf8(screen.rowText(row));
            look.text.push_back(text::EncodeUtf8(cells.substr(static_cast<std::size_t>(r.left),
                                                              static_cast<std::size_t>(r.width))));
            look.bg.push_back(screen.rowBackgrounds(row).substr(static_cast<std::size_t>(r.left),
                                                                 static_cast<std::size_t>(r.width)));
            look.fg.push_back(screen.rowForegrounds(row).substr(static_cast<std::size_t>(r.left),
                                                                 static_cast<std::size_t>(r.width)));
        }
        return look;
    }

    std::vector<std::string> fired;

private:
    void deliver(forms::Control&, Event event) override { fired.push_back(EventName(event)); }
    void showMessage(const std::string&, const std::string&) override {}
    forms::DirectorySource& directories() override { return directories_; }
    void hiding(forms::Control&) override {}
    void menusChanged(forms::WindowState&) override {}

    forms::WindowState window_;
    FakeDirectories directories_;
};

KeyEvent Key(KeyCode code) { return {.code = code}; }
std::vector<KeyEvent> Typed(const std::string& utf8) {
    std::vector<KeyEvent> keys;
    for (char32_t ch : text::DecodeUtf8(utf8)) keys.push_back({.code = KeyCode::Char, .ch = ch});
    return keys;
}

struct Case {
    const char* name;
    ControlDef def;
    std::vector<std::string> rows;  // a list box's rows
    bool focused;
    std::vector<KeyEvent> keys;
    std::vector<std::string> text, bg, fg;
    std::vector<std::string> fired;
};

std::vector<Case> Cases() {
    const ControlDef list{.kind = ControlKind::ListBox, .top = 0, .left = 0, .height = 5, .width = 8,
                          .colours = Palette::Field, .tabIndex = 0};
    const ControlDef box{.kind = ControlKind::TextBox, .top = 0, .left = 0, .width = 8, .colours = Palette::Field,
                         .tabIndex = 0, .borderStyle = 1};
    const ControlDef button{.kind = ControlKind::Button, .top = 0, .left = 0, .height = 3, .width = 8,
                            .colours = Palette::Button, .text = "&Go", .tabIndex = 0};
    const std::vector<std::string> five = {"Ann", "Bob", "Cy", "Di", "Ed"};
    return {
        // Down from no row selects the first; three more scroll the view to keep it in sight,
        // with the thumb of the scroll mark at the bottom.
        {"a focused list: the selected row white on blue, the frame double", list, five, true,
         {Key(KeyCode::Down), Key(KeyCode::Down), Key(KeyCode::Down), Key(KeyCode::Down)},
         {"╔══════╗", "║Bob   ║", "║Cy    ▓", "║Di    ║", "╚══════╝"},
         {"77777777", "77777777", "77777777", "71111117", "77777777"},
         {"00000000", "00000000", "00000000", "0ffffff0", "00000000"},
         {"Click", "Click", "Click", "Click"}},
        // A focused list shows the focus by its frame while no row is selected.
        {"a focused list with no row selected", list, five, true, {},
         {"╔══════╗", "║Ann   ▓", "║Bob   ║", "║Cy    ║", "╚══════╝"},
         {"77777777", "77777777", "77777777", "77777777", "77777777"},
         {"00000000", "00000000", "00000000", "00000000", "00000000"},
         {}},
        {"a list that lost the focus: its selected row in its colours swapped", list, five, false,
         {Key(KeyCode::End)},
         {"┌──────┐", "│Cy    │", "│Di    │", "│Ed    ▓", "└──────┘"},
         {"77777777", "77777777", "77777777", "70000007", "77777777"},
         {"00000000", "00000000", "00000000", "07777770", "00000000"},
         {"Click"}},
        // Typed past its width the box scrolls, the caret resting on the closing bracket; Home
        // shows the start again. Each character typed is a change.
        {"a bracketed text box scrolled by typing and Home", box, {}, true,
         [] {
             std::vector<KeyEvent> keys = Typed("abcdefghij");
             keys.push_back(Key(KeyCode::Home));
             return keys;
         }(),
         {"[abcdef]"}, {"77777777"}, {"00000000"},
         std::vector<std::string>(10, "Change")},
        {"a focused button: a double frame, its access letter in red, Enter presses it", button, {}, true,
         {Key(KeyCode::Enter), Typed(" ").front()},
         {"╔══════╗", "║  Go  ║", "╚══════╝"},
         {"77777777", "77777777", "77777777"},
         {"00000000", "00040000", "00000000"},
         {"Click", "Click"}},
        {"a caption naming a field: its access letter in red on black",
         {.kind = ControlKind::Label, .top = 0, .left = 0, .width = 6, .colours = Palette::Caption, .text = "Na&me",
          .accessFor = "Name"},
         {}, false, {}, {"Name  "}, {"000000"}, {"ff4fff"}, {}},
        {"a warning label, its \"&\" shown as written",
         {.kind = ControlKind::Label, .top = 0, .left = 0, .width = 7, .colours = Palette::Warning, .text = "A & B"},
         {}, false, {}, {"A & B  "}, {"ccccccc"}, {"eeeeeee"}, {}},
    };
}

TEST(Components, EachDrawsWhatItsKeysLeaveInItsPaletteColours) {
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.name);
        OneControl one(c.def);
        if (c.def.kind == ControlKind::ListBox)
            for (const std::string& row : c.rows) forms::ListBox(one.control()).addItem(row);
        one.focus();
        for (const KeyEvent& k : c.keys) one.key(k);
        if (!c.focused) one.blur();
        const OneControl::Look look = one.draw();
        EXPECT_EQ(look.text, c.text);
        EXPECT_EQ(look.bg, c.bg);
        EXPECT_EQ(look.fg, c.fg);
        EXPECT_EQ(one.fired, c.fired);
    }
}

}  // namespace
}  // namespace forms_test
