// Message boxes and input boxes.
#include <cstdlib>
#include <functional>

#include "test_window.h"
#include "text/utf8.h"

namespace forms_test {
namespace {

using forms::KeyCode;
using forms::MsgButtons;
using forms::MsgResult;

// Plays scripted keys, clicks and screen checks into message boxes and input boxes and compares
// the answers that come back. The script is queued first, because messageBox and inputBox keep
// control until the box is answered and take their input from that queue meanwhile. The table
// cases build their own backend and toolkit; the other tests share the fixture's backend, tk and
// log. A box that finds the queue empty ends in InputEnded, so a script has to close the box it
// opens.
class Boxes : public ToolkitFixture {};

// Where a letter must decide, the default is the other button: Y is tried with No as the default,
// so Yes cannot come from the default.
TEST_F(Boxes, MessageBoxKeys) {
    struct Case {
        const char* name;
        MsgButtons buttons;
        MsgResult defaultButton;
        std::function<void(forms::HeadlessBackend&)> keys;
        MsgResult expected;
    } cases[] = {
        {"Enter presses default Yes", MsgButtons::YesNo, MsgResult::Yes, [](auto& b) { b.key(KeyCode::Enter); }, MsgResult::Yes},
        {"Enter presses default No", MsgButtons::YesNo, MsgResult::No, [](auto& b) { b.key(KeyCode::Enter); }, MsgResult::No},
        {"Y", MsgButtons::YesNo, MsgResult::No, [](auto& b) { b.type("Y"); }, MsgResult::Yes},
        {"y", MsgButtons::YesNo, MsgResult::No, [](auto& b) { b.type("y"); }, MsgResult::Yes},
        {"n", MsgButtons::YesNo, MsgResult::Yes, [](auto& b) { b.type("n"); }, MsgResult::No},
        {"Alt+N", MsgButtons::YesNo, MsgResult::Yes, [](auto& b) { b.alt(U'N'); }, MsgResult::No},
        {"Esc does nothing", MsgButtons::YesNo, MsgResult::No,
         [](auto& b) { b.key(KeyCode::Esc).key(KeyCode::Esc).key(KeyCode::Enter); }, MsgResult::No},
        {"other letters do nothing", MsgButtons::YesNo, MsgResult::No,
         [](auto& b) { b.type("q").key(KeyCode::Enter); }, MsgResult::No},
        {"Tab then Enter", MsgButtons::YesNo, MsgResult::Yes,
         [](auto& b) { b.key(KeyCode::Tab).key(KeyCode::Enter); }, MsgResult::No},
        {"Space on the focus", MsgButtons::YesNo, MsgResult::No, [](auto& b) { b.type(" "); }, MsgResult::No},
        {"OK by Enter", MsgButtons::OK, MsgResult::OK, [](auto& b) { b.key(KeyCode::Enter); }, MsgResult::OK},
        {"OK ignores Y", MsgButtons::OK, MsgResult::OK, [](auto& b) { b.type("y").key(KeyCode::Enter); }, MsgResult::OK},
    };
    for (auto& c : cases) {
        forms::HeadlessBackend b;
        forms::Toolkit t(b, dirs);
        c.keys(b);
        EXPECT_EQ(t.messageBox("Question text", "Title", c.buttons, c.defaultButton), c.expected) << c.name;
        // The answer alone proves too little where a key should be ignored. If Esc closed the box
        // with No, the result would still be No, but the second Esc and the Enter would be left in
        // the script.
        EXPECT_TRUE(b.scriptDone()) << c.name;
    }
}

TEST_F(Boxes, MessageBoxIsCentredWithTitleWrappedTextAndFocusOnDefault) {
    std::string text = "Duplicate Car Number.  Accept?  This sentence is long enough to need a second line.";
    backend.check([&](const forms::CellScreen& s) {
        int top = RowOf(s, " Warning ");
        ASSERT_GE(top, 0);
        // Decoded to one element per character, so that an index is a screen column; in UTF-8 a
        // frame character takes three bytes.
        std::u32string frame = text::DecodeUtf8(s.rowText(top));
        auto left = frame.find(U'╔'), right = frame.find(U'╗');
        ASSERT_NE(left, std::u32string::npos);
        ASSERT_NE(right, std::u32string::npos);
        EXPECT_EQ(frame.substr(0, left), std::u32string(left, U'░'));
        // Centred: as much desktop left of the box as right of it (within one column), and
        // vertically as well.
        EXPECT_LE(std::abs(static_cast<int>(left) - static_cast<int>(79 - right)), 1);
        int bottom = top;
        while (bottom < 24 && text::DecodeUtf8(s.rowText(bottom)).find(U'╝') == std::u32string::npos) ++bottom;
        // Rows above the box against rows below it: a top of 8 and a bottom of 16 would give 8 and
        // 8.
        EXPECT_LE(std::abs(top - (24 - bottom)), 1);
        // The text wrapped at word boundaries, at most 50 columns, the two spaces kept.
        EXPECT_EQ(RowOf(s, "Duplicate Car Number.  Accept?"), top + 2);
        // At 50 columns the first line ends after "This sentence is" (48 characters), because
        // "long" would reach 53; the rest, ending in these words, moves to the second line.
        EXPECT_TRUE(Shows(s, "second line."));
        EXPECT_LE(static_cast<int>(right - left) - 1, 54);
        // The default (No) has the double frame of the focus; Yes a single one.
        std::string buttons = s.rowText(RowOf(s, "Yes") - 1);
        EXPECT_NE(buttons.find("┌────────┐  ╔════════╗"), std::string::npos) << buttons;
    });
    backend.key(KeyCode::Enter);
    EXPECT_EQ(tk.messageBox(text, "Warning", MsgButtons::YesNo, MsgResult::No), MsgResult::No);
}

TEST_F(Boxes, MessageBoxButtonsByMouse) {
    // The button's place is known once the box is drawn, so the click is queued from inside the
    // check, while the box waits. No is the default, so Yes must come from the click.
    backend.check([&](const forms::CellScreen& s) {
        int row = RowOf(s, " Yes ");
        std::u32string cells = text::DecodeUtf8(s.rowText(row));
        int col = static_cast<int>(cells.find(U"Yes"));
        backend.click(row, col);
    });
    EXPECT_EQ(tk.messageBox("Pick", "Mouse", MsgButtons::YesNo, MsgResult::No), MsgResult::Yes);
}

TEST_F(Boxes, MessageBoxOverAWindowReturnsToIt) {
    tk.on("Form", "OKcmd", forms::Event::Click, [&] {
        log.push_back(tk.messageBox("Over the form", "Box", MsgButtons::YesNo, MsgResult::Yes) == MsgResult::Yes
                          ? "yes"
                          : "no");
    });
    backend.key(KeyCode::Enter);
    backend.check([&](const forms::CellScreen& s) {
        EXPECT_TRUE(Shows(s, "Over the form"));
        EXPECT_TRUE(Shows(s, "Test Form"));  // the form stays drawn under the box
    });
    backend.type("n");
    // Runs after the box has returned and the handler has logged its answer. Were the box still
    // open at this step, "no" would come second in the log.
    backend.then([&] { log.push_back(tk.activeWindow()); });
    runScript();
    EXPECT_EQ(joined(), "no Form");
}

// An empty string stands for a cancelled box and for an empty answer alike, so a caller cannot
// tell them apart. Tab leads from the field to OK, and BackTab wraps round to Cancel.
TEST_F(Boxes, InputBox) {
    struct Case {
        const char* name;
        std::function<void(forms::HeadlessBackend&)> keys;
        const char* expected;
    } cases[] = {
        {"typed and Enter", [](auto& b) { b.type("12").key(KeyCode::Enter); }, "12"},
        {"Esc cancels", [](auto& b) { b.type("12").key(KeyCode::Esc); }, ""},
        {"Tab to OK then Enter", [](auto& b) { b.type("abc").key(KeyCode::Tab).key(KeyCode::Enter); }, "abc"},
        {"BackTab to Cancel then Enter", [](auto& b) { b.type("abc").key(KeyCode::BackTab).key(KeyCode::Enter); }, ""},
        {"letters y and n are text", [](auto& b) { b.type("yn").key(KeyCode::Enter); }, "yn"},
        {"empty answer", [](auto& b) { b.key(KeyCode::Enter); }, ""},
    };
    for (auto& c : cases) {
        forms::HeadlessBackend b;
        forms::Toolkit t(b, dirs);
        c.keys(b);
        EXPECT_EQ(t.inputBox("How many cars in a group?", "Groups"), c.expected) << c.name;
        EXPECT_TRUE(b.scriptDone()) << c.name;
    }
}

TEST_F(Boxes, InputBoxShowsPromptTitleAndAnEmptyField) {
    backend.check([&](const forms::CellScreen& s) {
        EXPECT_TRUE(Shows(s, " Groups "));
        int prompt = RowOf(s, "How many cars in a group?");
        ASSERT_GE(prompt, 0);
        std::string field = s.rowText(prompt + 2);
        auto open = field.find('['), close = field.rfind(']');
        ASSERT_NE(open, std::string::npos);
        // Finding no character other than a space between the outermost brackets means the field
        // starts blank.
        EXPECT_EQ(field.substr(open + 1, close - open - 1).find_first_not_of(' '), std::string::npos);
        EXPECT_TRUE(s.cursorVisible);
        EXPECT_EQ(s.cursorRow, prompt + 2);
        EXPECT_TRUE(Shows(s, "OK"));
        EXPECT_TRUE(Shows(s, "Cancel"));
    });
    backend.key(KeyCode::Esc);
    EXPECT_EQ(tk.inputBox("How many cars in a group?", "Groups"), "");
}

TEST_F(Boxes, EndOfInputInABoxOutsideARunThrowsInputEnded) {
    EXPECT_THROW(tk.messageBox("No keys", "Box"), forms::InputEnded);
    // The second box is opened after the first has thrown, which shows that the toolkit still
    // works; the empty window name below shows that neither box stayed active.
    EXPECT_THROW(tk.inputBox("No keys", "Box"), forms::InputEnded);
    EXPECT_EQ(tk.activeWindow(), "");
}

}  // namespace
}  // namespace forms_test
