#pragma once
// The entrant dialog's controls and the record fields behind them.
#include <cstdint>

#include "entrants/entrant_record.h"
#include "mainwin/entrant_dialog.h"

namespace zemlok {

// Stores the dialog's controls into a record, in the dialog's field order: the names, model and
// colour cut or filled to their widths, ClassIdx from List1 (classWhenNoneChosen when no row is
// selected), the car numbers rounded, and the given estimate. GroupNo and Lap are left as the
// record holds them.
void StoreDialogFields(const EntrantDialog& dialog, EntrantRecord& record, float lapEst,
                       std::int16_t classWhenNoneChosen);

// What an add stores for the class when no row of List1 is selected.
inline constexpr std::int16_t NoClassChosen = -1;

// The car number as OK stores it: the number value of the IDCar box, rounded (RoundToInt16).
std::int16_t DialogCarNumber(const EntrantDialog& dialog);

// Fills the dialog's controls from a record for an edit: each text field without its trailing
// fill spaces (leading spaces kept), the numbers as number texts, and List1's selection at
// ClassIdx (none when the class is not in the list).
void FillDialogFields(const EntrantDialog& dialog, const EntrantRecord& record);

// Empties every text box of the dialog; List1 keeps its selection.
void EmptyDialogBoxes(const EntrantDialog& dialog);

// True when the last name box would be stored as spaces only: such an entrant would end the
// roster when the file is next opened.
bool DialogLastNameBlank(const EntrantDialog& dialog);

}  // namespace zemlok
