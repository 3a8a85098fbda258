#pragma once
// A work file of the keep-groups grouping ("group.tmp", "ungroup.tmp", "backup.tmp" in the
// current directory): 88-byte entrant records, opened, written or read, and closed.
#include <optional>
#include <string>
#include <vector>

#include "entrants/entrant_record.h"
#include "platform/record_file.h"

namespace zemlok {

class WorkFile {
public:
    // When the data file is itself this work file (a roster saved under that name), the records
    // stay in memory instead: the data file is never deleted or overwritten record by record,
    // only replaced whole at the end of the grouping.
    WorkFile(std::string name, const std::string& dataFileName);

    void deleteIfPresent();
    void open();
    void write(int n, const EntrantRecord& record);  // record n, from 1
    EntrantRecord read(int n);
    void close();

private:
    std::string name_;
    bool isDataFile_;
    std::optional<platform::RecordFile> file_;
    std::vector<platform::RecordBytes> held_;  // only when isDataFile_
};

}  // namespace zemlok
