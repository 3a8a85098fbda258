#include "platform/files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>

#include "platform/fault_seam.h"
#include "platform/file_error.h"
#include "platform/record_file.h"
#include "platform/scratch_dir.h"

namespace {

namespace fault = platform::testing;
using platform::FileError;
using scratch::ReadBytes;
using scratch::ScratchDir;
using scratch::WriteBytes;

class Files : public ::testing::Test {
protected:
    void TearDown() override { fault::ClearFaults(); }
    ScratchDir dir;
};

TEST_F(Files, ExistsOnlyForPlainFiles) {
    WriteBytes(dir.file("a.dat"), "");
    std::filesystem::create_directory(dir.file("sub"));
    EXPECT_TRUE(platform::FileExists(dir.file("a.dat")));
    EXPECT_FALSE(platform::FileExists(dir.file("sub")));
    EXPECT_FALSE(platform::FileExists(dir.file("b.dat")));
    EXPECT_FALSE(platform::FileExists(""));
}

TEST_F(Files, SameFileSeesThroughSpellingsAndLinks) {
    WriteBytes(dir.file("a.dat"), "x");
    WriteBytes(dir.file("b.dat"), "x");
    std::filesystem::create_directory(dir.file("sub"));
    std::filesystem::create_symlink(dir.file("a.dat"), dir.file("link.dat"));
    struct Case {
        std::string a, b;
        bool same;
    } cases[] = {
        {dir.file("a.dat"), dir.file("a.dat"), true},
        {dir.file("a.dat"), dir.file("sub/../a.dat"), true},
        {dir.file("a.dat"), dir.file("link.dat"), true},
        {dir.file("a.dat"), dir.file("b.dat"), false},
        {dir.file("new.dat"), dir.file("sub/../new.dat"), true},  // neither exists yet
        {dir.file("new.dat"), dir.file("other.dat"), false},
    };
    for (const Case& c : cases) EXPECT_EQ(platform::SameFile(c.a, c.b), c.same) << c.a << " ~ " << c.b;
}

TEST_F(Files, DeleteRemovesTheFileAndReportsAMissingOne) {
    WriteBytes(dir.file("a.dat"), "abc");
    platform::DeleteFile(dir.file("a.dat"));
    EXPECT_FALSE(platform::FileExists(dir.file("a.dat")));
    try {
        platform::DeleteFile(dir.file("a.dat"));
        ADD_FAILURE() << "second delete went through";
    } catch (const FileError& e) {
        EXPECT_STREQ(e.what(), "File not found");
    }
}

TEST_F(Files, ReadWholeFileGivesEveryByte) {
    std::string bytes;
    for (int i = 0; i < 200000; ++i) bytes += static_cast<char>(i * 7);
    WriteBytes(dir.file("big"), bytes);
    EXPECT_EQ(platform::ReadWholeFile(dir.file("big")), bytes);
    EXPECT_THROW(platform::ReadWholeFile(dir.file("none")), FileError);
}

TEST_F(Files, CopyReplacesTheTargetByteForByte) {
    WriteBytes(dir.file("from"), std::string("a\0b\r\n", 5));
    WriteBytes(dir.file("to"), "much longer old content");
    platform::CopyFile(dir.file("from"), dir.file("to"));
    EXPECT_EQ(ReadBytes(dir.file("to")), std::string("a\0b\r\n", 5));
    try {
        platform::CopyFile(dir.file("missing"), dir.file("to"));
        ADD_FAILURE() << "copy of a missing file went through";
    } catch (const FileError& e) {
        EXPECT_STREQ(e.what(), "File not found");
        EXPECT_EQ(e.path(), dir.file("missing"));
    }
    EXPECT_EQ(ReadBytes(dir.file("to")), std::string("a\0b\r\n", 5));
}

TEST_F(Files, ReplaceWritesExactlyTheNewBytesAndLeavesNoTemporaryFile) {
    const std::string target = dir.file("data.dat");
    platform::ReplaceFileContents(target, "first");  // a missing target is created
    EXPECT_EQ(ReadBytes(target), "first");
    ASSERT_EQ(::chmod(target.c_str(), 0640), 0);
    platform::ReplaceFileContents(target, "");
    EXPECT_EQ(ReadBytes(target), "");
    struct stat st {};
    ASSERT_EQ(::stat(target.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);  // the file keeps its permissions
    EXPECT_EQ(dir.names(), std::vector<std::string>{"data.dat"});
}

TEST_F(Files, ReplaceThroughASymbolicLinkKeepsTheLink) {
    WriteBytes(dir.file("real.dat"), "old");
    std::filesystem::create_symlink(dir.file("real.dat"), dir.file("link.dat"));
    platform::ReplaceFileContents(dir.file("link.dat"), "new");
    EXPECT_TRUE(std::filesystem::is_symlink(dir.file("link.dat")));
    EXPECT_EQ(ReadBytes(dir.file("real.dat")), "new");
}

TEST_F(Files, ReplaceIntoAMissingDirectoryIsPathNotFound) {
    try {
        platform::ReplaceFileContents(dir.file("gone/data.dat"), "x");
        ADD_FAILURE() << "replace went through";
    } catch (const FileError& e) {
        EXPECT_STREQ(e.what(), "Path not found");
        EXPECT_EQ(e.path(), dir.file("gone/data.dat"));
    }
}

TEST_F(Files, FaultSeamFailsOnlyTheChosenCall) {
    const std::string path = dir.file("r.dat");
    platform::RecordFile f(path);
    platform::RecordBytes rec{};
    fault::FailNth(fault::Op::Write, 2, ENOSPC);
    f.write(1, rec);
    try {
        f.write(2, rec);
        ADD_FAILURE() << "second write went through";
    } catch (const FileError& e) {
        EXPECT_STREQ(e.what(), "Disk full");
        EXPECT_EQ(e.path(), path);
    }
    f.write(3, rec);
    EXPECT_EQ(fault::Count(fault::Op::Write), 3);
    EXPECT_EQ(f.lengthBytes(), 3 * 88);
    f.close();

    fault::ClearFaults();
    EXPECT_EQ(fault::Count(fault::Op::Write), 0);
    fault::FailNth(fault::Op::Delete, 1, EIO);
    EXPECT_THROW(platform::DeleteFile(path), FileError);
    EXPECT_TRUE(platform::FileExists(path));
    platform::DeleteFile(path);
    EXPECT_EQ(fault::Count(fault::Op::Delete), 2);
}

// Interrupting the replacement at every write, flush and rename: the target holds either the
// old bytes or the new ones, whole, and no temporary file stays behind.
TEST_F(Files, ReplaceInterruptedAtAnyStepLeavesOldOrNewContentWhole) {
    const std::string target = dir.file("data.dat");
    const std::string oldBytes(88 * 5, 'o');
    const std::string newBytes(88 * 3, 'n');
    for (fault::Op op : {fault::Op::Write, fault::Op::Flush, fault::Op::Rename}) {
        bool completed = false;
        for (int k = 1; !completed && k < 20; ++k) {
            WriteBytes(target, oldBytes);
            fault::FailNth(op, k, op == fault::Op::Write ? ENOSPC : EIO);
            try {
                platform::ReplaceFileContents(target, newBytes);
                completed = fault::Count(op) < k;  // the fault was never reached
            } catch (const FileError& e) {
                EXPECT_EQ(e.path(), target);
            }
            fault::ClearFaults();
            const std::string now = ReadBytes(target);
            EXPECT_TRUE(now == oldBytes || now == newBytes)
                << "op " << static_cast<int>(op) << " k " << k;
            EXPECT_EQ(dir.names(), std::vector<std::string>{"data.dat"})
                << "op " << static_cast<int>(op) << " k " << k;
        }
        EXPECT_TRUE(completed) << "op " << static_cast<int>(op);
    }
}

TEST_F(Files, ReplaceStoppedBeforeTheRenameKeepsTheOldContent) {
    const std::string target = dir.file("data.dat");
    WriteBytes(target, "old");
    fault::FailNth(fault::Op::Write, 1, ENOSPC);
    try {
        platform::ReplaceFileContents(target, "new");
        ADD_FAILURE() << "replace went through";
    } catch (const FileError& e) {
        EXPECT_STREQ(e.what(), "Disk full");
    }
    EXPECT_EQ(ReadBytes(target), "old");
    fault::FailNth(fault::Op::Rename, 1, EIO);
    EXPECT_THROW(platform::ReplaceFileContents(target, "new"), FileError);
    EXPECT_EQ(ReadBytes(target), "old");
    EXPECT_EQ(dir.names(), std::vector<std::string>{"data.dat"});
}

}  // namespace
