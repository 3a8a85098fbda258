#pragma once
// Deleting an entrant: the roster closed up, the row removed, the data file rebuilt.
#include "entrants/roster.h"
#include "mainlist/view_change.h"

namespace zemlok {

// Closes the roster up over slot n (1..RosterCount): every later entrant moves up one slot,
// whole, and the slot that falls out of use (RosterCount) is cleared. RosterCount is left as it is.
void CloseUpRoster(EntrantRoster& roster, int n);

// EditDelmnu: deletes the entrant of the selected row (-1 for none, when nothing happens) and
// returns the row removed with no entrant selected.
ViewChange DeleteSelectedEntrant(EntrantRoster& roster, int row);

}  // namespace zemlok
