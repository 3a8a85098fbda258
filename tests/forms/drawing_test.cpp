// What the screen shows: desktop, frames, captions, marks, menu bar, controls, the focus.
#include "test_window.h"
#include "text/utf8.h"

namespace forms_test {
namespace {

using forms::CellScreen;
using forms::KeyCode;

std::u32string Cells(const CellScreen& s, int row) { return text::DecodeUtf8(s.rowText(row)); }
std::u32string Cells(const CellScreen& s, int row, int col, int n) {
    return Cells(s, row).substr(static_cast<std::size_t>(col), static_cast<std::size_t>(n));
}

// The access-key marks of a row's cells: '^' for a marked cell, '.' for any other.
std::string Marks(const CellScreen& s, int row, int col, int n) {
    std::string out;
    for (int c = col; c < col + n; ++c) out += s.at(row, c).accessKey ? '^' : '.';
    return out;
}

class Drawing : public ToolkitFixture {};

TEST_F(Drawing, DesktopHintAndWindowFrame) {
    tk.setDesktopHint(24, " F10 Menu");
    backend.check([&](const CellScreen& s) {
        EXPECT_EQ(Cells(s, 0), std::u32string(80, U'░'));
        EXPECT_EQ(s.rowBackgrounds(0), std::string(80, '1'));
        EXPECT_EQ(s.rowForegrounds(0), std::string(80, '7'));
        EXPECT_EQ(s.rowText(24).substr(0, 10), " F10 Menu ");
        EXPECT_EQ(s.rowBackgrounds(24), std::string(80, '7'));
        EXPECT_EQ(s.rowForegrounds(24), std::string(80, '0'));

        // Sizable: double lines; control box at the left, minimize and maximize at the right.
        std::u32string top = Cells(s, FormTop);
        EXPECT_EQ(top.substr(0, 6), U"░░╔[■]");
        EXPECT_EQ(top.substr(FormLeft + 62 - 3, 4), U"▼▲╗░");
        auto title = top.find(U" Test Form ");
        ASSERT_NE(title, std::u32string::npos);
        int leftGap = static_cast<int>(title) - FormLeft, rightGap = FormLeft + 61 - static_cast<int>(title + 11);
        EXPECT_LE(std::abs(leftGap - rightGap), 1);  // centred
        EXPECT_EQ(Cells(s, FormTop + 21, FormLeft, 2), U"╚═");
        EXPECT_EQ(Cells(s, FormTop + 5, FormLeft, 1), U"║");
        EXPECT_EQ(s.rowBackgrounds(FormTop + 5).substr(FormLeft, 62), std::string(62, '7'));
    });
    runScript();
}

// A caption too long to be centred stays between the control box and the marks: whole while it
// fits there, cut at its end when it does not.
TEST_F(Drawing, LongCaptionsKeepTheirStartAndTheMarks) {
    const std::u32string fits(53, U'f');  // with its two spaces exactly the 55 cells between
    const std::u32string tooLong = U"Filename is " + std::u32string(58, U'n');
    backend.then([&] { tk.setCaption("Form", text::EncodeUtf8(fits)); });
    backend.check([&](const CellScreen& s) {
        EXPECT_EQ(Cells(s, FormTop, FormLeft, 62), U"╔[■] " + fits + U" ▼▲╗");
    });
    backend.then([&] { tk.setCaption("Form", text::EncodeUtf8(tooLong)); });
    backend.check([&](const CellScreen& s) {
        EXPECT_EQ(Cells(s, FormTop, FormLeft, 62), U"╔[■] " + tooLong.substr(0, 54) + U"▼▲╗");
    });
    runScript();
}

TEST_F(Drawing, FixedSingleFrameWithoutMinMax) {
    tk.on("Form", "OKcmd", forms::Event::Click, [&] { tk.showModal("Child"); });
    backend.key(KeyCode::Enter);
    backend.check([&](const CellScreen& s) {
        EXPECT_EQ(Cells(s, 6, 20, 4), U"┌[■]");
        EXPECT_EQ(Cells(s, 6, 46, 4), U"───┐");
        EXPECT_EQ(Cells(s, 15, 20, 1), U"└");
        EXPECT_TRUE(Shows(s, "Test Form"));  // the window under the modal one stays drawn
    });
    runScript();
}

TEST_F(Drawing, MenuBarCaptionsWithAccessLettersInRed) {
    backend.check([&](const CellScreen& s) {
        EXPECT_EQ(Cells(s, FormTop + 1, FormLeft, 20), U"║  File  View  Help ");
        std::string fg = s.rowForegrounds(FormTop + 1);
        EXPECT_EQ(fg.substr(FormLeft + 2, 16), "0400000400000400");  // F, V, H in red
        EXPECT_EQ(Marks(s, FormTop + 1, FormLeft + 2, 16), ".^.....^.....^..");  // and marked
        EXPECT_EQ(s.rowBackgrounds(FormTop + 1).substr(FormLeft + 1, 20), std::string(20, '7'));
    });
    runScript();
}

TEST_F(Drawing, OpenMenuHighlightsTitleAndItemAndSetsOffTheShortcut) {
    backend.alt(U'h');
    backend.check([&](const CellScreen& s) {
        int col = FormLeft + 14;  // " Help " starts here
        EXPECT_EQ(Cells(s, FormTop + 1, col, 6), U" Help ");
        EXPECT_EQ(s.rowBackgrounds(FormTop + 1).substr(col, 6), "000000");
        EXPECT_EQ(s.rowForegrounds(FormTop + 1).substr(col, 6), "ffffff");
        EXPECT_EQ(Cells(s, FormTop + 2, col, 12), U"┌──────────┐");
        EXPECT_EQ(Cells(s, FormTop + 3, col, 12), U"│ Help  F1 │");
        EXPECT_EQ(Cells(s, FormTop + 4, col, 12), U"│ About    │");
        EXPECT_EQ(Cells(s, FormTop + 5, col, 12), U"└──────────┘");
        EXPECT_EQ(s.rowBackgrounds(FormTop + 3).substr(col + 1, 10), "0000000000");  // highlighted item
        EXPECT_EQ(s.rowForegrounds(FormTop + 4).substr(col + 1, 10), "0400000000");  // access letter
        // The open title's letter is plain; the items' letters, lit or not, are marked.
        EXPECT_EQ(Marks(s, FormTop + 1, col, 6), "......");
        EXPECT_EQ(Marks(s, FormTop + 3, col + 1, 10), ".^........");
        EXPECT_EQ(Marks(s, FormTop + 4, col + 1, 10), ".^........");
    });
    backend.key(KeyCode::Left);
    backend.check([&](const CellScreen& s) {
        int col = FormLeft + 8;  // " View "
        EXPECT_EQ(Cells(s, FormTop + 3, col, 7), U"│ All │");
        EXPECT_FALSE(Shows(s, "About"));
    });
    backend.key(KeyCode::Left);
    backend.check([&](const CellScreen& s) {
        int col = FormLeft + 2;  // " File ": the separator spans the box
        EXPECT_EQ(Cells(s, FormTop + 5, col, 10), U"├────────┤");
        EXPECT_EQ(Cells(s, FormTop + 6, col, 10), U"│ Exit   │");
    });
    runScript();
}

TEST_F(Drawing, LabelsButtonsAndFocus) {
    tk.label("Form", "Status").setText("A status text that is longer than forty columns of the label");
    backend.check([&](const CellScreen& s) {
        int row = InnerRow0;
        EXPECT_EQ(Cells(s, row, InnerCol0 + 1, 11), U"Na&me:     ");  // "&" shown as written
        EXPECT_EQ(s.rowBackgrounds(row).substr(InnerCol0 + 1, 10), std::string(10, '0'));
        EXPECT_EQ(s.rowForegrounds(row).substr(InnerCol0 + 1, 10), std::string(10, 'f'));
        EXPECT_EQ(Cells(s, InnerRow0 + 18, InnerCol0 + 1, 41), U"A status text that is longer than forty  ");
        // Buttons: single frame, caption centred, access letter red; the hidden one not drawn.
        int top = InnerRow0 + 14, left = InnerCol0 + 2;
        EXPECT_EQ(Cells(s, top, left, 10), U"┌────────┐");
        EXPECT_EQ(Cells(s, top + 1, left, 10), U"│   OK   │");
        EXPECT_EQ(s.rowForegrounds(top + 1).substr(left, 10), "0000400000");
        EXPECT_EQ(Marks(s, top + 1, left, 10), "....^.....");
        EXPECT_EQ(Cells(s, top + 1, left + 24, 10), std::u32string(10, U' '));
    });
    backend.alt(U'o');  // the focus on OK: a double frame
    backend.check([&](const CellScreen& s) {
        int top = InnerRow0 + 14, left = InnerCol0 + 2;
        EXPECT_EQ(Cells(s, top, left, 10), U"╔════════╗");
        EXPECT_EQ(Cells(s, top + 1, left, 10), U"║   OK   ║");
        EXPECT_FALSE(s.cursorVisible);
    });
    backend.then([&] { tk.button("Form", "Zapcmd").setVisible(true); });
    backend.check([&](const CellScreen& s) { EXPECT_EQ(Cells(s, InnerRow0 + 15, InnerCol0 + 26, 10), U"│  Zap   │"); });
    runScript();
}

TEST_F(Drawing, WideCharactersShowAsQuestionMarks) {
    tk.label("Form", "Status").setText("Café 中 ok");
    backend.check([&](const CellScreen& s) { EXPECT_EQ(Cells(s, InnerRow0 + 18, InnerCol0 + 1, 10), U"Café ? ok "); });
    runScript();
}

TEST_F(Drawing, ControlsAreClippedToTheInnerArea) {
    forms::WindowDef w = ChildDialog();
    w.name = "Tiny";
    w.controls[0].width = 60;  // wider than the window
    tk.define(w);
    tk.textBox("Tiny", "Entry").setText(std::string(70, 'x'));
    backend.check([&](const CellScreen& s) {
        EXPECT_EQ(Cells(s, 8, 49, 1), U"│");   // the right frame stays
        EXPECT_EQ(Cells(s, 8, 50, 1), U"░");   // nothing outside the window
    });
    runScript("Tiny");
}

TEST_F(Drawing, ToolkitScreenDrawsTheCurrentState) {
    tk.on("Form", "OKcmd", forms::Event::Click, [&] {
        EXPECT_TRUE(Shows(tk.screen(), "Test Form"));
        tk.setCaption("Form", "Renamed");
        EXPECT_TRUE(Shows(tk.screen(), " Renamed "));
    });
    backend.key(KeyCode::Enter);
    runScript();
    EXPECT_EQ(tk.caption("Form"), "Renamed");
}

}  // namespace
}  // namespace forms_test
