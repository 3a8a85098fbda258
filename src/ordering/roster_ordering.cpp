#include "ordering/roster_ordering.h"

#include <string>

#include "entrants/roster.h"
#include "ordering/group_numbers.h"
#include "platform/files.h"
#include "platform/record_file.h"

namespace zemlok {

namespace {

void DeleteIfPresent(const char* path) {
    if (platform::FileExists(path)) platform::DeleteFile(path);
}

}  // namespace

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

    DeleteIfPresent(GroupTmpFile);
    DeleteIfPresent(UngroupTmpFile);

    int grouped = 0;
    int ungrouped = 0;
    {
        platform::RecordFile groupFile(GroupTmpFile);
        platform::RecordFile ungroupFile(UngroupTmpFile);
        for (int k = 1; k <= count; ++k) {
            if (Roster[k].GroupNo >= 1)
                groupFile.write(++grouped, EncodeRecord(Roster[k]));
            else
                ungroupFile.write(++ungrouped, EncodeRecord(Roster[k]));
        }
        groupFile.close();
        ungroupFile.close();
    }

    {
        // Not emptied first: records of an earlier, longer roster stay after these.
        platform::RecordFile backup(BackupTmpFile);
        for (int k = 1; k <= count; ++k) backup.write(k, EncodeRecord(Roster[k]));
        backup.close();
    }

    // The data file stays where it is until its new content is complete.
    CreateRoster();
    {
        platform::RecordFile ungroupFile(UngroupTmpFile);
        for (int i = 1; i <= ungrouped; ++i) Roster[i] = DecodeRecord(ungroupFile.read(i));
        ungroupFile.close();
    }

    ExchangeSort(Roster, ungrouped, SortKey::EstLap);
    NumberNewGroups(Roster, ungrouped, grouped, groupSize);
    ++RosterVersion;

    {
        platform::RecordFile ungroupFile(UngroupTmpFile);
        for (int i = 1; i <= ungrouped; ++i) ungroupFile.write(i, EncodeRecord(Roster[i]));
        ungroupFile.close();
    }

    CreateRoster();
    {
        platform::RecordFile groupFile(GroupTmpFile);
        platform::RecordFile ungroupFile(UngroupTmpFile);
        for (int i = 1; i <= grouped; ++i) Roster[i] = DecodeRecord(groupFile.read(i));
        for (int i = 1; i <= ungrouped; ++i) Roster[grouped + i] = DecodeRecord(ungroupFile.read(i));
        groupFile.close();
        ungroupFile.close();
    }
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
