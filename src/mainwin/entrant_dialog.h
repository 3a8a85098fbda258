#pragma once
// The entrant dialog: opened by the main window for an add or an edit, its mode kept in its state
// and shown by its caption; OK stores the entrant, writes its record and returns the main window's
// change.
#include <array>
#include <cstdint>
#include <vector>

#include "entrants/program_state.h"
#include "forms/toolkit.h"
#include "mainlist/main_list.h"
#include "screens/alerts.h"

namespace zemlok {

inline constexpr const char* AddEntrantCaption = "Add Entrant";
inline constexpr const char* EditEntrantCaption = "Edit Entrant";
using screens::ProblemAlertTitle;
inline constexpr const char* RosterFullMessage = "The roster is full (200 entrants).";

// What the dialog was opened for: set by the opening, which shows it in the caption.
enum class EntrantDialogMode { None, Add, Edit };

// The dialog as its handlers see it: what it works on, its controls resolved once when the program
// is installed, and the mode it was last opened in.
struct EntrantDialog {
    EntrantDialog(forms::Toolkit& tk, ProgramState& state, MainList list);

    forms::Toolkit& tk;
    ProgramState& state;
    MainList list;
    forms::TextBox nameFirst, nameLast, lapEst, modCar, carColor, idCar;
    std::array<forms::TextBox, 3> shared;
    forms::ListBox classes;  // List1: ClassIdx is its selected row
    EntrantDialogMode mode = EntrantDialogMode::None;
};

// EditAddmnu: the dialog in add mode; refused with a message while the roster is full.
void OpenEntrantDialogForAdd(EntrantDialog& dialog);
// EditDispmnu and a double click on NameList: the selected entrant in edit mode; nothing happens
// without a selected row.
void OpenEntrantDialogForEdit(EntrantDialog& dialog);

// The OK button's work in each mode, after the dialog has been hidden: what the main window must
// show of it (nothing when the entrant was not stored).
ViewChange RunAdd(EntrantDialog& dialog);
ViewChange RunEdit(EntrantDialog& dialog);

// Slots 1..RosterCount (except leaveOut) whose car number is carNumber.
std::vector<int> SlotsWithCarNumber(const EntrantRoster& roster, std::int16_t carNumber, int leaveOut);

// Asks the duplicate question once for each such slot, for the car number as OK would store it
// (rounded and kept within 16 bits): 12.4 is a duplicate of 12, since it is stored as 12. On a No
// the dialog is shown again, as the user left it, and false is returned once that showing ends:
// the caller then stores nothing.
bool AcceptDuplicateCarNumbers(EntrantDialog& dialog, int leaveOut);

}  // namespace zemlok
