/*
 * Each operation edits the roster slots in memory through ChangeSlots. SortRoster leaves the
 * writing to its caller, while the groupings and the clearing also bring the data file into step.
 * GroupAfresh builds on SortRoster; GroupKeepingGroups splits the roster into two work files and
 * joins it again.
 */
#include "ordering/roster_ordering.h"

#include <string>

#include "ordering/group_numbers.h"
#include "entrants/work_files.h"

namespace zemlok {

bool SortRoster(EntrantRoster& roster, SortKey key) {
    const int count = roster.RosterCount();
    if (count <= 1) return false;
    roster.ChangeSlots([&](std::span<EntrantRecord> slots) { ExchangeSort(slots, count, key); });
    return true;
}

bool GroupAfresh(EntrantRoster& roster, std::int16_t groupSize) {
    // The early return comes before both writes, so a roster of 0 or 1 entrants leaves the data
    // file untouched.
    if (!SortRoster(roster, SortKey::EstLap)) return false;
    const int count = roster.RosterCount();
    roster.WriteRosterRecord(1, count);
    // With 7 entrants and groupSize 3, slots 1 to 6 get 1, 1, 1, 2, 2, 2 and slot 7 keeps its old
    // number.
    roster.ChangeSlots([&](std::span<EntrantRecord> slots) { NumberFreshGroups(slots, count, groupSize); });
    roster.WriteRosterRecord(1, count);
    return true;
}

void GroupKeepingGroups(EntrantRoster& roster, std::int16_t groupSize) {
    const int count = roster.RosterCount();

    // Entrants without a group first, then the groups in ascending number.
    roster.ChangeSlots([&](std::span<EntrantRecord> slots) { ExchangeSort(slots, count, SortKey::Group); });

    WorkFile groupFile(roster.files(), GroupWorkFile, roster.DataFileName());
    WorkFile ungroupFile(roster.files(), UngroupWorkFile, roster.DataFileName());
    WorkFile backupFile(roster.files(), BackupWorkFile, roster.DataFileName());
    groupFile.deleteIfPresent();
    ungroupFile.deleteIfPresent();

    // These counters number the records of each file from 1 and later bound the loops that read
    // them back. Groups 0, 2, 0, 1, 1, 2 sort to 0, 0, 1, 1, 2, 2, giving ungrouped 2 and grouped
    // 4; with groupSize 2 the new group is 1 + 4 / 2 = 3.
    int grouped = 0;
    int ungrouped = 0;
    groupFile.open();
    ungroupFile.open();
    for (int k = 1; k <= count; ++k) {
        if (roster.Roster(k).GroupNo >= 1)
            groupFile.write(++grouped, roster.Roster(k));
        else
            ungroupFile.write(++ungrouped, roster.Roster(k));
    }
    groupFile.close();
    ungroupFile.close();

    // Not emptied first: records of an earlier, longer roster stay after these.
    backupFile.open();
    for (int k = 1; k <= count; ++k) backupFile.write(k, roster.Roster(k));
    backupFile.close();

    // The data file stays where it is until its new content is complete.
    roster.CreateRoster();
    ungroupFile.open();
    for (int i = 1; i <= ungrouped; ++i) roster.SetSlot(i, ungroupFile.read(i));
    ungroupFile.close();

    roster.ChangeSlots([&](std::span<EntrantRecord> slots) {
        ExchangeSort(slots, ungrouped, SortKey::EstLap);
        NumberNewGroups(slots, ungrouped, grouped, groupSize);
    });

    // The new order and numbers exist only in the slots here, so they must reach the work file
    // before the next CreateRoster; the final join reads them from there.
    ungroupFile.open();
    for (int i = 1; i <= ungrouped; ++i) ungroupFile.write(i, roster.Roster(i));
    ungroupFile.close();

    roster.CreateRoster();
    groupFile.open();
    ungroupFile.open();
    for (int i = 1; i <= grouped; ++i) roster.SetSlot(i, groupFile.read(i));
    for (int i = 1; i <= ungrouped; ++i) roster.SetSlot(grouped + i, ungroupFile.read(i));
    groupFile.close();
    ungroupFile.close();
    roster.RewriteRosterFile();
}

void ClearRosterGroups(EntrantRoster& roster) {
    const int count = roster.RosterCount();
    if (count <= 0) return;
    roster.ChangeSlots([&](std::span<EntrantRecord> slots) { ClearGroupNumbers(slots, count); });
    roster.WriteRosterRecord(1, count);
}

}  // namespace zemlok
