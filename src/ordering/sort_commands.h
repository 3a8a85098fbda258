#pragma once
// The five items of the Sort menu: reorder the roster, write records 1..RosterCount of the data
// file in the new order, and return NameList rebuilt (when the order changed), the first row
// selected and the order named in LabelSort.
#include "entrants/roster.h"
#include "mainlist/view_change.h"

namespace zemlok {

ViewChange SortByName(EntrantRoster& roster);
// By class within the name order: the menu item runs the whole name sort first and shows it, as
// by Name shows it, then this.
ViewChange SortByClass(EntrantRoster& roster);
ViewChange SortByCarID(EntrantRoster& roster);
ViewChange SortByGroup(EntrantRoster& roster);   // with 0 or 1 entrants it changes nothing at all
ViewChange SortByEstLap(EntrantRoster& roster);

}  // namespace zemlok
