#include "mainwin/delete_entrant.h"

#include "entrants/work_files.h"

namespace zemlok {

void CloseUpRoster(EntrantRoster& roster, int n) {
    const int count = roster.RosterCount();
    roster.ChangeSlots([&](std::span<EntrantRecord> slots) {
        for (int i = n; i < count; ++i) slots[static_cast<std::size_t>(i)] = slots[static_cast<std::size_t>(i) + 1];
    });
    roster.ClearSlot(count);
}

ViewChange DeleteSelectedEntrant(EntrantRoster& roster, int row) {
    if (row < 0 || row >= roster.RosterCount()) return {};
    CloseUpRoster(roster, row + 1);
    roster.SetRosterCount(roster.RosterCount() - 1);
    // The file must hold exactly the entrants left, each at its new record number.
    RewriteThroughWorkFile(roster);
    // No row is selected now: the panel must not go on showing the entrant just removed.
    return {.rows = RowsChange::Removed, .row = row, .detail = DetailChange::Cleared};
}

}  // namespace zemlok
