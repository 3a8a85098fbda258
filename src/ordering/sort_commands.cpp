#include "ordering/sort_commands.h"

#include "mainlist/main_list.h"
#include "ordering/roster_ordering.h"

namespace zemlok {

namespace {

void RunSort(forms::Toolkit& tk, EntrantRoster& roster, SortKey key, const char* caption) {
    if (SortRoster(roster, key)) {
        RebuildNameList(tk, roster);
        roster.WriteRosterRecords();
    }
    SelectNameListRow(tk, roster, 0);
    ShowSortLabel(tk, caption);
}

}  // namespace

void SortByName(forms::Toolkit& tk, EntrantRoster& roster) {
    RunSort(tk, roster, SortKey::LastName, "sorted by Name");
}

void SortByClass(forms::Toolkit& tk, EntrantRoster& roster) {
    SortByName(tk, roster);
    RunSort(tk, roster, SortKey::Class, "sorted by Class");
}

void SortByCarID(forms::Toolkit& tk, EntrantRoster& roster) {
    RunSort(tk, roster, SortKey::CarID, "sorted by CarID");
}

void SortByGroup(forms::Toolkit& tk, EntrantRoster& roster) {
    if (roster.RosterCount() <= 1) return;
    RunSort(tk, roster, SortKey::Group, "sorted by Group");
}

void SortByEstLap(forms::Toolkit& tk, EntrantRoster& roster) {
    RunSort(tk, roster, SortKey::EstLap, "sorted by EstLap");
}

}  // namespace zemlok
