#include "entrants/roster.h"
#include "mainwin/entrant_dialog.h"
#include "mainwin/entrant_fields.h"

namespace zemlok {

void OpenEntrantDialogForAdd(forms::Toolkit& tk) {
    if (RosterCount >= RosterCapacity) {
        tk.messageBox(RosterFullMessage, ProblemAlertTitle);
        return;
    }
    // The boxes are not cleared here: the last OK or Cancel left them empty.
    tk.setCaption("Dataentr", AddEntrantCaption);
    tk.showModal("Dataentr");
}

void OpenEntrantDialogForEdit(forms::Toolkit& tk) {
    const int row = tk.listIndex("Main", "NameList");
    if (row < 0) return;
    const int n = row + 1;
    if (RosterCount > 0) ReadRosterRecord(n);
    tk.setCaption("Dataentr", EditEntrantCaption);
    FillDialogFields(tk, Roster[n]);
    tk.showModal("Dataentr");
}

}  // namespace zemlok
