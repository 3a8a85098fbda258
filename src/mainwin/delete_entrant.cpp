#include "mainwin/delete_entrant.h"

#include "mainlist/main_list.h"
#include "screens/names.h"

namespace zemlok {

namespace mw = screens::main_window;

void CloseUpRoster(EntrantRoster& roster, int n) {
    const int count = roster.RosterCount();
    roster.ChangeSlots([&](std::span<EntrantRecord> slots) {
        for (int i = n; i < count; ++i) slots[static_cast<std::size_t>(i)] = slots[static_cast<std::size_t>(i) + 1];
    });
    roster.ClearSlot(count);
}

void DeleteSelectedEntrant(forms::Toolkit& tk, EntrantRoster& roster) {
    const int row = tk.listIndex(mw::Window, mw::NameList);
    if (row < 0 || row >= roster.RosterCount()) return;
    CloseUpRoster(roster, row + 1);
    tk.removeItem(mw::Window, mw::NameList, row);
    // No row is selected now: the panel must not go on showing the entrant just removed.
    ClearDetailPanel(tk);
    roster.SetRosterCount(roster.RosterCount() - 1);
    // The file must hold exactly the entrants left, each at its new record number.
    roster.RewriteRosterFile();
}

}  // namespace zemlok
