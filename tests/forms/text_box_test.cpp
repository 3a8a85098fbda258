// Text boxes: editing keys, scrolling, the caret, change events.
#include <functional>

#include "test_window.h"
#include "text/utf8.h"

namespace forms_test {
namespace {

using forms::KeyCode;

// "Name" is a bracketed box on screen row 3, columns 15 to 26: ten cells of text from column 16.
constexpr int NameRow = InnerRow0 + 0, NameTextCol = InnerCol0 + 12 + 1;

class TextBoxes : public ToolkitFixture {};

TEST_F(TextBoxes, EditingKeys) {
    struct Case {
        const char* name;
        const char* start;
        std::function<void(forms::HeadlessBackend&)> keys;
        const char* expected;
        int caret;  // cells after the start of the text
    } cases[] = {
        {"insert before the caret", "abc", [](auto& b) { b.key(KeyCode::Left).key(KeyCode::Left).type("X"); }, "aXbc", 2},
        {"Home then type", "abc", [](auto& b) { b.key(KeyCode::Home).type("X"); }, "Xabc", 1},
        {"Backspace at the end", "abc", [](auto& b) { b.key(KeyCode::Backspace); }, "ab", 2},
        {"Delete at the start", "abc", [](auto& b) { b.key(KeyCode::Home).key(KeyCode::Delete); }, "bc", 0},
        {"Backspace in the middle", "abc", [](auto& b) { b.key(KeyCode::Left).key(KeyCode::Backspace); }, "ac", 1},
        {"Delete at the end does nothing", "abc", [](auto& b) { b.key(KeyCode::Delete); }, "abc", 3},
        {"Backspace at the start does nothing", "abc", [](auto& b) { b.key(KeyCode::Home).key(KeyCode::Backspace); }, "abc", 0},
        {"overwrite", "abc", [](auto& b) { b.key(KeyCode::Insert).key(KeyCode::Home).type("XY"); }, "XYc", 2},
        {"overwrite past the end appends", "ab", [](auto& b) { b.key(KeyCode::Insert).key(KeyCode::Left).type("XYZ"); }, "aXYZ", 4},
        {"Insert twice is insert again", "abc", [](auto& b) { b.key(KeyCode::Insert).key(KeyCode::Insert).key(KeyCode::Home).type("X"); }, "Xabc", 1},
        {"End and Right stay at the end", "abc", [](auto& b) { b.key(KeyCode::Home).key(KeyCode::End).key(KeyCode::Right).type("d"); }, "abcd", 4},
        {"Ctrl and Alt letters are not text", "abc", [](auto& b) { b.ctrl(U'a').alt(U'q'); }, "abc", 3},
        {"a code point is one character", "aü", [](auto& b) { b.key(KeyCode::Backspace).type("é"); }, "aé", 2},
    };
    for (auto& c : cases) {
        forms::HeadlessBackend b;
        forms::Toolkit t(b, dirs);
        t.define(TestForm());
        t.textBox("Form", "Name").setText(c.start);
        c.keys(b);
        b.check([&](const forms::CellScreen& s) {
            EXPECT_TRUE(s.cursorVisible) << c.name;
            EXPECT_EQ(s.cursorRow, NameRow) << c.name;
            EXPECT_EQ(s.cursorCol, NameTextCol + c.caret) << c.name;
        });
        t.run("Form");
        EXPECT_EQ(t.textBox("Form", "Name").text(), c.expected) << c.name;
    }
}

TEST_F(TextBoxes, ScrollsToKeepTheCaretInView) {
    auto shown = [](const forms::CellScreen& s) {
        return text::EncodeUtf8(text::DecodeUtf8(s.rowText(NameRow)).substr(NameTextCol - 1, 12));
    };
    backend.type("abcdefghijklmno");
    backend.check([&](const forms::CellScreen& s) {
        EXPECT_EQ(shown(s), "[fghijklmno]");
        EXPECT_EQ(s.cursorCol, NameTextCol + 10);  // on the closing bracket, after the text
    });
    backend.key(KeyCode::Home);
    backend.check([&](const forms::CellScreen& s) {
        EXPECT_EQ(shown(s), "[abcdefghij]");
        EXPECT_EQ(s.cursorCol, NameTextCol);
    });
    backend.key(KeyCode::End).key(KeyCode::Backspace).key(KeyCode::Backspace).key(KeyCode::Backspace);
    backend.check([&](const forms::CellScreen& s) {
        EXPECT_EQ(shown(s), "[cdefghijkl]");  // the box stays full while the text allows
        EXPECT_EQ(s.cursorCol, NameTextCol + 10);
    });
    // A text that exactly fills the box is shown whole when it gets the focus.
    backend.key(KeyCode::Backspace).key(KeyCode::Backspace).key(KeyCode::Tab).key(KeyCode::BackTab);
    backend.check([&](const forms::CellScreen& s) {
        EXPECT_EQ(shown(s), "[abcdefghij]");
        EXPECT_EQ(s.cursorCol, NameTextCol + 10);
    });
    runScript();
}

TEST_F(TextBoxes, GettingTheFocusPutsTheCaretAtTheEnd) {
    tk.textBox("Form", "Code", 0).setText("hello");
    backend.key(KeyCode::Tab);  // to Code(0): six cells, no border, screen row 5 from column 15
    backend.check([&](const forms::CellScreen& s) {
        EXPECT_EQ(s.cursorRow, InnerRow0 + 2);
        EXPECT_EQ(s.cursorCol, InnerCol0 + 12 + 5);
    });
    backend.key(KeyCode::Home).key(KeyCode::Tab).key(KeyCode::BackTab);
    backend.check([&](const forms::CellScreen& s) { EXPECT_EQ(s.cursorCol, InnerCol0 + 12 + 5); });
    backend.key(KeyCode::Tab).key(KeyCode::Tab);  // the list box: no cursor
    backend.check([&](const forms::CellScreen& s) { EXPECT_FALSE(s.cursorVisible); });
    runScript();
}

// A box without the focus shows the start of its text, so that a long text never reads as its
// end alone (a car number -1234 as "1234"); with the focus the caret rules hold as before.
TEST_F(TextBoxes, ABoxWithoutTheFocusShowsTheStartOfItsText) {
    auto name = [](const forms::CellScreen& s) {
        return text::EncodeUtf8(text::DecodeUtf8(s.rowText(NameRow)).substr(NameTextCol - 1, 12));
    };
    // Code(1): six cells without a border, screen row 5 from column 23.
    auto code1 = [](const forms::CellScreen& s) {
        return text::EncodeUtf8(text::DecodeUtf8(s.rowText(InnerRow0 + 2)).substr(InnerCol0 + 20, 6));
    };
    // Filled while it has no focus.
    tk.textBox("Form", "Code", 1).setText("-1234567");
    backend.type("abcdefghijklmno");
    backend.check([&](const forms::CellScreen& s) {
        EXPECT_EQ(name(s), "[fghijklmno]");  // focused: the caret at the end, in view
        EXPECT_EQ(code1(s), "-12345");
    });
    // Losing the focus scrolls it back to the start; getting it again puts the caret at the end.
    backend.key(KeyCode::Tab);
    backend.check([&](const forms::CellScreen& s) { EXPECT_EQ(name(s), "[abcdefghij]"); });
    backend.key(KeyCode::BackTab);
    backend.check([&](const forms::CellScreen& s) {
        EXPECT_EQ(name(s), "[fghijklmno]");
        EXPECT_EQ(s.cursorCol, NameTextCol + 10);
    });
    // Filled while it has the focus: the caret goes to the end, as before.
    backend.then([&] { tk.textBox("Form", "Name").setText("0123456789ABCDEF"); });
    backend.check([&](const forms::CellScreen& s) { EXPECT_EQ(name(s), "[6789ABCDEF]"); });
    // A click into a box without the focus places the caret on the character clicked, as shown.
    backend.click(InnerRow0 + 2, InnerCol0 + 20 + 2).type("X");
    runScript();
    EXPECT_EQ(tk.textBox("Form", "Code", 1).text(), "-1X234567");
}

TEST_F(TextBoxes, ClickPlacesTheCaret) {
    tk.textBox("Form", "Name").setText("abcdef");
    backend.click(NameRow, NameTextCol + 2).type("X");
    backend.click(NameRow, NameTextCol + 9).type("Y");  // past the end: at the end
    runScript();
    EXPECT_EQ(tk.textBox("Form", "Name").text(), "abXcdefY");
}

TEST_F(TextBoxes, ChangeEventsFromProgramAndUserWithoutLoops) {
    recordAll();
    tk.textBox("Form", "Name").setText("x");
    tk.textBox("Form", "Name").setText("x");  // the same text: no change
    tk.textBox("Form", "Code", 1).setText("1");
    EXPECT_EQ(joined(), "Name.Change Code(1).Change");
    log.clear();

    // A change handler that rewrites its own box ends after one more change.
    int changes = 0;
    tk.on("Form", "Name", forms::Event::Change, [&] {
        ++changes;
        std::string t = tk.textBox("Form", "Name").text();
        for (char& ch : t) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        tk.textBox("Form", "Name").setText(t);
    });
    backend.key(KeyCode::Backspace).type("ab");
    runScript();
    EXPECT_EQ(tk.textBox("Form", "Name").text(), "AB");
    EXPECT_EQ(changes, 5);  // Backspace (already upper), then 'a' and 'b' each with its rewrite
}

}  // namespace
}  // namespace forms_test
