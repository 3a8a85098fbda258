#include "entrants/texts.h"
#include "mainwin/entrant_dialog.h"
#include "screens/names.h"

namespace zemlok {

namespace ed = screens::entrant_dialog;

std::vector<int> SlotsWithCarNumber(const EntrantRoster& roster, double carNumber, int leaveOut) {
    std::vector<int> slots;
    for (int i = 1; i <= roster.RosterCount(); ++i)
        if (i != leaveOut && static_cast<double>(roster.Roster(i).IDCar) == carNumber) slots.push_back(i);
    return slots;
}

bool AcceptDuplicateCarNumbers(forms::Toolkit& tk, const EntrantRoster& roster, int leaveOut) {
    const double typed = NumberValue(tk.text(ed::Window, ed::IDCar));
    const std::vector<int> matches = SlotsWithCarNumber(roster, typed, leaveOut);
    // One question for each earlier entrant with the number: every match must be accepted.
    for (std::size_t k = 0; k < matches.size(); ++k) {
        const auto answer = tk.messageBox(screens::DuplicateCarNumberQuestion, ProblemAlertTitle,
                                          forms::MsgButtons::YesNo, forms::MsgResult::No);
        if (answer != forms::MsgResult::Yes) {
            // Back to the dialog as the user left it; what happens there runs on its own.
            tk.showModal(ed::Window);
            return false;
        }
    }
    return true;
}

}  // namespace zemlok
