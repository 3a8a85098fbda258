/*
 * Keeps the rows of NameList and the labels beside it in step with the global roster. Rows count
 * from 0 and slots from 1, so row 0 stands for slot 1. Selecting a row leads on to the panel
 * refresh, which takes its slot from the list's own selection.
 */
#include "mainwin/main_list.h"

#include "entrants/class_table.h"
#include "entrants/roster.h"
#include "entrants/texts.h"

namespace zemlok {

void AppendRosterRow(forms::Toolkit& tk, int n) {
    tk.addItem("Main", "NameList", RowText(Roster[n]));
}

// Each pass adds a row at the end and drops the front one, so the row count never changes: with 3
// entrants and 3 old rows, exactly the old ones go.
void RebuildNameList(forms::Toolkit& tk) {
    for (int k = 1; k <= RosterCount; ++k) {
        AppendRosterRow(tk, k);
        tk.removeItem("Main", "NameList", 0);
    }
}

void SelectNameListRow(forms::Toolkit& tk, int row) {
    if (tk.itemCount("Main", "NameList") == 0) {
        ClearDetailPanel(tk);
        return;
    }
    tk.setListIndex("Main", "NameList", row);
    // Must follow setListIndex, since the refresh asks the list which row is selected.
    RefreshDetailPanel(tk);
}

void RefreshDetailPanel(forms::Toolkit& tk) {
    int row = tk.listIndex("Main", "NameList");
    // With no row selected the panel keeps its present texts.
    if (row < 0) return;
    int n = row + 1;
    ReadRosterRecord(n);
    const EntrantRecord& e = Roster[n];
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
    // LapLbl is one name with indexes 0 to 2, so it is emptied apart from the singly named labels.
    for (int i = 0; i < 3; ++i) tk.setText("Main", "LapLbl", "", i);
}

void ShowSortLabel(forms::Toolkit& tk, const std::string& caption) {
    tk.setText("Main", "LabelSort", caption);
    tk.setVisible("Main", "LabelSort", true);
}

void ShowWorkingMenus(forms::Toolkit& tk) {
    for (const char* menu : {"FileAsmnu", "Editmnu", "Sortmnu", "Groupmnu", "Printmnu"})
        tk.setVisible("Main", menu, true);
    // Uses RosterCount as it stands at the call, so the count must be up to date first.
    tk.setVisible("Main", "EditDispmnu", RosterCount > 0);
    tk.setVisible("Main", "EditDelmnu", RosterCount > 0);
}

}  // namespace zemlok
