#include "ordering/sort_commands.h"

#include "entrants/roster.h"
#include "mainwin/main_list.h"
#include "ordering/roster_ordering.h"

namespace zemlok {

namespace {

void RunSort(forms::Toolkit& tk, SortKey key, const char* caption) {
    if (SortRoster(key)) {
        RebuildNameList(tk);
        WriteRosterRecords();
    }
    SelectNameListRow(tk, 0);
    ShowSortLabel(tk, caption);
}

}  // namespace

void SortByName(forms::Toolkit& tk) { RunSort(tk, SortKey::LastName, "sorted by Name"); }

void SortByClass(forms::Toolkit& tk) {
    SortByName(tk);
    RunSort(tk, SortKey::Class, "sorted by Class");
}

void SortByCarID(forms::Toolkit& tk) { RunSort(tk, SortKey::CarID, "sorted by CarID"); }

void SortByGroup(forms::Toolkit& tk) {
    if (RosterCount <= 1) return;
    RunSort(tk, SortKey::Group, "sorted by Group");
}

void SortByEstLap(forms::Toolkit& tk) { RunSort(tk, SortKey::EstLap, "sorted by EstLap"); }

}  // namespace zemlok
