#include "support/entrant_dialog_driver.h"

#include "entrants/roster.h"
#include "mainwin/main_list.h"
#include "support/app_harness.h"

namespace testing_support {

void UseDataFile(forms::Toolkit& tk, const std::string& path,
                 const std::vector<zemlok::EntrantRecord>& records) {
    WriteDataFile(path, records);
    zemlok::DataFileName = path;
    zemlok::CreateRoster();
    for (std::size_t k = 0; k < records.size(); ++k) zemlok::Roster[k + 1] = records[k];
    zemlok::RosterCount = static_cast<std::int16_t>(records.size());
    while (tk.itemCount("Main", "NameList") > 0) tk.removeItem("Main", "NameList", 0);
    for (int n = 1; n <= zemlok::RosterCount; ++n) zemlok::AppendRosterRow(tk, n);
    zemlok::ShowWorkingMenus(tk);
}

void StartWithDataFile(forms::HeadlessBackend& backend, forms::Toolkit& tk, const std::string& path,
                       const std::vector<zemlok::EntrantRecord>& records) {
    backend.key(forms::KeyCode::Enter).then([&tk, path, records] { UseDataFile(tk, path, records); });
}

void ChooseAdd(forms::HeadlessBackend& backend) { backend.alt('e').type("a"); }
void ChooseEdit(forms::HeadlessBackend& backend) { backend.alt('e').type("e"); }
void ChooseDelete(forms::HeadlessBackend& backend) { backend.alt('e').type("d"); }

namespace {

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

void SelectRow(forms::HeadlessBackend& backend, forms::Toolkit& tk, int row) {
    backend.then([&tk, row] { zemlok::SelectNameListRow(tk, row); });
}

}  // namespace testing_support
