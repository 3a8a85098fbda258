// The rules every window layout keeps (inside its window and the screen, no overlaps, a focus
// order without gaps, access keys), the menu trees, the names and kinds of the controls the
// program reaches, and the few positions that other code relies on. The rest of each layout is
// data that nothing else depends on, and is left to the definitions.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "forms/headless.h"
#include "forms/toolkit.h"
#include "mainlist/main_list.h"
#include "platform/machine_files.h"
#include "mainwin/start_up.h"
#include "screens/names.h"
#include "screens/windows.h"

namespace {

using forms::BorderStyle;
using forms::ControlDef;
using forms::ControlKind;
using forms::MenuDef;
using forms::WindowDef;
using K = ControlKind;

// A control's name as the definitions hold it: a plain text, or the name of a typed one.
struct Name {
    Name(const char* plain) : text(plain) {}
    template <class Handle>
    Name(forms::ControlId<Handle> id) : text(id.name) {}
    const char* text;
};

const ControlDef* Find(const WindowDef& w, Name name, int index) {
    const ControlDef* found = nullptr;
    for (const ControlDef& c : w.controls)
        if (c.name == name.text && c.index == index) {
            EXPECT_EQ(found, nullptr) << name.text << "(" << index << ") defined twice";
            found = &c;
        }
    return found;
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

// A control the program reaches by name: it must stand in its window with its kind, as many
// elements as the program uses (1 for a plain control).
struct Reached {
    Name name;
    ControlKind kind;
    int elements = 1;
};

void CheckReached(const WindowDef& w, const std::vector<Reached>& reached) {
    for (const Reached& r : reached) {
        SCOPED_TRACE(w.name + "." + r.name.text);
        int found = 0;
        for (const ControlDef& c : w.controls) {
            if (c.name != r.name.text) continue;
            ++found;
            EXPECT_EQ(c.kind, r.kind);
            EXPECT_EQ(c.index, r.elements == 1 ? -1 : found - 1);
        }
        EXPECT_EQ(found, r.elements);
    }
}

// A control whose place other code relies on: the scenario tests and the end-to-end scripts read
// or click the screen cells it takes.
struct Placed {
    Name name;
    int index;
    int top, left, height, width;
};

void CheckPlaced(const WindowDef& w, const std::vector<Placed>& placed) {
    for (const Placed& p : placed) {
        SCOPED_TRACE(w.name + "." + p.name.text + "(" + std::to_string(p.index) + ")");
        const ControlDef* c = Find(w, p.name, p.index);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->top, p.top);
        EXPECT_EQ(c->left, p.left);
        EXPECT_EQ(c->height, p.height);
        EXPECT_EQ(c->width, p.width);
    }
}

namespace mw = zemlok::screens::main_window;
namespace ed = zemlok::screens::entrant_dialog;
namespace fd = zemlok::screens::file_dialog;
namespace ab = zemlok::screens::about_box;
namespace sv = zemlok::screens::sorted_view;

// Where each window stands and how its frame looks: the end-to-end scripts look for the frame's
// corner and control box ("╔[■]" of a sizable window, "┌[■]" of a fixed one), and the key hint
// on the desktop's last row must stay clear of the main window.
TEST(WindowDefinitions, FramesOtherCodeReliesOn) {
    struct Frame {
        WindowDef w;
        const char* name;
        int top, left, height, width;
        BorderStyle border;
    };
    const Frame frames[] = {
        {zemlok::screens::MainWindow(), mw::Window, 2, 6, 22, 45, BorderStyle::Sizable},
        {zemlok::screens::EntrantDialog(), ed::Window, 0, 17, 25, 50, BorderStyle::Sizable},
        {zemlok::screens::FileDialog(), fd::Window, 2, 15, 19, 57, BorderStyle::FixedSingle},
        {zemlok::screens::AboutBox(), ab::Window, 3, 28, 13, 36, BorderStyle::Sizable},
        {zemlok::screens::SortedView(), sv::Window, 3, 25, 17, 53, BorderStyle::FixedSingle},
    };
    for (const Frame& f : frames) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(f.w.name, f.name);
        EXPECT_EQ(f.w.top, f.top);
        EXPECT_EQ(f.w.left, f.left);
        EXPECT_EQ(f.w.height, f.height);
        EXPECT_EQ(f.w.width, f.width);
        EXPECT_EQ(f.w.border, f.border);
        EXPECT_TRUE(f.w.controlBox);
    }
    const WindowDef main = zemlok::screens::MainWindow();
    EXPECT_LE(main.top + main.height, zemlok::DesktopHintRow);
}

TEST(WindowDefinitions, MainWindow) {
    WindowDef w = zemlok::screens::MainWindow();
    CheckReached(w, {
                        {mw::NameList, K::ListBox},
                        {mw::LabelSort, K::Label},
                        {mw::Classlbl, K::Label},
                        {mw::Grouplbl, K::Label},
                        {mw::EstLbl, K::Label},
                        {mw::CarIDLbl, K::Label},
                        {mw::CarColorlbl, K::Label},
                        {mw::CarModLbl, K::Label},
                        {mw::Share1Lbl, K::Label},
                        {mw::Share2Lbl, K::Label},
                        {mw::Share3Lbl, K::Label},
                        {mw::LapLbl, K::Label, 3},
                    });
    // "Entrants" above the list, and the list whose first row the scenarios read on screen row 7
    // from column 10.
    CheckPlaced(w, {{"Label2", -1, 1, 2, 1, 9}, {mw::NameList, -1, 2, 2, 8, 26}});
    for (const ControlDef& c : w.controls) EXPECT_EQ(c.visible, c.name != mw::LabelSort.name) << c.name;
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
    // The working menus are menus of the bar, hidden and shown as a whole.
    for (const auto& menu : mw::WorkingMenus) {
        const bool onTheBar = std::any_of(w.menus.begin(), w.menus.end(), [&](const MenuDef& m) {
            return m.name == menu.name || std::any_of(m.items.begin(), m.items.end(),
                                                      [&](const MenuDef& i) { return i.name == menu.name; });
        });
        EXPECT_TRUE(onTheBar) << menu.name;
    }
}

TEST(WindowDefinitions, EntrantDialog) {
    WindowDef w = zemlok::screens::EntrantDialog();
    CheckReached(w, {
                        {ed::NameFirst, K::TextBox},
                        {ed::NameLast, K::TextBox},
                        {ed::List1, K::ListBox},
                        {ed::LapEst, K::TextBox},
                        {ed::ModCar, K::TextBox},
                        {ed::CarColor, K::TextBox},
                        {ed::IDCar, K::TextBox},
                        {ed::SN1, K::TextBox, 3},
                        {ed::OKcmd, K::Button},
                        {ed::Cancelcmd, K::Button},
                    });
    // The buttons the scenario drivers and the screen tests find by their cells.
    CheckPlaced(w, {{ed::OKcmd, -1, 20, 9, 3, 12}, {ed::Cancelcmd, -1, 20, 26, 3, 12}});
    EXPECT_TRUE(w.menus.empty());
    for (const ControlDef& c : w.controls) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(c.visible);
        EXPECT_EQ(c.isDefault, c.name == ed::OKcmd.name);
        if (c.kind == K::TextBox) {
            EXPECT_EQ(c.borderStyle, 1);
        }
        // Every caption ends in column 18; every field starts in column 21.
        if (c.kind == K::Label) {
            EXPECT_EQ(c.left + static_cast<int>(c.text.size()) - 1, 18);
        } else if (c.kind != K::Button && c.name != ed::SN1.name) {
            EXPECT_EQ(c.left, 21);
        }
    }
    CheckLayoutRules(w);
}

TEST(WindowDefinitions, FileDialog) {
    WindowDef w = zemlok::screens::FileDialog();
    CheckReached(w, {
                        {fd::Drive1, K::DriveList},
                        {fd::Dir1, K::DirList},
                        {fd::File1, K::FileList},
                        {fd::Text1, K::TextBox},
                        {fd::OKcmd, K::Button},
                        {fd::Cancelcmd, K::Button},
                    });
    EXPECT_TRUE(w.menus.empty());
    const ControlDef* file1 = Find(w, fd::File1, -1);
    ASSERT_NE(file1, nullptr);
    EXPECT_EQ(file1->pattern, "*.*");
    EXPECT_TRUE(file1->normal);
    EXPECT_TRUE(file1->readOnly);
    EXPECT_TRUE(file1->archive);
    EXPECT_FALSE(file1->hidden);
    EXPECT_FALSE(file1->system);
    EXPECT_EQ(Find(w, fd::Text1, -1)->borderStyle, 1);
    for (const ControlDef& c : w.controls) {
        EXPECT_FALSE(c.isDefault) << c.name << ": Enter must press no button";
        EXPECT_TRUE(c.visible) << c.name;
    }
    CheckLayoutRules(w);
}

TEST(WindowDefinitions, AboutBox) {
    WindowDef w = zemlok::screens::AboutBox();
    CheckReached(w, {{ab::Command1, K::Button}});
    // The six lines and the OK button, where the end-to-end scripts read them.
    std::vector<Placed> placed;
    for (int i = 0; i < 6; ++i) {
        placed.push_back({"Label1", i, 1 + i, 2, 1, 30});
        const ControlDef* c = Find(w, "Label1", i);
        ASSERT_NE(c, nullptr) << i;
        EXPECT_FALSE(c->text.empty()) << i;
        EXPECT_LE(c->text.size(), 30u) << i;
    }
    placed.push_back({ab::Command1, -1, 8, 12, 3, 12});
    CheckPlaced(w, placed);
    EXPECT_TRUE(w.menus.empty());
    EXPECT_FALSE(Find(w, ab::Command1, -1)->isDefault);
    CheckLayoutRules(w);
}

TEST(WindowDefinitions, SortedView) {
    WindowDef w = zemlok::screens::SortedView();
    CheckReached(w, {
                        {sv::List1, K::ListBox},
                        {sv::NameList, K::ListBox},
                        {sv::NameListlbl, K::Label},
                        {sv::Sortcmd, K::Button},
                        {sv::Closecmd, K::Button},
                    });
    // The lists and the warning, whose cells the class view's tests and scripts read.
    CheckPlaced(w, {{sv::List1, -1, 2, 2, 6, 12}, {sv::NameList, -1, 2, 20, 9, 29}, {sv::NameListlbl, -1, 11, 20, 1, 29}});
    for (const ControlDef& c : w.controls) {
        EXPECT_EQ(c.visible, c.name != sv::NameListlbl.name) << c.name;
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

namespace sw = zemlok::screens::sheets_window;

// The sheets window: its buttons with their captions in reading order, the list its scenarios read,
// the key hint left clear, and the frame the end-to-end script looks for.
TEST(WindowDefinitions, SheetsWindow) {
    WindowDef w = zemlok::screens::SheetsWindow();
    EXPECT_EQ(w.name, sw::Window);
    EXPECT_EQ(w.caption, "Sheets");
    EXPECT_EQ(w.border, BorderStyle::FixedSingle);
    EXPECT_TRUE(w.controlBox);
    EXPECT_FALSE(w.minButton || w.maxButton);
    EXPECT_TRUE(w.menus.empty());
    EXPECT_LE(w.top + w.height, zemlok::DesktopHintRow);
    CheckReached(w, {
                        {sw::PrintGroupscmd, K::Button},
                        {sw::PrintCheckincmd, K::Button},
                        {sw::PrintClassescmd, K::Button},
                        {sw::PrintAllcmd, K::Button},
                        {sw::Exportcmd, K::Button},
                        {sw::Importcmd, K::Button},
                        {sw::Checkcmd, K::Button},
                        {sw::Closecmd, K::Button},
                        {sw::BalanceGroupscmd, K::Button},
                        {sw::PrintWorkerscmd, K::Button},
                        {sw::EventTitle, K::TextBox},
                        {sw::PaperList, K::ListBox},
                        {sw::ResultList, K::ListBox},
                    });
    const std::pair<forms::ControlId<forms::Button>, const char*> captions[] = {
        {sw::PrintGroupscmd, "Print &groups"}, {sw::PrintCheckincmd, "Print chec&k-in"},
        {sw::PrintClassescmd, "Print c&lasses"}, {sw::PrintAllcmd, "Print &all"},
        {sw::Exportcmd, "&Export CSV"},          {sw::Importcmd, "&Import CSV..."},
        {sw::Checkcmd, "C&heck roster"},         {sw::Closecmd, "&Close"},
        {sw::BalanceGroupscmd, "&Balance groups..."}, {sw::PrintWorkerscmd, "Print &workers"},
    };
    for (const auto& [button, caption] : captions) {
        const ControlDef* c = Find(w, button, -1);
        ASSERT_NE(c, nullptr) << button.name;
        EXPECT_EQ(c->text, caption);
        // The caption, less its "&", fits inside the button's frame.
        EXPECT_LE(static_cast<int>(std::string(caption).size()) - 1, c->width - 2) << button.name;
        EXPECT_FALSE(c->isDefault) << button.name;
    }
    // The title box and the paper list each have a caption whose letter reaches them.
    for (const auto& [field, caption] :
         {std::pair{sw::EventTitle.name, "Event &title"}, std::pair{sw::PaperList.name, "&Paper"}}) {
        const auto named = std::find_if(w.controls.begin(), w.controls.end(),
                                        [&](const ControlDef& c) { return c.accessFor == field; });
        ASSERT_NE(named, w.controls.end()) << field;
        EXPECT_EQ(named->kind, K::Label);
        EXPECT_EQ(named->text, caption);
    }
    // The list starts below the rows a question's box takes in the middle of the screen (rows 8
    // to 15), so that the box never hides the list's first rows.
    CheckPlaced(w, {{sw::ResultList, -1, 13, 2, 8, 70}});
    EXPECT_GE(w.top + 1 + 13, 15);
    CheckLayoutRules(w);
}

// The program's handlers are registered against these definitions: a name they misspell fails
// at once.
TEST(WindowDefinitions, AMisspeltHandlerNameFailsWhenRegistered) {
    forms::HeadlessBackend backend;
    platform::MachineFiles machine;  // no list is read
    forms::Toolkit tk(backend, machine);
    zemlok::screens::DefineAll(tk);
    EXPECT_THROW(tk.on(mw::Window, "FileExitmenu", forms::Event::Click, [] {}), forms::UnknownControl);
    EXPECT_THROW(tk.on(mw::Classlbl, forms::Event::Click, [] {}), forms::UnknownEvent);
    EXPECT_NO_THROW(tk.on(mw::FileExitmnu, forms::Event::Click, [] {}));
}

}  // namespace
