// "Main": the entrant list on the left, the detail panel of caption/value label pairs, six menus.
#include "screens/control_builders.h"
#include "screens/names.h"
#include "screens/windows.h"

namespace zemlok::screens {

namespace n = main_window;

namespace {

// Value labels: in the value colours, empty until an entrant is shown.
forms::ControlDef Value(forms::ControlId<forms::Label> id, forms::ControlDef def) {
    // The role is set last, so a colour passed by the caller has no effect. Handlers reach these
    // labels through the same typed names, which is why this takes an id and not a plain string.
    def.colours = Palette::Value;
    return Label(id, std::move(def));
}

std::vector<forms::MenuDef> MainMenus() {
    // This item is built on its own because Menu takes only a name, a caption and items, so the
    // shortcut has to be set on the result. The F1 after the tab is part of the caption, while the
    // shortcut field holds the key separately; change both together.
    forms::MenuDef helpHelp = Menu(n::HelpHelpmnu, "&Help\tF1");
    helpHelp.shortcut = "F1";
    // The outer list is the menu bar and each inner list the items under one menu. Access letters
    // differ within the bar and within each menu but repeat between menus: C serves in Sort, Group
    // and Print. Nothing here marks the entries of WorkingMenus as hidden; that is left to code
    // that reaches them by name. The separators have plain string names, as names.h declares no id
    // for them.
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

forms::WindowDef MainWindow() {
    // On the screen this covers rows 2 to 23 and columns 6 to 50. The positions in the table below
    // are the window's own, not the screen's.
    forms::WindowDef w{.name = n::Window, .caption = "ZEMLOK", .top = 2, .left = 6, .height = 22, .width = 45,
                       .border = forms::BorderStyle::Sizable, .minButton = true, .maxButton = true,
                       .colours = Palette::Window};
    w.menus = MainMenus();

    // The entrant list is the only control here with a tab index; the rest are labels, which never
    // take the focus. The heading fills columns 2 to 10 and the sort label 11 to 27, so together
    // they span the list's 26 columns. The lap captions and values are two arrays that pair by
    // index and share their columns: index 1 starts at column 14 in both rows. The three
    // shared-number labels are no array but have a name each, so code must address them one by
    // one.
    w.controls = {
        Caption("Label2", {.top = 1, .left = 2, .width = 9, .text = "Entrants"}),
        // Shown once a sort names the list's order.
        Caption(n::LabelSort, {.top = 1, .left = 11, .width = 17, .visible = false}),
        Control(n::NameList, {.top = 2, .left = 2, .height = 8, .width = 26, .colours = Palette::Field, .tabIndex = 0}),
        Caption("Label1", {.top = 2, .left = 30, .width = 12, .text = "Class"}),
        Value(n::Classlbl, {.top = 3, .left = 30, .width = 12}),
        Caption("Label9", {.top = 5, .left = 30, .width = 12, .text = "Group No."}),
        Value(n::Grouplbl, {.top = 6, .left = 30, .width = 12}),
        Caption("Label5", {.top = 8, .left = 30, .width = 12, .text = "Estd Laptime"}),
        Value(n::EstLbl, {.top = 9, .left = 31, .width = 9}),
        Caption("Label3", {.top = 11, .left = 2, .width = 6, .text = "Car ID"}),
        Caption("Label6", {.top = 11, .left = 11, .width = 12, .text = "Car Color"}),
        Caption("Label10", {.top = 11, .left = 26, .width = 12, .text = "Car Model"}),
        Value(n::CarIDLbl, {.top = 12, .left = 2, .width = 6}),
        Value(n::CarColorlbl, {.top = 12, .left = 11, .width = 12}),
        Value(n::CarModLbl, {.top = 12, .left = 26, .width = 12}),
        // The trailing space falls outside the nine columns: the label shows "Shared as".
        Caption("Label4", {.top = 14, .left = 2, .width = 9, .text = "Shared as "}),
        Value(n::Share1Lbl, {.top = 14, .left = 14, .width = 5}),
        Value(n::Share2Lbl, {.top = 14, .left = 22, .width = 5}),
        Value(n::Share3Lbl, {.top = 14, .left = 30, .width = 5}),
        Caption("Label7", {.index = 0, .top = 16, .left = 2, .width = 9, .text = " Lap One"}),
        Caption("Label7", {.index = 1, .top = 16, .left = 14, .width = 9, .text = " Lap Two"}),
        Caption("Label7", {.index = 2, .top = 16, .left = 26, .width = 9, .text = "Lap Three"}),
        Value(n::LapLbl, {.index = 0, .top = 17, .left = 2, .width = 9}),
        Value(n::LapLbl, {.index = 1, .top = 17, .left = 14, .width = 9}),
        Value(n::LapLbl, {.index = 2, .top = 17, .left = 26, .width = 9}),
    };
    return w;
}

}  // namespace zemlok::screens
