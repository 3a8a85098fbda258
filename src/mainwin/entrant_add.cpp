#include "entrants/lap_reading.h"
#include "mainlist/main_list.h"
#include "mainwin/entrant_dialog.h"
#include "mainwin/entrant_fields.h"

namespace zemlok {

void RunAdd(forms::Toolkit& tk, EntrantRoster& roster) {
    if (!AcceptDuplicateCarNumbers(tk, roster, 0)) return;
    const float estimate = MinutesSecondsReading(tk.text("Dataentr", "LapEst"));

    const int n = roster.RosterCount() + 1;
    // A slot above the count is already clear; starting from a cleared record makes sure the new
    // entrant never inherits a group number or lap times.
    EntrantRecord entrant = ClearedRecord();
    StoreDialogFields(tk, entrant, estimate);
    roster.SetRosterCount(n);
    roster.SetSlot(n, entrant);
    roster.WriteRosterRecord(n);

    tk.setVisible("Main", "EditDispmnu", true);
    tk.setVisible("Main", "EditDelmnu", true);
    EmptyDialogBoxes(tk);
    AppendRosterRow(tk, roster, n);
    SelectNameListRow(tk, roster, n - 1);
    tk.setVisible("Main", "LabelSort", false);
}

}  // namespace zemlok
