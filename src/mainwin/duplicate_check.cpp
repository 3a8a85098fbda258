#include "mainwin/entrant_dialog.h"
#include "mainwin/entrant_fields.h"
#include "screens/names.h"

namespace zemlok {

namespace ed = screens::entrant_dialog;

std::vector<int> SlotsWithCarNumber(const EntrantRoster& roster, std::int16_t carNumber, int leaveOut) {
    std::vector<int> slots;
    for (int i = 1; i <= roster.RosterCount(); ++i)
        if (i != leaveOut && roster.Roster(i).IDCar == carNumber) slots.push_back(i);
    return slots;
}

bool AcceptDuplicateCarNumbers(EntrantDialog& dialog, int leaveOut) {
    // The number that will be stored, not the one typed: 12.4 and 40000 become 12 and 32767.
    const std::vector<int> matches = SlotsWithCarNumber(dialog.state.roster, DialogCarNumber(dialog), leaveOut);
    // One question for each earlier entrant with the number: every match must be accepted.
    for (std::size_t k = 0; k < matches.size(); ++k) {
        const auto answer = dialog.tk.messageBox(screens::DuplicateCarNumberQuestion, ProblemAlertTitle,
                                                 forms::MsgButtons::YesNo, forms::MsgResult::No);
        if (answer != forms::MsgResult::Yes) {
            // Back to the dialog as the user left it; what happens there runs on its own.
            dialog.tk.showModal(ed::Window);
            return false;
        }
    }
    return true;
}

}  // namespace zemlok
