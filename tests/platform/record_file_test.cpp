/*
 * Exercises record files on real files in scratch folders, opened through MachineFiles. Record n
 * covers bytes (n - 1) * 88 to n * 88 - 1, and the tests write records by number, then check the
 * length, the raw bytes or what a read gives back. They also pin the edges: gaps and reads past
 * the end, numbers below one, content already there, and the permissions a new or copied file
 * gets. The mode checks depend on the process-wide umask, so those tests set it themselves before
 * opening a file.
 */
#include "platform/record_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <memory>

#include "platform/file_error.h"
#include "platform/machine_files.h"
#include "platform/scratch_dir.h"

namespace {

using platform::RecordBytes;
using platform::RecordFile;
using scratch::ScratchDir;

RecordBytes Filled(std::uint8_t value) {
    RecordBytes b;
    b.fill(value);
    return b;
}

// Neighbouring bytes differ, so a record read from a shifted offset would not compare equal. The
// bases used here, 0, 50 and 100, end at 87, 137 and 187, so no value wraps around.
RecordBytes Numbered(int base) {
    RecordBytes b;
    for (int i = 0; i < platform::RecordLength; ++i) b[i] = static_cast<std::uint8_t>(base + i);
    return b;
}

TEST(RecordFile, OpeningAMissingFileCreatesItEmpty) {
    ScratchDir dir;
    const std::string path = dir.file("new.dat");
    // The expected 0644 holds under this mask only. The old mask returns before the assertions,
    // because a failing ASSERT leaves the test at once.
    mode_t old = ::umask(022);
    {
        platform::MachineFiles files(dir.path());
        const std::unique_ptr<RecordFile> f = files.openRecordFile(path);
        EXPECT_EQ(f->lengthBytes(), 0);
        f->close();
    }
    ::umask(old);
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_size, 0);
    EXPECT_EQ(st.st_mode & 0777, 0644u);
}

TEST(RecordFile, ThreeRecordsMake264BytesWithRecordTwoAt88To175) {
    ScratchDir dir;
    const std::string path = dir.file("three.dat");
    {
        // This scope closes the file and drops its file system before the bytes are checked, so
        // the raw read and the second opening below see what reached the file rather than state
        // kept in the first handle.
        platform::MachineFiles files(dir.path());
        const std::unique_ptr<RecordFile> f = files.openRecordFile(path);
        f->write(1, Numbered(0));
        f->write(2, Numbered(100));
        f->write(3, Numbered(50));
        EXPECT_EQ(f->lengthBytes(), 264);
        f->close();
    }
    const std::string bytes = scratch::ReadBytes(path);
    ASSERT_EQ(bytes.size(), 264u);
    const RecordBytes two = Numbered(100);
    EXPECT_EQ(bytes.substr(88, 88), std::string(two.begin(), two.end()));

    platform::MachineFiles files(dir.path());

    const std::unique_ptr<RecordFile> f = files.openRecordFile(path);
    EXPECT_EQ(f->read(2), Numbered(100));
    EXPECT_EQ(f->read(1), Numbered(0));
    EXPECT_EQ(f->read(3), Numbered(50));
}

TEST(RecordFile, WritingBeyondTheEndGrowsTheFileAndOverwritesInPlace) {
    ScratchDir dir;
    const std::string path = dir.file("grow.dat");
    platform::MachineFiles files(dir.path());
    const std::unique_ptr<RecordFile> f = files.openRecordFile(path);
    // Record 4 starts at byte 264 of an empty file and ends at 352, which is 4 * 88. The skipped
    // records 1 to 3 then exist and read as zeros.
    f->write(4, Filled(7));
    EXPECT_EQ(f->lengthBytes(), 4 * 88);
    EXPECT_EQ(f->read(1), Filled(0));
    // Both writes fall inside the 352 bytes already there, so the length must stay as it is.
    f->write(2, Filled(9));
    f->write(4, Filled(8));
    EXPECT_EQ(f->lengthBytes(), 4 * 88);
    EXPECT_EQ(f->read(2), Filled(9));
    EXPECT_EQ(f->read(4), Filled(8));
    f->close();
}

TEST(RecordFile, ReadingPastTheEndGivesZeros) {
    ScratchDir dir;
    const std::string path = dir.file("short.dat");
    scratch::WriteBytes(path, std::string(100, 'x'));  // one record and 12 bytes of a second
    platform::MachineFiles files(dir.path());
    const std::unique_ptr<RecordFile> f = files.openRecordFile(path);
    // Bytes 88 to 99 exist, so the first 12 come from the file and the other 76 are filled with
    // zeros; a partly present record is no error.
    RecordBytes partial = f->read(2);
    for (int i = 0; i < 88; ++i) EXPECT_EQ(partial[i], i < 12 ? 'x' : 0) << "byte " << i;
    EXPECT_EQ(f->read(3), Filled(0));
    EXPECT_EQ(f->read(1000000), Filled(0));
    EXPECT_EQ(f->lengthBytes(), 100);  // reading never grows the file
}

TEST(RecordFile, RecordNumbersBelowOneAreRefused) {
    ScratchDir dir;
    const std::string path = dir.file("r.dat");
    platform::MachineFiles files(dir.path());
    const std::unique_ptr<RecordFile> f = files.openRecordFile(path);
    for (std::int32_t n : {0, -1, -32768}) {
        // Reaching ADD_FAILURE means the read did not throw. The try block, unlike EXPECT_THROW,
        // also lets the message and the path carried by the error be checked.
        try {
            f->read(n);
            ADD_FAILURE() << "read " << n;
        } catch (const platform::FileError& e) {
            EXPECT_STREQ(e.what(), "Bad record number");
            EXPECT_EQ(e.path(), path);
        }
        EXPECT_THROW(f->write(n, Filled(1)), platform::FileError);
    }
    // The refused writes must not have left a byte behind either.
    EXPECT_EQ(f->lengthBytes(), 0);
}

TEST(RecordFile, ExistingContentIsKeptWhenOpened) {
    ScratchDir dir;
    const std::string path = dir.file("keep.dat");
    scratch::WriteBytes(path, std::string(176, 'k'));
    platform::MachineFiles files(dir.path());
    const std::unique_ptr<RecordFile> f = files.openRecordFile(path);
    // Two whole records, 2 * 88, so opening has not cut the file.
    EXPECT_EQ(f->lengthBytes(), 176);
    EXPECT_EQ(f->read(2), Filled('k'));
}

// A work file holds a copy of the roster: it is as private as the data file it copies, whatever
// the umask and whatever an older work file of that name allowed, as a backup is.
TEST(RecordFile, ACopyTakesThePermissionsOfTheFileItCopies) {
    ScratchDir dir;
    platform::MachineFiles files(dir.path());
    // This mask would turn 0664 into 0644 on an ordinary creation, so the 0664 case passes only if
    // the mode is set regardless of it. The cases with an older 0666 file show the opposite
    // direction, where existing rights must be narrowed.
    const mode_t savedMask = ::umask(022);
    struct Case {
        mode_t dataFile;
        const char* workFile;
        bool oldWorkFile;  // a work file of that name is there already, open to everyone
    };
    for (const Case c : {Case{0600, "group.tmp", false}, Case{0600, "ungroup.tmp", true},
                         Case{0640, "backup.tmp", true}, Case{0664, "t2m3mp7.tmp", false}}) {
        SCOPED_TRACE(c.workFile);
        scratch::WriteBytes(dir.file("ROSTER.DAT"), std::string(88, 'r'));
        ASSERT_EQ(::chmod(dir.file("ROSTER.DAT").c_str(), c.dataFile), 0);
        if (c.oldWorkFile) {
            scratch::WriteBytes(dir.file(c.workFile), std::string(176, 'o'));
            ASSERT_EQ(::chmod(dir.file(c.workFile).c_str(), 0666), 0);
        }
        // Both names are relative and count from the folder given to MachineFiles, which is why
        // the checks look in dir.
        const std::unique_ptr<RecordFile> work = files.openRecordFile(c.workFile, "ROSTER.DAT");
        work->write(1, Filled(1));
        work->close();
        struct stat st {};
        ASSERT_EQ(::stat(dir.file(c.workFile).c_str(), &st), 0);
        // The mask 07777 takes in the set-id and sticky bits too, so none of those may appear.
        EXPECT_EQ(st.st_mode & 07777, c.dataFile);
        std::filesystem::remove(dir.file(c.workFile));
    }
    // Without a file it copies (the data file not made yet, or none named), a new file's mode.
    const std::unique_ptr<RecordFile> plain = files.openRecordFile("SORTCLAS.TMP", "NONE.DAT");
    plain->close();
    struct stat st {};
    ASSERT_EQ(::stat(dir.file("SORTCLAS.TMP").c_str(), &st), 0);
    // Still under the 022 mask set at the top, which must stay in force until this file has been
    // created.
    EXPECT_EQ(st.st_mode & 0777, 0644u);
    ::umask(savedMask);
}

}  // namespace
