#include "mainwin/delete_entrant.h"

#include "entrants/roster.h"
#include "mainwin/main_list.h"

namespace zemlok {

void CloseUpRoster(int n) {
    for (int i = n; i < RosterCount; ++i) Roster[i] = Roster[i + 1];
    ClearSlot(RosterCount);
}

void DeleteSelectedEntrant(forms::Toolkit& tk) {
    const int row = tk.listIndex("Main", "NameList");
    if (row < 0 || row >= RosterCount) return;
    CloseUpRoster(row + 1);
    tk.removeItem("Main", "NameList", row);
    // No row is selected now: the panel must not go on showing the entrant just removed.
    ClearDetailPanel(tk);
    RosterCount = static_cast<std::int16_t>(RosterCount - 1);
    // The file must hold exactly the entrants left, each at its new record number.
    RewriteRosterFile();
}

}  // namespace zemlok
