#pragma once
// The main window's entrant list and detail panel, kept in step with the roster: row k shows
// slot k + 1.
#include <string>

#include "forms/toolkit.h"

namespace zemlok {

// Appends the row text of slot n as the last row of NameList.
void AppendRosterRow(forms::Toolkit& tk, int n);
// Rebuilds NameList from slots 1..RosterCount: append each new row, then remove the first row.
void RebuildNameList(forms::Toolkit& tk);
// Selects a row of NameList as the program's own choice and refreshes the detail panel for it;
// with an empty list nothing is selected and the panel is emptied.
void SelectNameListRow(forms::Toolkit& tk, int row);
// The detail refresh of a click: reads record n = selected row + 1 and fills the panel.
void RefreshDetailPanel(forms::Toolkit& tk);
// Empties every value label of the panel, for when no entrant is selected.
void ClearDetailPanel(forms::Toolkit& tk);
// Sets LabelSort's caption and shows it.
void ShowSortLabel(forms::Toolkit& tk, const std::string& caption);
// Shows or hides the working menus; shows EditDispmnu and EditDelmnu only while entrants are held.
void ShowWorkingMenus(forms::Toolkit& tk);

}  // namespace zemlok
