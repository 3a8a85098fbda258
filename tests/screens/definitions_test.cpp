// The five window definitions against their layout tables, control by control, plus the rules
// that every layout keeps (inside the inner area, no overlaps, focus order, access keys).
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "screens/windows.h"

namespace {

using forms::BorderStyle;
using forms::ControlDef;
using forms::ControlKind;
using forms::MenuDef;
using forms::WindowDef;
using K = ControlKind;

struct Expected {
    std::string name;
    int index;
    ControlKind kind;
    int top, left, height, width;
    int bg, fg;
    std::string text;
    int tabIndex;
};

struct ExpectedWindow {
    std::string caption;
    int top, left, height, width;
    BorderStyle border;
    bool controlBox, minButton, maxButton;
    int bg, fg;
};

const ControlDef* Find(const WindowDef& w, const std::string& name, int index) {
    const ControlDef* found = nullptr;
    for (const ControlDef& c : w.controls)
        if (c.name == name && c.index == index) {
            EXPECT_EQ(found, nullptr) << name << "(" << index << ") defined twice";
            found = &c;
        }
    return found;
}

void CheckWindow(const WindowDef& w, const ExpectedWindow& ew, const std::vector<Expected>& table) {
    EXPECT_EQ(w.caption, ew.caption);
    EXPECT_EQ(w.top, ew.top);
    EXPECT_EQ(w.left, ew.left);
    EXPECT_EQ(w.height, ew.height);
    EXPECT_EQ(w.width, ew.width);
    EXPECT_EQ(w.border, ew.border);
    EXPECT_EQ(w.controlBox, ew.controlBox);
    EXPECT_EQ(w.minButton, ew.minButton);
    EXPECT_EQ(w.maxButton, ew.maxButton);
    EXPECT_EQ(w.bg, ew.bg);
    EXPECT_EQ(w.fg, ew.fg);
    EXPECT_EQ(w.controls.size(), table.size()) << "controls beyond the layout table";
    for (const Expected& e : table) {
        SCOPED_TRACE(w.name + "." + e.name + "(" + std::to_string(e.index) + ")");
        const ControlDef* c = Find(w, e.name, e.index);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->kind, e.kind);
        EXPECT_EQ(c->top, e.top);
        EXPECT_EQ(c->left, e.left);
        EXPECT_EQ(c->height, e.height);
        EXPECT_EQ(c->width, e.width);
        EXPECT_EQ(c->bg, e.bg);
        EXPECT_EQ(c->fg, e.fg);
        EXPECT_EQ(c->text, e.text);
        EXPECT_EQ(c->tabIndex, e.tabIndex);
    }
}

// Rows taken inside the frame by the menu bar.
int MenuRows(const WindowDef& w) { return w.menus.empty() ? 0 : 1; }

void CheckLayoutRules(const WindowDef& w) {
    SCOPED_TRACE(w.name);
    const int innerRows = w.height - 2 - MenuRows(w);
    const int innerCols = w.width - 2;
    EXPECT_GE(w.top, 0);
    EXPECT_GE(w.left, 0);
    EXPECT_LE(w.top + w.height, 25);
    EXPECT_LE(w.left + w.width, 80);

    std::vector<int> tabs;
    for (const ControlDef& c : w.controls) {
        SCOPED_TRACE(c.name + "(" + std::to_string(c.index) + ")");
        EXPECT_GE(c.top, 0);
        EXPECT_GE(c.left, 0);
        EXPECT_LE(c.top + c.height, innerRows);
        EXPECT_LE(c.left + c.width, innerCols);
        if (c.kind == K::Label) {
            EXPECT_EQ(c.tabIndex, -1) << "a label took the focus";
        } else {
            tabs.push_back(c.tabIndex);
        }
    }
    // Focus order 0..n-1 with no gaps, following reading order (row, then column).
    std::vector<int> sorted = tabs;
    std::sort(sorted.begin(), sorted.end());
    for (std::size_t i = 0; i < sorted.size(); ++i) EXPECT_EQ(sorted[i], static_cast<int>(i));
    std::vector<const ControlDef*> focusable;
    for (const ControlDef& c : w.controls)
        if (c.kind != K::Label) focusable.push_back(&c);
    std::sort(focusable.begin(), focusable.end(),
              [](const ControlDef* a, const ControlDef* b) { return a->tabIndex < b->tabIndex; });
    for (std::size_t i = 1; i < focusable.size(); ++i) {
        // The previous control starts above, or on the same row further left.
        const ControlDef* a = focusable[i - 1];
        const ControlDef* b = focusable[i];
        EXPECT_TRUE(a->top < b->top || (a->top == b->top && a->left < b->left))
            << a->name << " before " << b->name;
    }
    // No two controls overlap.
    for (std::size_t i = 0; i < w.controls.size(); ++i)
        for (std::size_t j = i + 1; j < w.controls.size(); ++j) {
            const ControlDef& a = w.controls[i];
            const ControlDef& b = w.controls[j];
            bool apart = a.top + a.height <= b.top || b.top + b.height <= a.top ||
                         a.left + a.width <= b.left || b.left + b.width <= a.left;
            EXPECT_TRUE(apart) << a.name << "(" << a.index << ") overlaps " << b.name << "(" << b.index << ")";
        }
}

char AccessKey(const std::string& caption) {
    auto at = caption.find('&');
    if (at == std::string::npos || at + 1 >= caption.size()) return 0;
    return static_cast<char>(std::toupper(static_cast<unsigned char>(caption[at + 1])));
}

// Access keys differ among the menus and among the items of each menu.
void CheckAccessKeys(const std::vector<MenuDef>& menus, const std::string& where) {
    std::set<char> keys;
    for (const MenuDef& m : menus) {
        if (m.separator) continue;
        char k = AccessKey(m.caption);
        if (k == 0) continue;
        EXPECT_TRUE(keys.insert(k).second) << where << ": access key " << k << " twice";
        CheckAccessKeys(m.items, m.name);
    }
}

struct MenuRow {
    std::string path;  // menu name, or menu/item
    std::string caption;
    bool separator;
    std::string shortcut;
};

std::vector<MenuRow> Flatten(const std::vector<MenuDef>& menus) {
    std::vector<MenuRow> rows;
    for (const MenuDef& m : menus) {
        rows.push_back({m.name, m.caption, m.separator, m.shortcut});
        EXPECT_TRUE(m.visible) << m.name;
        for (const MenuDef& item : m.items) {
            rows.push_back({m.name + "/" + item.name, item.caption, item.separator, item.shortcut});
            EXPECT_TRUE(item.visible) << item.name;
            EXPECT_TRUE(item.items.empty()) << item.name << " has a submenu";
        }
    }
    return rows;
}

void CheckMenus(const WindowDef& w, const std::vector<MenuRow>& expected) {
    std::vector<MenuRow> got = Flatten(w.menus);
    ASSERT_EQ(got.size(), expected.size()) << w.name;
    for (std::size_t i = 0; i < got.size(); ++i) {
        SCOPED_TRACE(expected[i].path);
        EXPECT_EQ(got[i].path, expected[i].path);
        if (!expected[i].separator) {
            EXPECT_EQ(got[i].caption, expected[i].caption);
        }
        EXPECT_EQ(got[i].separator, expected[i].separator);
        EXPECT_EQ(got[i].shortcut, expected[i].shortcut);
    }
    CheckAccessKeys(w.menus, w.name);
}

TEST(WindowDefinitions, MainWindow) {
    WindowDef w = zemlok::screens::MainWindow();
    EXPECT_EQ(w.name, "Main");
    CheckWindow(w, {"ZEMLOK", 2, 6, 22, 45, BorderStyle::Sizable, true, true, true, 7, 0},
                {
                    {"Label2", -1, K::Label, 1, 2, 1, 9, 0, 15, "Entrants", -1},
                    {"LabelSort", -1, K::Label, 1, 11, 1, 17, 0, 15, "", -1},
                    {"NameList", -1, K::ListBox, 2, 2, 8, 26, 7, 0, "", 0},
                    {"Label1", -1, K::Label, 2, 30, 1, 12, 0, 15, "Class", -1},
                    {"Classlbl", -1, K::Label, 3, 30, 1, 12, 15, 0, "", -1},
                    {"Label9", -1, K::Label, 5, 30, 1, 12, 0, 15, "Group No.", -1},
                    {"Grouplbl", -1, K::Label, 6, 30, 1, 12, 15, 0, "", -1},
                    {"Label5", -1, K::Label, 8, 30, 1, 12, 0, 15, "Estd Laptime", -1},
                    {"EstLbl", -1, K::Label, 9, 31, 1, 9, 15, 0, "", -1},
                    {"Label3", -1, K::Label, 11, 2, 1, 6, 0, 15, "Car ID", -1},
                    {"Label6", -1, K::Label, 11, 11, 1, 12, 0, 15, "Car Color", -1},
                    {"Label10", -1, K::Label, 11, 26, 1, 12, 0, 15, "Car Model", -1},
                    {"CarIDLbl", -1, K::Label, 12, 2, 1, 6, 15, 0, "", -1},
                    {"CarColorlbl", -1, K::Label, 12, 11, 1, 12, 15, 0, "", -1},
                    {"CarModLbl", -1, K::Label, 12, 26, 1, 12, 15, 0, "", -1},
                    {"Label4", -1, K::Label, 14, 2, 1, 9, 0, 15, "Shared as ", -1},
                    {"Share1Lbl", -1, K::Label, 14, 14, 1, 5, 15, 0, "", -1},
                    {"Share2Lbl", -1, K::Label, 14, 22, 1, 5, 15, 0, "", -1},
                    {"Share3Lbl", -1, K::Label, 14, 30, 1, 5, 15, 0, "", -1},
                    {"Label7", 0, K::Label, 16, 2, 1, 9, 0, 15, " Lap One", -1},
                    {"Label7", 1, K::Label, 16, 14, 1, 9, 0, 15, " Lap Two", -1},
                    {"Label7", 2, K::Label, 16, 26, 1, 9, 0, 15, "Lap Three", -1},
                    {"LapLbl", 0, K::Label, 17, 2, 1, 9, 15, 0, "", -1},
                    {"LapLbl", 1, K::Label, 17, 14, 1, 9, 15, 0, "", -1},
                    {"LapLbl", 2, K::Label, 17, 26, 1, 9, 15, 0, "", -1},
                });
    for (const ControlDef& c : w.controls) EXPECT_EQ(c.visible, c.name != "LabelSort") << c.name;
    // The inner area is 19 x 43 under the menu bar.
    EXPECT_EQ(w.height - 2 - MenuRows(w), 19);
    EXPECT_EQ(w.width - 2, 43);
    CheckLayoutRules(w);
    CheckMenus(w, {
                      {"Filemnu", "&File", false, ""},
                      {"Filemnu/FileNewmnu", "&New...", false, ""},
                      {"Filemnu/FileOpenmnu", "&Open...", false, ""},
                      {"Filemnu/sepmnu1", "", true, ""},
                      {"Filemnu/FileAsmnu", "Save &As...", false, ""},
                      {"Filemnu/sepmnu2", "", true, ""},
                      {"Filemnu/FileExitmnu", "E&xit", false, ""},
                      {"Editmnu", "&Edit", false, ""},
                      {"Editmnu/EditDispmnu", "&Edit Individual...", false, ""},
                      {"Editmnu/EditAddmnu", "&Add Individual...", false, ""},
                      {"Editmnu/EditDelmnu", "&Delete Individual...", false, ""},
                      {"Sortmnu", "&Sort", false, ""},
                      {"Sortmnu/SortGroupmnu", "by &Group", false, ""},
                      {"Sortmnu/SortClassmnu", "by &Class", false, ""},
                      {"Sortmnu/SortNamemnu", "by &Name", false, ""},
                      {"Sortmnu/SortCarIDmnu", "by Car &ID", false, ""},
                      {"Sortmnu/SortEstmnu", "by &EstLap", false, ""},
                      {"Groupmnu", "&Group", false, ""},
                      {"Groupmnu/GroupDetmnu", "&Determine Groups...", false, ""},
                      {"Groupmnu/GroupForcemnu", "&Force Group No.", false, ""},
                      {"Groupmnu/GroupClearmnu", "&Clear Group No.'s", false, ""},
                      {"Printmnu", "&Print", false, ""},
                      {"Printmnu/PrintClassmnu", "&Class", false, ""},
                      {"Printmnu/PrintGroupmnu", "&Group", false, ""},
                      {"Printmnu/PrintAllmnu", "&All", false, ""},
                      {"Helpmnu", "&Help", false, ""},
                      {"Helpmnu/HelpHelpmnu", "&Help\tF1", false, "F1"},
                      {"Helpmnu/HelpAboutmnu", "&About", false, ""},
                  });
}

TEST(WindowDefinitions, EntrantDialog) {
    WindowDef w = zemlok::screens::EntrantDialog();
    EXPECT_EQ(w.name, "Dataentr");
    CheckWindow(w, {"Add Entrant", 0, 17, 25, 50, BorderStyle::Sizable, true, true, true, 7, 0},
                {
                    {"Label1", -1, K::Label, 1, 7, 1, 12, 0, 15, "  First Name", -1},
                    {"NameFirst", -1, K::TextBox, 1, 21, 1, 22, 7, 0, "", 0},
                    {"Label2", -1, K::Label, 3, 7, 1, 12, 0, 15, "   Last Name", -1},
                    {"NameLast", -1, K::TextBox, 3, 21, 1, 22, 7, 0, "", 1},
                    {"List1", -1, K::ListBox, 4, 21, 6, 16, 7, 0, "", 2},
                    {"Label5", -1, K::Label, 6, 7, 1, 12, 0, 15, "       Class", -1},
                    {"Label4", -1, K::Label, 10, 2, 1, 17, 0, 15, "Estimated Laptime", -1},
                    {"LapEst", -1, K::TextBox, 10, 21, 1, 11, 7, 0, "", 3},
                    {"Label6", -1, K::Label, 12, 7, 1, 12, 0, 15, "   Car Model", -1},
                    {"ModCar", -1, K::TextBox, 12, 21, 1, 17, 7, 0, "", 4},
                    {"Label8", -1, K::Label, 14, 7, 1, 12, 0, 15, "   Car Color", -1},
                    {"CarColor", -1, K::TextBox, 14, 21, 1, 13, 7, 0, "", 5},
                    {"Label3", -1, K::Label, 16, 7, 1, 12, 0, 15, "  Car Number", -1},
                    {"IDCar", -1, K::TextBox, 16, 21, 1, 6, 7, 0, "", 6},
                    {"Label7", -1, K::Label, 18, 5, 1, 14, 0, 15, "Shared numbers", -1},
                    {"SN1", 0, K::TextBox, 18, 21, 1, 6, 7, 0, "", 7},
                    {"SN1", 1, K::TextBox, 18, 29, 1, 6, 7, 0, "", 8},
                    {"SN1", 2, K::TextBox, 18, 37, 1, 6, 7, 0, "", 9},
                    {"OKcmd", -1, K::Button, 20, 9, 3, 12, 7, 0, "&OK", 10},
                    {"Cancelcmd", -1, K::Button, 20, 26, 3, 12, 7, 0, "&Cancel", 11},
                });
    EXPECT_TRUE(w.menus.empty());
    EXPECT_EQ(w.height - 2, 23);
    EXPECT_EQ(w.width - 2, 48);
    for (const ControlDef& c : w.controls) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(c.visible);
        EXPECT_EQ(c.isDefault, c.name == "OKcmd");
        if (c.kind == K::TextBox) {
            EXPECT_EQ(c.borderStyle, 1);
        }
        // Every caption ends in column 18; every field starts in column 21.
        if (c.kind == K::Label) {
            EXPECT_EQ(c.left + static_cast<int>(c.text.size()) - 1, 18);
        } else if (c.kind != K::Button && c.name != "SN1") {
            EXPECT_EQ(c.left, 21);
        }
    }
    CheckLayoutRules(w);
}

TEST(WindowDefinitions, FileDialog) {
    WindowDef w = zemlok::screens::FileDialog();
    EXPECT_EQ(w.name, "Fileio");
    CheckWindow(w, {"Fileio", 2, 15, 19, 57, BorderStyle::FixedSingle, true, false, false, 7, 0},
                {
                    {"Label2", -1, K::Label, 1, 2, 1, 5, 0, 15, "Drive", -1},
                    {"Drive1", -1, K::DriveList, 1, 9, 1, 12, 7, 0, "", 0},
                    {"Label3", -1, K::Label, 3, 2, 1, 9, 0, 15, "Directory", -1},
                    {"Label4", -1, K::Label, 3, 31, 1, 8, 0, 15, "Filename", -1},
                    {"Dir1", -1, K::DirList, 4, 2, 7, 24, 7, 0, "", 1},
                    {"File1", -1, K::FileList, 4, 31, 7, 22, 7, 0, "", 2},
                    {"Label1", -1, K::Label, 12, 3, 1, 12, 0, 15, "Comp. path", -1},
                    {"Text1", -1, K::TextBox, 12, 16, 1, 37, 7, 0, "", 3},
                    {"OKcmd", -1, K::Button, 14, 14, 3, 12, 7, 0, "&OK", 4},
                    {"Cancelcmd", -1, K::Button, 14, 31, 3, 12, 7, 0, "&Cancel", 5},
                });
    EXPECT_TRUE(w.menus.empty());
    EXPECT_EQ(w.height - 2, 17);
    EXPECT_EQ(w.width - 2, 55);
    const ControlDef* file1 = Find(w, "File1", -1);
    ASSERT_NE(file1, nullptr);
    EXPECT_EQ(file1->pattern, "*.*");
    EXPECT_TRUE(file1->normal);
    EXPECT_TRUE(file1->readOnly);
    EXPECT_TRUE(file1->archive);
    EXPECT_FALSE(file1->hidden);
    EXPECT_FALSE(file1->system);
    EXPECT_EQ(Find(w, "Text1", -1)->borderStyle, 1);
    for (const ControlDef& c : w.controls) {
        EXPECT_FALSE(c.isDefault) << c.name << ": Enter must press no button";
        EXPECT_TRUE(c.visible) << c.name;
    }
    CheckLayoutRules(w);
}

TEST(WindowDefinitions, AboutBox) {
    WindowDef w = zemlok::screens::AboutBox();
    EXPECT_EQ(w.name, "About");
    std::vector<Expected> table = {
        {"Label1", 0, K::Label, 1, 2, 1, 30, 15, 0, "        ZEMLOK", -1},
        {"Label1", 1, K::Label, 2, 2, 1, 30, 15, 0, "   Motor Club Roster Manager", -1},
        {"Label1", 2, K::Label, 3, 2, 1, 30, 15, 0, "       Version 1.0", -1},
    };
    // The credit lines' texts are free; where they stand is not.
    for (int i = 3; i < 6; ++i) {
        const ControlDef* c = Find(w, "Label1", i);
        ASSERT_NE(c, nullptr) << i;
        EXPECT_LE(c->text.size(), 30u);
        EXPECT_FALSE(c->text.empty());
        table.push_back({"Label1", i, K::Label, 1 + i, 2, 1, 30, 15, 0, c->text, -1});
    }
    table.push_back({"Command1", -1, K::Button, 8, 12, 3, 12, 7, 0, "OK", 0});
    CheckWindow(w, {"About", 3, 28, 13, 36, BorderStyle::Sizable, true, false, false, 15, 0}, table);
    EXPECT_TRUE(w.menus.empty());
    EXPECT_EQ(w.height - 2, 11);
    EXPECT_EQ(w.width - 2, 34);
    EXPECT_FALSE(Find(w, "Command1", -1)->isDefault);
    CheckLayoutRules(w);
}

TEST(WindowDefinitions, SortedView) {
    WindowDef w = zemlok::screens::SortedView();
    EXPECT_EQ(w.name, "Sorted");
    CheckWindow(w, {"Sorted", 3, 25, 17, 53, BorderStyle::FixedSingle, true, false, false, 7, 0},
                {
                    {"Label1", -1, K::Label, 1, 2, 1, 12, 0, 15, "", -1},
                    {"Label2", -1, K::Label, 1, 25, 1, 12, 0, 15, "", -1},
                    {"List1", -1, K::ListBox, 2, 2, 6, 12, 7, 0, "", 0},
                    {"NameList", -1, K::ListBox, 2, 20, 9, 29, 7, 0, "", 1},
                    {"Sortcmd", -1, K::Button, 8, 2, 3, 12, 7, 0, "&Re-sort", 2},
                    {"NameListlbl", -1, K::Label, 11, 20, 1, 29, 12, 14, "    Data Invalid, Re-sort", -1},
                    {"Closecmd", -1, K::Button, 11, 2, 3, 12, 7, 0, "&Close", 3},
                });
    EXPECT_EQ(w.height - 2 - MenuRows(w), 14);
    EXPECT_EQ(w.width - 2, 51);
    for (const ControlDef& c : w.controls) {
        EXPECT_EQ(c.visible, c.name != "NameListlbl") << c.name;
        EXPECT_FALSE(c.isDefault) << c.name;
    }
    CheckLayoutRules(w);
    CheckMenus(w, {
                      {"Sortmnu", "&Sort", false, ""},
                      {"Sortmnu/SortClassmnu", "Sort by &Class", false, ""},
                      {"Sortmnu/SortGroupmnu", "Sort by &Group", false, ""},
                      {"Printmnu", "&Print", false, ""},
                  });
}

}  // namespace
