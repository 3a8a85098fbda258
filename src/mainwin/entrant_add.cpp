#include "entrants/roster.h"
#include "mainwin/entrant_dialog.h"
#include "mainwin/entrant_fields.h"
#include "entrants/lap_reading.h"
#include "mainwin/main_list.h"

namespace zemlok {

void RunAdd(forms::Toolkit& tk) {
    if (!AcceptDuplicateCarNumbers(tk, 0)) return;
    const float estimate = MinutesSecondsReading(tk.text("Dataentr", "LapEst"));

    RosterCount = static_cast<std::int16_t>(RosterCount + 1);
    const int n = RosterCount;
    // A slot above the count is already clear; starting from a cleared record makes sure the new
    // entrant never inherits a group number or lap times.
    Roster[n] = ClearedRecord();
    StoreDialogFields(tk, Roster[n], estimate);
    WriteRosterRecord(n);

    tk.setVisible("Main", "EditDispmnu", true);
    tk.setVisible("Main", "EditDelmnu", true);
    EmptyDialogBoxes(tk);
    AppendRosterRow(tk, n);
    SelectNameListRow(tk, n - 1);
    tk.setVisible("Main", "LabelSort", false);
}

}  // namespace zemlok
