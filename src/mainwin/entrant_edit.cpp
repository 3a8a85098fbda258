#include "entrants/lap_reading.h"
#include "mainwin/entrant_dialog.h"
#include "mainwin/entrant_fields.h"

namespace zemlok {

ViewChange RunEdit(EntrantDialog& dialog) {
    EntrantRoster& roster = dialog.state.roster;
    const int n = dialog.list.selectedRow() + 1;
    if (n < 1 || n > roster.RosterCount()) return {};
    if (!AcceptDuplicateCarNumbers(dialog, n)) return {};

    // Read as the add reads it: the seconds the edit shows come back unchanged, and minutes and
    // seconds typed over them are taken as such.
    const float estimate = LapEstimateReading(dialog.lapEst.text());
    EntrantRecord entrant = roster.Roster(n);
    // A class the list does not hold (a class file that has since lost it, or none ever chosen)
    // shows no row; it stays the entrant's class unless the registrar picks one in the list.
    StoreDialogFields(dialog, entrant, estimate, entrant.ClassIdx);
    roster.SetSlot(n, entrant);
    roster.WriteRosterRecord(n);

    EmptyDialogBoxes(dialog);
    return {.rows = RowsChange::Replaced, .row = n - 1, .sortLabel = SortLabelChange::Hidden,
            .detail = DetailChange::Selected};
}

}  // namespace zemlok
