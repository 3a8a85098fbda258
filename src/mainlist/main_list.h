#pragma once
// The main window's entrant list and detail panel kept in step with the roster (row k of NameList
// shows slot k + 1), its sort label and its working menus: what the main window's own handlers,
// the orderings and the file operations all bring up to date.
#include <string>

#include "entrants/roster.h"
#include "forms/toolkit.h"

namespace zemlok {

// Appends the row text of slot n as the last row of NameList.
void AppendRosterRow(forms::Toolkit& tk, const EntrantRoster& roster, int n);
// Rebuilds NameList from slots 1..RosterCount, whatever number of rows it held: append each new
// row, then remove the first row while old rows remain.
void RebuildNameList(forms::Toolkit& tk, const EntrantRoster& roster);
// Selects a row of NameList as the program's own choice and refreshes the detail panel for it;
// with an empty list nothing is selected and the panel is emptied.
void SelectNameListRow(forms::Toolkit& tk, EntrantRoster& roster, int row);
// The detail refresh of a click: reads record n = selected row + 1 and fills the panel.
void RefreshDetailPanel(forms::Toolkit& tk, EntrantRoster& roster);
// Empties every value label of the panel, for when no entrant is selected.
void ClearDetailPanel(forms::Toolkit& tk);
// Sets LabelSort's caption and shows it.
void ShowSortLabel(forms::Toolkit& tk, const std::string& caption);
// Hides the working menus, which make no sense until a data file is in use.
void HideWorkingMenus(forms::Toolkit& tk);
// Shows the working menus and the key hint of a data file in use; shows EditDispmnu and
// EditDelmnu only while entrants are held.
void ShowWorkingMenus(forms::Toolkit& tk, const EntrantRoster& roster);

// The key hint on the desktop under the main window names only keys that work: F2 and F3 need a
// data file in use.
inline constexpr int DesktopHintRow = 24;
inline constexpr const char* DesktopHintWithoutDataFile = " F10 Menu";
inline constexpr const char* DesktopHintWithDataFile = " F2 Class view   F3 Sheets   F10 Menu";
// Shows the hint that fits: with or without a data file in use.
void ShowDesktopHint(forms::Toolkit& tk, const EntrantRoster& roster);

}  // namespace zemlok
