// "Main": the entrant list on the left, the detail panel of caption/value label pairs, six menus.
#include "screens/control_builders.h"
#include "screens/windows.h"

namespace zemlok::screens {

namespace {

// Caption labels: white on black. Value labels: black on white, empty until an entrant is shown.
constexpr int CaptionBg = 0, CaptionFg = 15;
constexpr int ValueBg = 15, ValueFg = 0;

forms::ControlDef Caption(std::string name, int top, int left, int width, std::string text) {
    return Label(std::move(name), top, left, width, CaptionBg, CaptionFg, std::move(text));
}

forms::ControlDef Value(std::string name, int top, int left, int width) {
    return Label(std::move(name), top, left, width, ValueBg, ValueFg);
}

std::vector<forms::MenuDef> MainMenus() {
    forms::MenuDef helpHelp = Menu("HelpHelpmnu", "&Help\tF1");
    helpHelp.shortcut = "F1";
    return {
        Menu("Filemnu", "&File",
             {Menu("FileNewmnu", "&New..."), Menu("FileOpenmnu", "&Open..."), Separator("sepmnu1"),
              Menu("FileAsmnu", "Save &As..."), Separator("sepmnu2"), Menu("FileExitmnu", "E&xit")}),
        Menu("Editmnu", "&Edit",
             {Menu("EditDispmnu", "&Edit Individual..."), Menu("EditAddmnu", "&Add Individual..."),
              Menu("EditDelmnu", "&Delete Individual...")}),
        Menu("Sortmnu", "&Sort",
             {Menu("SortGroupmnu", "by &Group"), Menu("SortClassmnu", "by &Class"),
              Menu("SortNamemnu", "by &Name"), Menu("SortCarIDmnu", "by Car &ID"),
              Menu("SortEstmnu", "by &EstLap")}),
        Menu("Groupmnu", "&Group",
             {Menu("GroupDetmnu", "&Determine Groups..."), Menu("GroupForcemnu", "&Force Group No."),
              Menu("GroupClearmnu", "&Clear Group No.'s")}),
        Menu("Printmnu", "&Print",
             {Menu("PrintClassmnu", "&Class"), Menu("PrintGroupmnu", "&Group"),
              Menu("PrintAllmnu", "&All")}),
        Menu("Helpmnu", "&Help", {helpHelp, Menu("HelpAboutmnu", "&About")}),
    };
}

}  // namespace

forms::WindowDef MainWindow() {
    forms::WindowDef w = Window("Main", "ZEMLOK", 2, 6, 22, 45,
                                forms::BorderStyle::Sizable, /*minMaxButtons=*/true, 7, 0);
    w.menus = MainMenus();

    forms::ControlDef labelSort = Caption("LabelSort", 1, 11, 17, "");
    labelSort.visible = false;  // shown once a sort names the list's order

    w.controls = {
        Caption("Label2", 1, 2, 9, "Entrants"),
        labelSort,
        Control(forms::ControlKind::ListBox, "NameList", 2, 2, 8, 26, 7, 0, "", 0),
        Caption("Label1", 2, 30, 12, "Class"),
        Value("Classlbl", 3, 30, 12),
        Caption("Label9", 5, 30, 12, "Group No."),
        Value("Grouplbl", 6, 30, 12),
        Caption("Label5", 8, 30, 12, "Estd Laptime"),
        Value("EstLbl", 9, 31, 9),
        Caption("Label3", 11, 2, 6, "Car ID"),
        Caption("Label6", 11, 11, 12, "Car Color"),
        Caption("Label10", 11, 26, 12, "Car Model"),
        Value("CarIDLbl", 12, 2, 6),
        Value("CarColorlbl", 12, 11, 12),
        Value("CarModLbl", 12, 26, 12),
        // The trailing space falls outside the nine columns: the label shows "Shared as".
        Caption("Label4", 14, 2, 9, "Shared as "),
        Value("Share1Lbl", 14, 14, 5),
        Value("Share2Lbl", 14, 22, 5),
        Value("Share3Lbl", 14, 30, 5),
        Element(Caption("Label7", 16, 2, 9, " Lap One"), 0),
        Element(Caption("Label7", 16, 14, 9, " Lap Two"), 1),
        Element(Caption("Label7", 16, 26, 9, "Lap Three"), 2),
        Element(Value("LapLbl", 17, 2, 9), 0),
        Element(Value("LapLbl", 17, 14, 9), 1),
        Element(Value("LapLbl", 17, 26, 9), 2),
    };
    return w;
}

}  // namespace zemlok::screens
