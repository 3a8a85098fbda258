/*
 * Queues keyboard input for the entrant dialog and the Edit menu, and puts a data file in use
 * without going through a dialog. Most functions only add steps to the backend's script, which
 * take effect when the program runs; UseDataFile acts at once and so is wrapped in a step by
 * StartWithDataFile.
 */
#include "support/entrant_dialog_driver.h"

#include "mainlist/main_list.h"
#include "support/app_harness.h"

namespace testing_support {

void UseDataFile(forms::Toolkit& tk, zemlok::ProgramState& state, const std::string& path,
                 const std::vector<zemlok::EntrantRecord>& records) {
    zemlok::EntrantRoster& roster = state.roster;
    const zemlok::MainList list(tk, state);
    WriteDataFile(path, records);
    roster.SetDataFileName(path);
    roster.CreateRoster();
    // Roster slots count from 1 while the vector counts from 0: records[0] goes to slot 1. The
    // count is set and the list rebuilt only once the slots are filled.
    for (std::size_t k = 0; k < records.size(); ++k) roster.SetSlot(static_cast<int>(k) + 1, records[k]);
    roster.SetRosterCount(static_cast<int>(records.size()));
    list.show({.rows = zemlok::RowsChange::Cleared});
    list.show({.rows = zemlok::RowsChange::Rebuilt, .menus = zemlok::MenusChange::Shown});
}

void StartWithDataFile(forms::HeadlessBackend& backend, forms::Toolkit& tk, zemlok::ProgramState& state,
                       const std::string& path, const std::vector<zemlok::EntrantRecord>& records) {
    // The step runs later, so path and records are copied, while tk and state are held by
    // reference and must outlive the run.
    backend.key(forms::KeyCode::Enter).then(
        [&tk, &state, path, records] { UseDataFile(tk, state, path, records); });
}

void ChooseAdd(forms::HeadlessBackend& backend) { backend.alt('e').type("a"); }
void ChooseEdit(forms::HeadlessBackend& backend) { backend.alt('e').type("e"); }
void ChooseDelete(forms::HeadlessBackend& backend) { backend.alt('e').type("d"); }

namespace {

// Home first makes the row absolute: row 2 is Home and two Downs, whatever was selected before.
void ChooseClassRow(forms::HeadlessBackend& backend, int row) {
    backend.key(forms::KeyCode::Home);
    for (int i = 0; i < row; ++i) backend.key(forms::KeyCode::Down);
}

}  // namespace

void TypeEntrant(forms::HeadlessBackend& backend, const EntrantInput& input) {
    auto next = [&] { backend.key(forms::KeyCode::Tab); };
    backend.type(input.first);
    next();
    backend.type(input.last);
    next();
    // A negative row presses no key here, but the Tab after it is still sent, so later texts reach
    // their own boxes.
    if (input.classRow >= 0) ChooseClassRow(backend, input.classRow);
    next();
    backend.type(input.lapEst);
    next();
    backend.type(input.model);
    next();
    backend.type(input.color);
    next();
    backend.type(input.car);
    for (const std::string& shared : input.shared) {
        next();
        backend.type(shared);
    }
}

void ReplaceFields(forms::HeadlessBackend& backend,
                   const std::vector<std::pair<Field, std::string>>& changes) {
    // Tracks the field with the focus, which only moves forward. Changes to NameLast and then
    // LapEst send one Tab and then two; a field listed out of order would get no Tab and its text
    // would land in the current box.
    int at = static_cast<int>(Field::NameFirst);
    for (const auto& [field, text] : changes) {
        for (; at < static_cast<int>(field); ++at) backend.key(forms::KeyCode::Tab);
        if (field == Field::Class) {
            ChooseClassRow(backend, std::stoi(text));
            continue;
        }
        // The caret stands at the end of the text when a box gets the focus.
        for (int i = 0; i < 40; ++i) backend.key(forms::KeyCode::Backspace);
        backend.type(text);
    }
}

void SelectRow(forms::HeadlessBackend& backend, forms::Toolkit& tk, zemlok::ProgramState& state, int row) {
    // The row is selected when the script reaches this step, not when it is queued.
    backend.then([&tk, &state, row] {
        zemlok::MainList(tk, state).show({.row = row, .detail = zemlok::DetailChange::Selected});
    });
}

}  // namespace testing_support
