#pragma once
// Driving the entrant dialog and the Edit menu through the keyboard in headless scenarios, and
// a data file put in use the way File/Open leaves it.
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "entrants/entrant_record.h"
#include "entrants/program_state.h"
#include "forms/headless.h"
#include "forms/toolkit.h"

namespace testing_support {

// What the registrar types into the dialog; a box left at "" is not typed into. classRow -1
// leaves List1's selection as it is.
struct EntrantInput {
    std::string first;
    std::string last;
    int classRow = -1;
    std::string lapEst;
    std::string model;
    std::string color;
    std::string car;
    std::array<std::string, 3> shared{};
};

// Writes the records as the data file at path and puts it in use as Open does: DataFileName,
// the roster slots, RosterCount, the list rows, the working menus. Call it while the program
// runs (from a then() step), after start-up.
void UseDataFile(forms::Toolkit& tk, zemlok::ProgramState& state, const std::string& path,
                 const std::vector<zemlok::EntrantRecord>& records);

// Script steps: Enter closes the About box of start-up, then the data file is put in use.
void StartWithDataFile(forms::HeadlessBackend& backend, forms::Toolkit& tk, zemlok::ProgramState& state,
                       const std::string& path, const std::vector<zemlok::EntrantRecord>& records);

// Script steps for the Edit menu: Alt+E, then the item's access key.
void ChooseAdd(forms::HeadlessBackend& backend);     // "&Add Individual..."
void ChooseEdit(forms::HeadlessBackend& backend);    // "&Edit Individual..."
void ChooseDelete(forms::HeadlessBackend& backend);  // "&Delete Individual..."

// Script steps typing into an open dialog whose focus is on NameFirst: every field in tab order,
// ending with the focus on the last shared number box. The class is chosen with the arrow keys.
void TypeEntrant(forms::HeadlessBackend& backend, const EntrantInput& input);

// The dialog's focusable fields in tab order.
enum class Field { NameFirst, NameLast, Class, LapEst, ModCar, CarColor, IDCar, SN0, SN1, SN2 };

// Script steps for an open dialog whose focus is on NameFirst: each named box (in tab order) is
// emptied with Backspace and the new text typed; for Field::Class the text is the row number.
void ReplaceFields(forms::HeadlessBackend& backend,
                   const std::vector<std::pair<Field, std::string>>& changes);

// Script step selecting a row of NameList as a click would (the detail panel refreshed).
void SelectRow(forms::HeadlessBackend& backend, forms::Toolkit& tk, zemlok::ProgramState& state, int row);

}  // namespace testing_support
