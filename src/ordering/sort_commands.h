#pragma once
// The five items of the Sort menu: reorder the roster, rebuild NameList, rewrite the data file in
// place, select the first row and name the order in LabelSort.
#include "entrants/roster.h"
#include "forms/toolkit.h"

namespace zemlok {

void SortByName(forms::Toolkit& tk, EntrantRoster& roster);
void SortByClass(forms::Toolkit& tk, EntrantRoster& roster);   // the whole name sort first, then by class
void SortByCarID(forms::Toolkit& tk, EntrantRoster& roster);
void SortByGroup(forms::Toolkit& tk, EntrantRoster& roster);   // with 0 or 1 entrants it changes nothing at all
void SortByEstLap(forms::Toolkit& tk, EntrantRoster& roster);

}  // namespace zemlok
