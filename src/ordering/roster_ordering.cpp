#include "ordering/roster_ordering.h"

#include <string>

#include "entrants/roster.h"
#include "ordering/group_numbers.h"
#include "ordering/work_file.h"
#include "platform/files.h"

namespace zemlok {

bool SortRoster(SortKey key) {
    if (RosterCount <= 1) return false;
    ExchangeSort(Roster, RosterCount, key);
    ++RosterVersion;
    return true;
}

bool GroupAfresh(std::int16_t groupSize) {
    if (!SortRoster(SortKey::EstLap)) return false;
    WriteRosterRecords();
    NumberFreshGroups(Roster, RosterCount, groupSize);
    ++RosterVersion;
    WriteRosterRecords();
    return true;
}

void GroupKeepingGroups(std::int16_t groupSize) {
    const int count = RosterCount;

    // Entrants without a group first, then the groups in ascending number.
    ExchangeSort(Roster, count, SortKey::Group);
    ++RosterVersion;

    WorkFile groupFile(GroupTmpFile);
    WorkFile ungroupFile(UngroupTmpFile);
    WorkFile backupFile(BackupTmpFile);
    groupFile.deleteIfPresent();
    ungroupFile.deleteIfPresent();

    int grouped = 0;
    int ungrouped = 0;
    groupFile.open();
    ungroupFile.open();
    for (int k = 1; k <= count; ++k) {
        if (Roster[k].GroupNo >= 1)
            groupFile.write(++grouped, Roster[k]);
        else
            ungroupFile.write(++ungrouped, Roster[k]);
    }
    groupFile.close();
    ungroupFile.close();

    // Not emptied first: records of an earlier, longer roster stay after these.
    backupFile.open();
    for (int k = 1; k <= count; ++k) backupFile.write(k, Roster[k]);
    backupFile.close();

    // The data file stays where it is until its new content is complete.
    CreateRoster();
    ungroupFile.open();
    for (int i = 1; i <= ungrouped; ++i) Roster[i] = ungroupFile.read(i);
    ungroupFile.close();

    ExchangeSort(Roster, ungrouped, SortKey::EstLap);
    NumberNewGroups(Roster, ungrouped, grouped, groupSize);
    ++RosterVersion;

    ungroupFile.open();
    for (int i = 1; i <= ungrouped; ++i) ungroupFile.write(i, Roster[i]);
    ungroupFile.close();

    CreateRoster();
    groupFile.open();
    ungroupFile.open();
    for (int i = 1; i <= grouped; ++i) Roster[i] = groupFile.read(i);
    for (int i = 1; i <= ungrouped; ++i) Roster[grouped + i] = ungroupFile.read(i);
    groupFile.close();
    ungroupFile.close();
    ++RosterVersion;
    platform::ReplaceFileContents(DataFileName, HeldRecordBytes());
}

void ClearRosterGroups() {
    if (RosterCount <= 0) return;
    ClearGroupNumbers(Roster, RosterCount);
    ++RosterVersion;
    WriteRosterRecords();
}

}  // namespace zemlok
