#pragma once
// The work files of the roster's operations: fixed names in the working folder (the process's
// current directory), each with its lifetime, all in this one place.
//
// | file           | who                         | lifetime                                          |
// |----------------|-----------------------------|---------------------------------------------------|
// | "t2m3mp7.tmp"  | the delete's rebuild        | written and read back, removed at the end         |
// | "group.tmp"    | the keep-groups grouping    | deleted at its start, written, kept afterwards    |
// | "ungroup.tmp"  | the keep-groups grouping    | deleted at its start, written twice, kept         |
// | "backup.tmp"   | the keep-groups grouping    | written over (never emptied), kept, never read    |
// | "SORTCLAS.TMP" | the class view's Re-sort    | opened (made empty when missing) and closed       |
//
// A work file that is the data file itself (a roster saved under that name) is never written or
// deleted as a work file: its records stay in memory instead, and only the roster's own writes
// replace it. The work files that copy the roster (all but SORTCLAS.TMP) take the data file's
// permissions, and its owner and group where they may be given, as a backup of it does: a roster
// only its owner may read leaves no copy that others may.
#include <memory>
#include <string>
#include <vector>

#include "entrants/entrant_record.h"
#include "entrants/roster.h"
#include "platform/file_system.h"

namespace zemlok {

inline constexpr const char* RewriteWorkFile = "t2m3mp7.tmp";
inline constexpr const char* GroupWorkFile = "group.tmp";
inline constexpr const char* UngroupWorkFile = "ungroup.tmp";
inline constexpr const char* BackupWorkFile = "backup.tmp";
inline constexpr const char* ClassViewWorkFile = "SORTCLAS.TMP";

// One work file of 88-byte entrant records, a copy of the roster of the data file: opened,
// written or read, and closed.
class WorkFile {
public:
    WorkFile(platform::FileSystem& files, std::string name, const std::string& dataFileName);

    void deleteIfPresent();
    void open();  // made empty when missing; an existing file keeps its records until written
    void write(int n, const EntrantRecord& record);  // record n, from 1
    EntrantRecord read(int n);
    void close();
    void remove();  // the file, which must exist

private:
    platform::FileSystem& files_;
    std::string name_;
    std::string dataFileName_;
    bool isDataFile_;
    std::unique_ptr<platform::RecordFile> file_;
    std::vector<platform::RecordBytes> held_;  // only when isDataFile_
};

// The delete's rebuild: slots 1..RosterCount written to "t2m3mp7.tmp" and read back into the
// slots, the data file rewritten from them (RewriteRosterFile), the work file removed. Records
// of a leftover work file beyond the count never reach the data file.
void RewriteThroughWorkFile(EntrantRoster& roster);

// The class view's Re-sort: its work file opened, and made empty when missing, and closed
// untouched; a file of that name that was there before keeps what it holds.
void TouchClassViewWorkFile(platform::FileSystem& files);

}  // namespace zemlok
