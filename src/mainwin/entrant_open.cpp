#include "mainwin/entrant_dialog.h"
#include "mainwin/entrant_fields.h"

namespace zemlok {

EntrantDialogMode EntrantDialogModeOf(forms::Toolkit& tk) {
    const std::string caption = tk.caption("Dataentr");
    if (caption == AddEntrantCaption) return EntrantDialogMode::Add;
    if (caption == EditEntrantCaption) return EntrantDialogMode::Edit;
    return EntrantDialogMode::None;
}

void OpenEntrantDialogForAdd(forms::Toolkit& tk, EntrantRoster& roster) {
    if (roster.RosterCount() >= RosterCapacity) {
        tk.messageBox(RosterFullMessage, ProblemAlertTitle);
        return;
    }
    // The boxes are not cleared here: the last OK or Cancel left them empty.
    tk.setCaption("Dataentr", AddEntrantCaption);
    tk.showModal("Dataentr");
}

void OpenEntrantDialogForEdit(forms::Toolkit& tk, EntrantRoster& roster) {
    const int row = tk.listIndex("Main", "NameList");
    if (row < 0) return;
    const int n = row + 1;
    if (roster.RosterCount() > 0) roster.ReadRosterRecord(n);
    tk.setCaption("Dataentr", EditEntrantCaption);
    FillDialogFields(tk, roster.Roster(n));
    tk.showModal("Dataentr");
}

}  // namespace zemlok
