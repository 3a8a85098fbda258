#pragma once
// The five items of the Sort menu: reorder the roster, rebuild NameList, write records
// 1..RosterCount of the data file in the new order, select the first row and name the order in
// LabelSort.
#include "entrants/roster.h"
#include "mainlist/main_list.h"

namespace zemlok {

void SortByName(EntrantRoster& roster, const MainList& list);
void SortByClass(EntrantRoster& roster, const MainList& list);   // the whole name sort first, then by class
void SortByCarID(EntrantRoster& roster, const MainList& list);
void SortByGroup(EntrantRoster& roster, const MainList& list);   // with 0 or 1 entrants it changes nothing at all
void SortByEstLap(EntrantRoster& roster, const MainList& list);

}  // namespace zemlok
