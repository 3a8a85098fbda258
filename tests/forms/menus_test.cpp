// Menus: hidden menus and items are neither drawn nor chosen; mouse on the menu bar.
#include "test_window.h"
#include "text/utf8.h"

namespace forms_test {
namespace {

using forms::CellScreen;
using forms::KeyCode;

class Menus : public ToolkitFixture {
protected:
    Menus() { recordAll(); }
};

TEST_F(Menus, HiddenItemIsNotDrawnNotReachedByArrowsAndNotChosenByItsLetter) {
    tk.menuItem("Form", "FileSecretmnu").setVisible(false);
    EXPECT_FALSE(tk.menuItem("Form", "FileSecretmnu").visible());
    backend.alt(U'f');
    backend.check([&](const CellScreen& s) {
        EXPECT_FALSE(Shows(s, "Secret"));
        EXPECT_TRUE(Shows(s, "│ New... │"));
        EXPECT_EQ(RowOf(s, "├────────┤"), RowOf(s, "New...") + 1);  // the separator follows New
    });
    backend.type("s");                                 // Secret's letter: nothing
    backend.key(KeyCode::Down).key(KeyCode::Enter);    // from New down to Exit, over the separator
    runScript();
    EXPECT_EQ(joined(), "FileExitmnu.Click");
}

TEST_F(Menus, HiddenItemWithShortcutIsNotChosenByTheShortcut) {
    tk.menuItem("Form", "HelpHelpmnu").setVisible(false);
    backend.key(KeyCode::F1).alt(U'h');
    backend.check([&](const CellScreen& s) {
        EXPECT_FALSE(Shows(s, "F1"));
        EXPECT_TRUE(Shows(s, "│ About │"));
    });
    backend.key(KeyCode::Enter);
    runScript();
    EXPECT_EQ(joined(), "HelpAboutmnu.Click");
}

TEST_F(Menus, HiddenMenuIsNotDrawnAndNotOpened) {
    tk.menuItem("Form", "Viewmnu").setVisible(false);
    tk.menuItem("Form", "Helpmnu").setVisible(false);
    backend.check([&](const CellScreen& s) { 
        EXPECT_EQ(text::DecodeUtf8(s.rowText(FormTop + 1)).substr(FormLeft + 1, 16), U"  File          ");
    });
    backend.alt(U'v');  // no menu: and no button has V either
    backend.key(KeyCode::F1);  // the item of a hidden menu
    backend.key(KeyCode::F10).key(KeyCode::Right).key(KeyCode::Enter);  // File is the only menu
    runScript();
    EXPECT_EQ(joined(), "FileNewmnu.Click");
}

TEST_F(Menus, MenuWithNoVisibleItemShowsNoDropDownAndRunsNothing) {
    tk.menuItem("Form", "ViewAllmnu").setVisible(false);
    backend.alt(U'v');
    backend.check([&](const CellScreen& s) {
        EXPECT_EQ(RowOf(s, "┌"), InnerRow0 + 4);  // no box under the menu bar; the first is the list's
        EXPECT_EQ(s.rowBackgrounds(FormTop + 1).substr(FormLeft + 8, 6), "000000");  // the title is lit
    });
    backend.key(KeyCode::Enter).key(KeyCode::Enter);  // the first only closes the menu
    runScript();
    EXPECT_EQ(joined(), "OKcmd.Click");
}

TEST_F(Menus, ShownAgainAfterHiding) {
    tk.menuItem("Form", "FileSecretmnu").setVisible(false);
    tk.menuItem("Form", "FileSecretmnu").setVisible(true);
    tk.menuItem("Form", "FileSecretmnu").setText("&Open...");
    EXPECT_EQ(tk.menuItem("Form", "FileSecretmnu").text(), "&Open...");
    backend.alt(U'f');
    backend.check([&](const CellScreen& s) { EXPECT_TRUE(Shows(s, "│ Open... │")); });
    backend.type("o");
    runScript();
    EXPECT_EQ(joined(), "FileSecretmnu.Click");
}

TEST_F(Menus, Mouse) {
    int bar = FormTop + 1;
    backend.click(bar, FormLeft + 4);  // "File" opens
    backend.check([&](const CellScreen& s) { EXPECT_TRUE(Shows(s, "New...")); });
    backend.click(bar + 2, FormLeft + 5);  // the first item: New
    backend.click(bar, FormLeft + 16);     // "Help"
    backend.click(20, 60);                 // elsewhere: closes, nothing else
    backend.check([&](const CellScreen& s) { EXPECT_FALSE(Shows(s, "About")); });
    backend.click(bar, FormLeft + 10).click(bar, FormLeft + 10);  // View open, closed again
    backend.check([&](const CellScreen& s) { EXPECT_FALSE(Shows(s, "│ All │")); });
    backend.click(bar, FormLeft + 10).key(KeyCode::Enter);
    runScript();
    EXPECT_EQ(joined(), "FileNewmnu.Click ViewAllmnu.Click");
}

TEST_F(Menus, KeysWhileAMenuIsOpenDoNotReachTheControls) {
    backend.alt(U'f').type("q").key(KeyCode::Tab).key(KeyCode::Esc).type("a");
    expectFocus("Name");
    runScript();
    EXPECT_EQ(tk.textBox("Form", "Name").text(), "a");
}

}  // namespace
}  // namespace forms_test
