// "Main": the entrant list on the left, the detail panel of caption/value label pairs, six menus.
#include "screens/control_builders.h"
#include "screens/names.h"
#include "screens/windows.h"

namespace zemlok::screens {

namespace n = main_window;

namespace {

// Value labels: black on white, empty until an entrant is shown.
forms::ControlDef Value(forms::ControlId<forms::Label> id, int top, int left, int width) {
    // No text is passed, so the label starts with the empty default; like other labels it keeps
    // tab index -1.
    return Label(id, top, left, width, 15, 0);
}

// Builds the menu bar as a tree, each top-level menu holding its items in display order.
// Visibility is not set here, although some of these menus are listed in WorkingMenus as hidden at
// start-up. A handler finds an item by its name from names.h, so a caption can be reworded without
// touching the handlers.
std::vector<forms::MenuDef> MainMenus() {
    // Made separately because Menu takes no shortcut. The key stands twice, as text after the tab
    // in the caption and in the shortcut field, so a change of key has to be made in both.
    forms::MenuDef helpHelp = Menu(n::HelpHelpmnu, "&Help\tF1");
    helpHelp.shortcut = "F1";
    return {
        Menu(n::Filemnu, "&File",
             {Menu(n::FileNewmnu, "&New..."), Menu(n::FileOpenmnu, "&Open..."), Separator("sepmnu1"),
              Menu(n::FileAsmnu, "Save &As..."), Separator("sepmnu2"), Menu(n::FileExitmnu, "E&xit")}),
        Menu(n::Editmnu, "&Edit",
             {Menu(n::EditDispmnu, "&Edit Individual..."), Menu(n::EditAddmnu, "&Add Individual..."),
              Menu(n::EditDelmnu, "&Delete Individual...")}),
        Menu(n::Sortmnu, "&Sort",
             {Menu(n::SortGroupmnu, "by &Group"), Menu(n::SortClassmnu, "by &Class"),
              Menu(n::SortNamemnu, "by &Name"), Menu(n::SortCarIDmnu, "by Car &ID"),
              Menu(n::SortEstmnu, "by &EstLap")}),
        Menu(n::Groupmnu, "&Group",
             {Menu(n::GroupDetmnu, "&Determine Groups..."), Menu(n::GroupForcemnu, "&Force Group No."),
              Menu(n::GroupClearmnu, "&Clear Group No.'s")}),
        Menu(n::Printmnu, "&Print",
             {Menu(n::PrintClassmnu, "&Class"), Menu(n::PrintGroupmnu, "&Group"),
              Menu(n::PrintAllmnu, "&All")}),
        Menu(n::Helpmnu, "&Help", {helpHelp, Menu(n::HelpAboutmnu, "&About")}),
    };
}

}  // namespace

// Lays the window out in two columns above full-width rows: the list takes columns 2 to 27 and the
// class, group and lap-time labels start at 30. The car, shared-number and lap rows run below,
// from row 11 on.
forms::WindowDef MainWindow() {
    forms::WindowDef w = Window(n::Window, "ZEMLOK", 2, 6, 22, 45,
                                forms::BorderStyle::Sizable, /*minMaxButtons=*/true, 7, 0);
    w.menus = MainMenus();

    // Starts in column 11, right after the "Entrants" caption (columns 2 to 10), and ends in
    // column 27, level with the list's right edge. It has to be hidden before the list below
    // copies it.
    forms::ControlDef labelSort = Caption(n::LabelSort, 1, 11, 17, "");
    labelSort.visible = false;  // shown once a sort names the list's order

    // Most captions sit in the row above their value; the shared numbers stand beside theirs in
    // row 14. Label7 and LapLbl are arrays whose elements pair up by index: index 1 is "Lap Two"
    // in row 16 with its value in row 17, both at column 14. Only NameList is given a tab index.
    w.controls = {
        Caption("Label2", 1, 2, 9, "Entrants"),
        labelSort,
        Control(n::NameList, 2, 2, 8, 26, 7, 0, "", 0),
        Caption("Label1", 2, 30, 12, "Class"),
        Value(n::Classlbl, 3, 30, 12),
        Caption("Label9", 5, 30, 12, "Group No."),
        Value(n::Grouplbl, 6, 30, 12),
        Caption("Label5", 8, 30, 12, "Estd Laptime"),
        Value(n::EstLbl, 9, 31, 9),
        Caption("Label3", 11, 2, 6, "Car ID"),
        Caption("Label6", 11, 11, 12, "Car Color"),
        Caption("Label10", 11, 26, 12, "Car Model"),
        Value(n::CarIDLbl, 12, 2, 6),
        Value(n::CarColorlbl, 12, 11, 12),
        Value(n::CarModLbl, 12, 26, 12),
        // The trailing space falls outside the nine columns: the label shows "Shared as".
        Caption("Label4", 14, 2, 9, "Shared as "),
        Value(n::Share1Lbl, 14, 14, 5),
        Value(n::Share2Lbl, 14, 22, 5),
        Value(n::Share3Lbl, 14, 30, 5),
        Element(Caption("Label7", 16, 2, 9, " Lap One"), 0),
        Element(Caption("Label7", 16, 14, 9, " Lap Two"), 1),
        Element(Caption("Label7", 16, 26, 9, "Lap Three"), 2),
        Element(Value(n::LapLbl, 17, 2, 9), 0),
        Element(Value(n::LapLbl, 17, 14, 9), 1),
        Element(Value(n::LapLbl, 17, 26, 9), 2),
    };
    return w;
}

}  // namespace zemlok::screens
