// The keep-groups grouping interrupted at each of its file steps: the data file is always whole,
// holding either every entrant as before or every entrant as grouped.
#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include "entrants/work_files.h"
#include "ordering/roster_ordering.h"
#include "ordering_fixtures.h"
#include "platform/faulty_files.h"
#include "platform/file_error.h"

namespace {

using namespace ordering_test;
using namespace zemlok;

class KeepGroupsFaultTest : public RosterTest {
protected:
    void LoadField() {
        Load({Entrant(1, "A", 1, 50), Entrant(2, "B", 0, 70), Entrant(3, "C", 2, 40), Entrant(4, "D", 0, 60),
              Entrant(5, "E", 1, 45), Entrant(6, "F", 0, 65), Entrant(7, "G", 2, 55)});
    }
};

TEST_F(KeepGroupsFaultTest, DataFileStaysWholeWhereverAFileStepFails) {
    // A run without faults: how many calls of each kind it makes, and what it leaves. The run
    // before it leaves the temporary files that the next one deletes first.
    LoadField();
    GroupKeepingGroups(roster, 2);
    LoadField();
    const std::string before = DataBytes();
    files.clearFaults();
    GroupKeepingGroups(roster, 2);
    const std::string after = DataBytes();
    ASSERT_NE(after, before);
    const testfiles::Op ops[] = {testfiles::Op::Write, testfiles::Op::Flush, testfiles::Op::Rename, testfiles::Op::Delete};
    int counts[4];
    for (int i = 0; i < 4; ++i) counts[i] = files.count(ops[i]);
    EXPECT_GE(counts[0], 7 + 7 + 3 + 1);  // the two split files, backup.tmp, ungroup.tmp again, data
    EXPECT_GE(counts[1], 1);
    EXPECT_GE(counts[2], 1);
    EXPECT_GE(counts[3], 2);  // group.tmp and ungroup.tmp of the run before

    for (int i = 0; i < 4; ++i) {
        for (int k = 1; k <= counts[i]; ++k) {
            SCOPED_TRACE("op " + std::to_string(i) + " call " + std::to_string(k));
            LoadField();
            files.clearFaults();
            files.failNth(ops[i], k, EIO);
            EXPECT_THROW(GroupKeepingGroups(roster, 2), platform::FileError);
            files.clearFaults();
            const std::string now = DataBytes();
            EXPECT_TRUE(now == before || now == after) << "data file of " << now.size() << " bytes";
        }
    }
}

// A data file that is itself one of the work files in the working folder (a registrar may
// save the roster under any name): the grouping must not delete it or write it half-way as a
// work file, or a failure before the end would leave only part of the entrants.
TEST_F(KeepGroupsFaultTest, ADataFileNamedLikeAWorkFileStaysWhole) {
    for (const char* name : {GroupWorkFile, UngroupWorkFile, BackupWorkFile}) {
        SCOPED_TRACE(name);
        const auto useAsData = [&] {
            LoadField();
            const std::string bytes = DataBytes();
            roster.SetDataFileName(name);  // relative: the work file itself
            testing_support::WriteFile(dir.file(name), bytes);
        };
        useAsData();
        const std::string before = DataBytes();
        files.clearFaults();
        GroupKeepingGroups(roster, 2);
        const int writes = files.count(testfiles::Op::Write);
        const std::string after = DataBytes();
        // The same result as under any other name.
        LoadField();
        GroupKeepingGroups(roster, 2);
        ASSERT_EQ(after, DataBytes());

        for (int k = 1; k <= writes; ++k) {
            SCOPED_TRACE("write " + std::to_string(k));
            useAsData();
            files.clearFaults();
            files.failNth(testfiles::Op::Write, k, ENOSPC);
            EXPECT_THROW(GroupKeepingGroups(roster, 2), platform::FileError);
            files.clearFaults();
            const std::string now = testing_support::ReadFile(dir.file(name));
            EXPECT_TRUE(now == before || now == after) << "data file of " << now.size() << " bytes";
        }
    }
}

TEST_F(KeepGroupsFaultTest, FullDiskWhileReplacingLeavesTheOldFile) {
    LoadField();
    const std::string before = DataBytes();
    files.clearFaults();
    GroupKeepingGroups(roster, 2);
    const int writes = files.count(testfiles::Op::Write);

    LoadField();
    files.clearFaults();
    files.failNth(testfiles::Op::Write, writes, ENOSPC);  // the last write is the data file's content
    try {
        GroupKeepingGroups(roster, 2);
        FAIL() << "no error";
    } catch (const platform::FileError& e) {
        EXPECT_STREQ(e.what(), "Disk full");
    }
    EXPECT_EQ(DataBytes(), before);
}

}  // namespace
