#include "entrants/lap_reading.h"
#include "mainwin/entrant_dialog.h"
#include "mainwin/entrant_fields.h"

namespace zemlok {

ViewChange RunAdd(EntrantDialog& dialog) {
    if (!AcceptDuplicateCarNumbers(dialog, 0)) return {};
    const float estimate = LapEstimateReading(dialog.lapEst.text());

    EntrantRoster& roster = dialog.state.roster;
    const int n = roster.RosterCount() + 1;
    // A slot above the count is already clear; starting from a cleared record makes sure the new
    // entrant never inherits a group number or lap times.
    EntrantRecord entrant = ClearedRecord();
    StoreDialogFields(dialog, entrant, estimate, NoClassChosen);
    roster.SetRosterCount(n);
    roster.SetSlot(n, entrant);
    roster.WriteRosterRecord(n);

    EmptyDialogBoxes(dialog);
    return {.rows = RowsChange::LastAppended, .row = n - 1, .menus = MenusChange::EntrantItems,
            .sortLabel = SortLabelChange::Hidden, .detail = DetailChange::Selected};
}

}  // namespace zemlok
