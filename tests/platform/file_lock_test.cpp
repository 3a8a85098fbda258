// The data file's lock between two processes: this test and lock_probe, a second program that
// takes, uses and lets go of the same lock on command.
#include "platform/file_lock.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <string>

#include "platform/faulty_files.h"
#include "platform/file_error.h"
#include "platform/file_system.h"
#include "platform/scratch_dir.h"
#include "platform/tools/lock_probe_process.h"

namespace {

using platform::FileError;
using platform::FileLock;
using lock_probe::Probe;
using scratch::ReadBytes;
using scratch::WriteBytes;

std::string LockError(platform::FileSystem& files, const std::string& path) {
    try {
        FileLock lock = files.lock(path);
        return lock.held() ? "held" : "unlocked";
    } catch (const FileError& e) {
        return e.what();
    }
}

ino_t InodeOf(const std::string& path) {
    struct stat st {};
    EXPECT_EQ(::stat(path.c_str(), &st), 0);
    return st.st_ino;
}

class FileLocks : public ::testing::Test {
protected:
    scratch::ScratchDir dir;
    testfiles::FaultyFiles files{dir.path()};
    const std::string data = dir.file("ROSTER.DAT");
};

TEST_F(FileLocks, ASecondProcessIsRefusedUntilTheLockGoes) {
    WriteBytes(data, "entrants");
    std::optional<FileLock> lock(files.lock(data));
    EXPECT_TRUE(lock->held());
    Probe other(data);
    EXPECT_EQ(other.ask("lock"), "Permission denied");
    // Other descriptors of the file opened and closed by this process leave the lock alone.
    ::close(files.openPlainFile(data, O_RDWR));
    EXPECT_EQ(other.ask("lock"), "Permission denied");
    lock.reset();
    EXPECT_EQ(other.ask("lock"), "held");
    EXPECT_EQ(ReadBytes(data), "entrants");
}

// Each replacement gives the path a new file; the lock moves with it every time.
TEST_F(FileLocks, TheLockSurvivesTheProcesssOwnReplacements) {
    WriteBytes(data, "old");
    FileLock lock = files.lock(data);
    Probe other(data);
    for (const std::string text : {"first", "second", "third"}) {
        const ino_t before = InodeOf(data);
        files.replaceFileContents(data, text);
        EXPECT_NE(InodeOf(data), before) << "the replacement did not make a new file";
        EXPECT_EQ(ReadBytes(data), text);
        EXPECT_TRUE(lock.held());
        EXPECT_EQ(other.ask("lock"), "Permission denied") << "after " << text;
    }
    files.copyFile(data, data);  // a copy onto the locked file replaces it too
    EXPECT_EQ(other.ask("lock"), "Permission denied");
}

// The other process holds the lock: this one is refused, however often the other replaces the
// file; when the other dies without a word, the lock goes with it.
TEST_F(FileLocks, TheOtherProcesssLockRefusesThisOneUntilItEnds) {
    WriteBytes(data, "old");
    Probe other(data);
    ASSERT_EQ(other.ask("lock"), "held");
    EXPECT_EQ(LockError(files, data), "Permission denied");
    EXPECT_EQ(other.ask("replace by the other"), "done");
    EXPECT_EQ(LockError(files, data), "Permission denied");
    other.kill();
    EXPECT_EQ(LockError(files, data), "held");
    EXPECT_EQ(ReadBytes(data), "by the other");
}

// This process holds no lock on the file, the other one does (it has the file in use): every
// replacement and copy onto it is refused before a byte is written, and leaves it as it was;
// once the other lets it go, the replacement goes through and keeps no lock afterwards.
TEST_F(FileLocks, AReplacementRefusesAFileTheOtherProcessHoldsLocked) {
    WriteBytes(data, "in use elsewhere");
    WriteBytes(dir.file("from"), "copied");
    Probe other(data);
    ASSERT_EQ(other.ask("lock"), "held");
    const std::function<void()> writes[] = {
        [&] { files.replaceFileContents(data, "export"); },
        [&] { files.copyFile(dir.file("from"), data); },
    };
    for (const auto& write : writes) {
        try {
            write();
            ADD_FAILURE() << "written over the file in use";
        } catch (const platform::FileInUseError& e) {
            EXPECT_STREQ(e.what(), "Permission denied");
            EXPECT_EQ(e.path(), data);
        }
        EXPECT_EQ(ReadBytes(data), "in use elsewhere");
        EXPECT_EQ(dir.names(), (std::vector<std::string>{"ROSTER.DAT", "from"}));
    }
    EXPECT_EQ(other.ask("release"), "released");
    files.replaceFileContents(data, "export");
    EXPECT_EQ(ReadBytes(data), "export");
    EXPECT_EQ(other.ask("lock"), "held");
}

// Work files that killed replacements of an output left beside it go with the next replacement
// that holds the output locked; none goes while another process holds the lock.
TEST_F(FileLocks, AReplacementUnderItsOwnLockClearsTheOutputsLeftovers) {
    const std::string leftover = dir.file(".ROSTER.DAT.zemlok-Ab12Cd");
    WriteBytes(data, "old");
    WriteBytes(leftover, "a killed run's");
    Probe other(data);
    ASSERT_EQ(other.ask("lock"), "held");
    EXPECT_THROW(files.replaceFileContents(data, "new"), platform::FileInUseError);
    EXPECT_TRUE(std::filesystem::exists(leftover));
    EXPECT_EQ(other.ask("release"), "released");
    files.replaceFileContents(data, "new");
    EXPECT_EQ(dir.names(), std::vector<std::string>{"ROSTER.DAT"});
}

// A job that holds the file's lock for its whole run (zemlok-roster groups --write, the data
// file in use by zemlok) clears the leftovers with its replacement too, the lock moved over;
// another file's work files and a name that only looks like one stay.
TEST_F(FileLocks, AReplacementUnderALockThisProcessHoldsClearsTheLeftovers) {
    const std::string leftover = dir.file(".ROSTER.DAT.zemlok-Ab12Cd");
    WriteBytes(data, "old");
    WriteBytes(leftover, "a killed run's");
    WriteBytes(dir.file(".OTHER.DAT.zemlok-Ab12Cd"), "another file's");
    WriteBytes(dir.file(".ROSTER.DAT.zemlok-Ab12"), "no work file's name");
    FileLock lock = files.lock(data);
    Probe other(data);
    files.replaceFileContents(data, "new");
    EXPECT_EQ(dir.names(), (std::vector<std::string>{".OTHER.DAT.zemlok-Ab12Cd", ".ROSTER.DAT.zemlok-Ab12",
                                                     "ROSTER.DAT"}));
    EXPECT_TRUE(lock.held());
    EXPECT_EQ(other.ask("lock"), "Permission denied");
    // A copy onto the file is a replacement like any other.
    WriteBytes(leftover, "a killed copy's");
    WriteBytes(dir.file("from"), "copied");
    files.copyFile(dir.file("from"), data);
    EXPECT_FALSE(std::filesystem::exists(leftover));
    EXPECT_EQ(ReadBytes(data), "copied");
}

// The streamed replacement (a sort of a data file with bytes after its records) moves the lock
// to the new file as every replacement does.
TEST_F(FileLocks, AStreamedReplacementMovesTheLockToTheNewFile) {
    WriteBytes(data, std::string(88 * 3, 'r') + "after the records");
    FileLock lock = files.lock(data);
    Probe other(data);
    const ino_t before = InodeOf(data);
    files.replaceFileStart(data, 88, [](std::string& head, std::int64_t) { head.assign(88, 's'); });
    EXPECT_NE(InodeOf(data), before);
    EXPECT_EQ(ReadBytes(data), std::string(88, 's') + std::string(88 * 2, 'r') + "after the records");
    EXPECT_TRUE(lock.held());
    EXPECT_EQ(other.ask("lock"), "Permission denied");
}

// A new file (New before its first entrant, Save As under a new name) is locked as it is made.
TEST_F(FileLocks, AFileStillToBeMadeIsLockedWhenThisProcessMakesIt) {
    FileLock lock = files.lock(data);
    EXPECT_FALSE(lock.held());
    EXPECT_FALSE(std::filesystem::exists(data));
    Probe other(data);
    files.replaceFileContents(data, "made here");
    EXPECT_TRUE(lock.held());
    EXPECT_EQ(other.ask("lock"), "Permission denied");
    // Every replacement asks for the lock, and is refused; it binds only those who ask, so a
    // plain write in place goes through...
    EXPECT_EQ(other.ask("replace from the other"), "Permission denied");
    EXPECT_EQ(ReadBytes(data), "made here");
    EXPECT_EQ(other.ask("overwrite from the other"), "done");
    EXPECT_EQ(ReadBytes(data), "from the other");
    files.replaceFileContents(data, "here again");  // ...and this one still holds
    EXPECT_EQ(other.ask("lock"), "Permission denied");
}

// Both wait for the same new file; the other makes it first and locks it, so this process
// writes nothing over it.
TEST_F(FileLocks, AFileTheOtherMadeFirstIsNotWrittenOver) {
    FileLock lock = files.lock(data);
    Probe other(data);
    ASSERT_EQ(other.ask("lock"), "unlocked");
    ASSERT_EQ(other.ask("replace made by the other"), "done");
    try {
        files.replaceFileContents(data, "made here");
        ADD_FAILURE() << "written over the other's file";
    } catch (const FileError& e) {
        EXPECT_STREQ(e.what(), "Permission denied");
        EXPECT_EQ(e.path(), data);
    }
    EXPECT_EQ(ReadBytes(data), "made by the other");
    EXPECT_EQ(dir.names(), std::vector<std::string>{"ROSTER.DAT"});
    EXPECT_FALSE(lock.held());
}

// Opening the file in use again takes a second lock of the same process: it shares the first
// instead of being refused by it, and the file stays locked until the last one goes.
TEST_F(FileLocks, ASecondLockOfTheSameProcessSharesTheFirst) {
    WriteBytes(data, "x");
    FileLock first = files.lock(data);
    FileLock second = files.lock(data);
    EXPECT_TRUE(second.held());
    Probe other(data);
    first = FileLock();
    files.replaceFileContents(data, "y");
    EXPECT_EQ(other.ask("lock"), "Permission denied");
    second = FileLock();
    EXPECT_EQ(other.ask("lock"), "held");
}

// A file system that keeps no locks: the file is used as before, without a word.
TEST_F(FileLocks, WithoutLocksTheFileIsUsedUnlocked) {
    for (int err : {ENOLCK, EOPNOTSUPP}) {
        SCOPED_TRACE(err);
        WriteBytes(data, "old");
        files.failNth(testfiles::Op::Lock, 1, err);
        FileLock lock = files.lock(data);
        EXPECT_FALSE(lock.held());
        files.replaceFileContents(data, "new");
        EXPECT_EQ(ReadBytes(data), "new");
        EXPECT_EQ(files.count(testfiles::Op::Lock), 1) << "the replacement tried to lock again";
        files.clearFaults();
    }
}

// The locks belong to the file system that gave them: another one, in this same process, is
// refused as another process is, and a replacement through this one keeps its lock.
TEST_F(FileLocks, AnotherFileSystemOfThisProcessIsRefusedAsAnotherProcessIs) {
    WriteBytes(data, "entrants");
    FileLock lock = files.lock(data);
    platform::MachineFiles other(dir.path());
    EXPECT_EQ(LockError(other, data), "Permission denied");
    EXPECT_THROW(other.replaceFileContents("ROSTER.DAT", "theirs"), platform::FileInUseError);
    EXPECT_EQ(ReadBytes(data), "entrants");
    files.replaceFileContents("ROSTER.DAT", "ours");  // the same file, from the working folder
    EXPECT_EQ(LockError(other, data), "Permission denied");
    lock = FileLock();
    EXPECT_EQ(LockError(other, data), "held");
    EXPECT_EQ(ReadBytes(data), "ours");
}

TEST_F(FileLocks, OnlyAPlainFileCanBeLocked) {
    ASSERT_EQ(::mkfifo(data.c_str(), 0644), 0);
    EXPECT_EQ(LockError(files, data), "Bad file name");
}

}  // namespace
