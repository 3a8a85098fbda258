#include "mainlist/main_list.h"

#include "entrants/class_table.h"
#include "entrants/texts.h"
#include "screens/names.h"

namespace zemlok {

namespace mw = screens::main_window;

namespace {

void SetWorkingMenusVisible(forms::Toolkit& tk, bool visible) {
    for (const char* menu : mw::WorkingMenus) tk.setVisible(mw::Window, menu, visible);
}

}  // namespace

void AppendRosterRow(forms::Toolkit& tk, const EntrantRoster& roster, int n) {
    tk.addItem(mw::Window, mw::NameList, RowText(roster.Roster(n)));
}

void RebuildNameList(forms::Toolkit& tk, const EntrantRoster& roster) {
    // The old rows stand ahead of the new ones, so removing the first row after each append
    // takes away exactly the old rows, whatever they showed. Appending first keeps the list at
    // least as long as the roster throughout: it never empties part-way, and the rows in view
    // are never pulled back to the top while the list is rebuilt. Old rows beyond the roster's
    // count (it shrank) leave at the end; with more entrants than old rows the later ones are
    // only appended.
    int oldRows = tk.itemCount(mw::Window, mw::NameList);
    for (int k = 1; k <= roster.RosterCount(); ++k) {
        AppendRosterRow(tk, roster, k);
        if (oldRows > 0) {
            tk.removeItem(mw::Window, mw::NameList, 0);
            --oldRows;
        }
    }
    for (; oldRows > 0; --oldRows) tk.removeItem(mw::Window, mw::NameList, 0);
}

void SelectNameListRow(forms::Toolkit& tk, EntrantRoster& roster, int row) {
    if (tk.itemCount(mw::Window, mw::NameList) == 0) {
        ClearDetailPanel(tk);
        return;
    }
    tk.setListIndex(mw::Window, mw::NameList, row);
    RefreshDetailPanel(tk, roster);
}

void RefreshDetailPanel(forms::Toolkit& tk, EntrantRoster& roster) {
    int row = tk.listIndex(mw::Window, mw::NameList);
    if (row < 0) return;
    int n = row + 1;
    roster.ReadRosterRecord(n);
    const EntrantRecord& e = roster.Roster(n);
    tk.setText(mw::Window, mw::Classlbl, Cp437ToUtf8(ClassName(e.ClassIdx)));
    tk.setText(mw::Window, mw::Grouplbl, NumberText(e.GroupNo));
    tk.setText(mw::Window, mw::CarIDLbl, NumberText(e.IDCar));
    tk.setText(mw::Window, mw::CarColorlbl, Cp437ToUtf8(FieldBytes(e.CarColor)));
    tk.setText(mw::Window, mw::EstLbl, LapTimeText(e.LapEst));
    tk.setText(mw::Window, mw::CarModLbl, Cp437ToUtf8(FieldBytes(e.ModCar)));
    for (int i = 0; i < 3; ++i) tk.setText(mw::Window, mw::LapLbl, NumberText(e.Lap[i]), i);
    tk.setText(mw::Window, mw::Share1Lbl, NumberText(e.SN[0]));
    tk.setText(mw::Window, mw::Share2Lbl, NumberText(e.SN[1]));
    tk.setText(mw::Window, mw::Share3Lbl, NumberText(e.SN[2]));
}

void ClearDetailPanel(forms::Toolkit& tk) {
    for (const char* label : {mw::Classlbl, mw::Grouplbl, mw::CarIDLbl, mw::CarColorlbl, mw::EstLbl, mw::CarModLbl,
                              mw::Share1Lbl, mw::Share2Lbl, mw::Share3Lbl})
        tk.setText(mw::Window, label, "");
    for (int i = 0; i < 3; ++i) tk.setText(mw::Window, mw::LapLbl, "", i);
}

void ShowSortLabel(forms::Toolkit& tk, const std::string& caption) {
    tk.setText(mw::Window, mw::LabelSort, caption);
    tk.setVisible(mw::Window, mw::LabelSort, true);
}

void HideWorkingMenus(forms::Toolkit& tk) { SetWorkingMenusVisible(tk, false); }

void ShowWorkingMenus(forms::Toolkit& tk, const EntrantRoster& roster) {
    SetWorkingMenusVisible(tk, true);
    tk.setVisible(mw::Window, mw::EditDispmnu, roster.RosterCount() > 0);
    tk.setVisible(mw::Window, mw::EditDelmnu, roster.RosterCount() > 0);
    ShowDesktopHint(tk, roster);
}

void ShowDesktopHint(forms::Toolkit& tk, const EntrantRoster& roster) {
    tk.setDesktopHint(DesktopHintRow,
                      roster.DataFileName().empty() ? DesktopHintWithoutDataFile : DesktopHintWithDataFile);
}

}  // namespace zemlok
