#pragma once
// The entrant dialog: opened by the main window for an add or an edit, its mode held in its
// caption; OK stores the entrant, writes its record and brings the list up to date.
#include <cstdint>
#include <vector>

#include "entrants/roster.h"
#include "forms/toolkit.h"
#include "screens/alerts.h"

namespace zemlok {

inline constexpr const char* AddEntrantCaption = "Add Entrant";
inline constexpr const char* EditEntrantCaption = "Edit Entrant";
using screens::ProblemAlertTitle;
inline constexpr const char* RosterFullMessage = "The roster is full (200 entrants).";

// The dialog's mode, carried by its caption.
enum class EntrantDialogMode { None, Add, Edit };
// The mode the dialog's caption names, compared as an exact text; None for any other caption.
EntrantDialogMode EntrantDialogModeOf(forms::Toolkit& tk);

// EditAddmnu: the dialog in add mode; refused with a message while the roster is full.
void OpenEntrantDialogForAdd(forms::Toolkit& tk, EntrantRoster& roster);
// EditDispmnu and a double click on NameList: the selected entrant in edit mode; nothing happens
// without a selected row.
void OpenEntrantDialogForEdit(forms::Toolkit& tk, EntrantRoster& roster);

// The OK button's work in each mode, after the dialog has been hidden.
void RunAdd(forms::Toolkit& tk, EntrantRoster& roster);
void RunEdit(forms::Toolkit& tk, EntrantRoster& roster);

// Slots 1..RosterCount (except leaveOut) whose car number is carNumber.
std::vector<int> SlotsWithCarNumber(const EntrantRoster& roster, std::int16_t carNumber, int leaveOut);

// Asks the duplicate question once for each such slot, for the car number as OK would store it
// (rounded and kept within 16 bits): 12.4 is a duplicate of 12, since it is stored as 12. On a No
// the dialog is shown again, as the user left it, and false is returned once that showing ends:
// the caller then stores nothing.
bool AcceptDuplicateCarNumbers(forms::Toolkit& tk, const EntrantRoster& roster, int leaveOut);

}  // namespace zemlok
