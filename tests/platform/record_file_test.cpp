/*
 * Pins a file of fixed 88-byte records numbered from 1, where record n starts at byte (n - 1) *
 * 88. The tests cover creation, writing and growing, short reads, refused numbers and kept
 * content. Each works in its own ScratchDir, and some check the bytes or mode on disk as well as
 * what RecordFile reports.
 */
#include "platform/record_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "platform/file_error.h"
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

// Each byte differs from its neighbours, so a record read from a shifted offset would not compare
// equal. Numbered(100) runs from 100 to 187, still within a byte.
RecordBytes Numbered(int base) {
    RecordBytes b;
    for (int i = 0; i < platform::RecordLength; ++i) b[i] = static_cast<std::uint8_t>(base + i);
    return b;
}

TEST(RecordFile, OpeningAMissingFileCreatesItEmpty) {
    ScratchDir dir;
    const std::string path = dir.file("new.dat");
    // The permissions of a new file depend on the process-wide umask, so it is fixed here to make
    // 0644 predictable and put back afterwards.
    mode_t old = ::umask(022);
    {
        RecordFile f(path);
        EXPECT_EQ(f.lengthBytes(), 0);
        f.close();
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
        RecordFile f(path);
        f.write(1, Numbered(0));
        f.write(2, Numbered(100));
        f.write(3, Numbered(50));
        EXPECT_EQ(f.lengthBytes(), 264);
        f.close();
    }
    const std::string bytes = scratch::ReadBytes(path);
    ASSERT_EQ(bytes.size(), 264u);
    const RecordBytes two = Numbered(100);
    EXPECT_EQ(bytes.substr(88, 88), std::string(two.begin(), two.end()));

    // Reading a reopened file out of order shows that the position comes from the record number,
    // not from the previous call.
    RecordFile f(path);
    EXPECT_EQ(f.read(2), Numbered(100));
    EXPECT_EQ(f.read(1), Numbered(0));
    EXPECT_EQ(f.read(3), Numbered(50));
}

TEST(RecordFile, WritingBeyondTheEndGrowsTheFileAndOverwritesInPlace) {
    ScratchDir dir;
    const std::string path = dir.file("grow.dat");
    RecordFile f(path);
    // Record 4 starts at byte 264 and ends at 352, so records 1 to 3 become a gap that reads as
    // zeros.
    f.write(4, Filled(7));
    EXPECT_EQ(f.lengthBytes(), 4 * 88);
    EXPECT_EQ(f.read(1), Filled(0));
    f.write(2, Filled(9));
    f.write(4, Filled(8));
    EXPECT_EQ(f.lengthBytes(), 4 * 88);
    EXPECT_EQ(f.read(2), Filled(9));
    EXPECT_EQ(f.read(4), Filled(8));
    f.close();
}

TEST(RecordFile, ReadingPastTheEndGivesZeros) {
    ScratchDir dir;
    const std::string path = dir.file("short.dat");
    scratch::WriteBytes(path, std::string(100, 'x'));  // one record and 12 bytes of a second
    RecordFile f(path);
    // Record 2 covers bytes 88 to 175 but the file ends at 100, so 12 bytes are real and the other
    // 76 are zero.
    RecordBytes partial = f.read(2);
    for (int i = 0; i < 88; ++i) EXPECT_EQ(partial[i], i < 12 ? 'x' : 0) << "byte " << i;
    EXPECT_EQ(f.read(3), Filled(0));
    EXPECT_EQ(f.read(1000000), Filled(0));
    EXPECT_EQ(f.lengthBytes(), 100);  // reading never grows the file
}

TEST(RecordFile, RecordNumbersBelowOneAreRefused) {
    ScratchDir dir;
    const std::string path = dir.file("r.dat");
    RecordFile f(path);
    for (std::int32_t n : {0, -1, -32768}) {
        try {
            f.read(n);
            ADD_FAILURE() << "read " << n;
        } catch (const platform::FileError& e) {
            EXPECT_STREQ(e.what(), "Bad record number");
            EXPECT_EQ(e.path(), path);
        }
        EXPECT_THROW(f.write(n, Filled(1)), platform::FileError);
    }
    // The refused writes must not have grown the file either.
    EXPECT_EQ(f.lengthBytes(), 0);
}

TEST(RecordFile, ExistingContentIsKeptWhenOpened) {
    ScratchDir dir;
    const std::string path = dir.file("keep.dat");
    scratch::WriteBytes(path, std::string(176, 'k'));
    RecordFile f(path);
    EXPECT_EQ(f.lengthBytes(), 176);
    EXPECT_EQ(f.read(2), Filled('k'));
}

}  // namespace
