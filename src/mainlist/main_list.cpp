#include "mainlist/main_list.h"

#include "entrants/class_table.h"
#include "entrants/texts.h"

namespace zemlok {

namespace {

// The menus a data file brings into the menu bar.
constexpr const char* WorkingMenus[] = {"FileAsmnu", "Editmnu", "Sortmnu", "Groupmnu", "Printmnu"};

void SetWorkingMenusVisible(forms::Toolkit& tk, bool visible) {
    for (const char* menu : WorkingMenus) tk.setVisible("Main", menu, visible);
}

}  // namespace

void AppendRosterRow(forms::Toolkit& tk, const EntrantRoster& roster, int n) {
    tk.addItem("Main", "NameList", RowText(roster.Roster(n)));
}

void RebuildNameList(forms::Toolkit& tk, const EntrantRoster& roster) {
    // The old rows stand ahead of the new ones, so removing the first row after each append
    // takes away exactly the old rows, whatever they showed. Appending first keeps the list at
    // least as long as the roster throughout: it never empties part-way, and the rows in view
    // are never pulled back to the top while the list is rebuilt.
    for (int k = 1; k <= roster.RosterCount(); ++k) {
        AppendRosterRow(tk, roster, k);
        tk.removeItem("Main", "NameList", 0);
    }
}

void SelectNameListRow(forms::Toolkit& tk, EntrantRoster& roster, int row) {
    if (tk.itemCount("Main", "NameList") == 0) {
        ClearDetailPanel(tk);
        return;
    }
    tk.setListIndex("Main", "NameList", row);
    RefreshDetailPanel(tk, roster);
}

void RefreshDetailPanel(forms::Toolkit& tk, EntrantRoster& roster) {
    int row = tk.listIndex("Main", "NameList");
    if (row < 0) return;
    int n = row + 1;
    roster.ReadRosterRecord(n);
    const EntrantRecord& e = roster.Roster(n);
    tk.setText("Main", "Classlbl", Cp437ToUtf8(ClassName(e.ClassIdx)));
    tk.setText("Main", "Grouplbl", NumberText(e.GroupNo));
    tk.setText("Main", "CarIDLbl", NumberText(e.IDCar));
    tk.setText("Main", "CarColorlbl", Cp437ToUtf8(FieldBytes(e.CarColor)));
    tk.setText("Main", "EstLbl", LapTimeText(e.LapEst));
    tk.setText("Main", "CarModLbl", Cp437ToUtf8(FieldBytes(e.ModCar)));
    for (int i = 0; i < 3; ++i) tk.setText("Main", "LapLbl", NumberText(e.Lap[i]), i);
    tk.setText("Main", "Share1Lbl", NumberText(e.SN[0]));
    tk.setText("Main", "Share2Lbl", NumberText(e.SN[1]));
    tk.setText("Main", "Share3Lbl", NumberText(e.SN[2]));
}

void ClearDetailPanel(forms::Toolkit& tk) {
    for (const char* label : {"Classlbl", "Grouplbl", "CarIDLbl", "CarColorlbl", "EstLbl", "CarModLbl",
                              "Share1Lbl", "Share2Lbl", "Share3Lbl"})
        tk.setText("Main", label, "");
    for (int i = 0; i < 3; ++i) tk.setText("Main", "LapLbl", "", i);
}

void ShowSortLabel(forms::Toolkit& tk, const std::string& caption) {
    tk.setText("Main", "LabelSort", caption);
    tk.setVisible("Main", "LabelSort", true);
}

void HideWorkingMenus(forms::Toolkit& tk) { SetWorkingMenusVisible(tk, false); }

void ShowWorkingMenus(forms::Toolkit& tk, const EntrantRoster& roster) {
    SetWorkingMenusVisible(tk, true);
    tk.setVisible("Main", "EditDispmnu", roster.RosterCount() > 0);
    tk.setVisible("Main", "EditDelmnu", roster.RosterCount() > 0);
}

}  // namespace zemlok
