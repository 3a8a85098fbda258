#include "platform/file_system.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>

#include "platform/faulty_files.h"
#include "platform/file_error.h"
#include "platform/record_file.h"
#include "platform/scratch_dir.h"

namespace {

using platform::FileError;
using scratch::ReadBytes;
using scratch::ScratchDir;
using scratch::WriteBytes;

class Files : public ::testing::Test {
protected:
    ScratchDir dir;
    testfiles::FaultyFiles files{dir.path()};
};

TEST_F(Files, ExistsOnlyForPlainFiles) {
    WriteBytes(dir.file("a.dat"), "");
    std::filesystem::create_directory(dir.file("sub"));
    EXPECT_TRUE(files.fileExists(dir.file("a.dat")));
    EXPECT_FALSE(files.fileExists(dir.file("sub")));
    EXPECT_FALSE(files.fileExists(dir.file("b.dat")));
    EXPECT_FALSE(files.fileExists(""));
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
        {dir.file("a.dat"), dir.file("new.dat"), false},            // one is still to be made
        {dir.file("a.dat"), dir.file("nodir/../a.dat"), true},      // as a name, through no folder
        {dir.file("new.dat"), dir.file("nodir/../new.dat"), true},
        {dir.file("a.dat"), dir.file("a.dat/.."), false},
        {"a.dat", dir.file("a.dat"), true},                          // from the working folder
        {"new.dat", dir.file("sub/../new.dat"), true},
    };
    for (const Case& c : cases) EXPECT_EQ(files.sameFile(c.a, c.b), c.same) << c.a << " ~ " << c.b;
}

TEST_F(Files, DeleteRemovesTheFileAndReportsAMissingOne) {
    WriteBytes(dir.file("a.dat"), "abc");
    files.deleteFile(dir.file("a.dat"));
    EXPECT_FALSE(files.fileExists(dir.file("a.dat")));
    try {
        files.deleteFile(dir.file("a.dat"));
        ADD_FAILURE() << "second delete went through";
    } catch (const FileError& e) {
        EXPECT_STREQ(e.what(), "File not found");
    }
}

TEST_F(Files, ReadWholeFileGivesEveryByte) {
    std::string bytes;
    for (int i = 0; i < 200000; ++i) bytes += static_cast<char>(i * 7);
    WriteBytes(dir.file("big"), bytes);
    EXPECT_EQ(files.readWholeFile(dir.file("big")), bytes);
    EXPECT_THROW(files.readWholeFile(dir.file("none")), FileError);
}

TEST_F(Files, CopyReplacesTheTargetByteForByte) {
    WriteBytes(dir.file("from"), std::string("a\0b\r\n", 5));
    WriteBytes(dir.file("to"), "much longer old content");
    files.copyFile(dir.file("from"), dir.file("to"));
    EXPECT_EQ(ReadBytes(dir.file("to")), std::string("a\0b\r\n", 5));
    try {
        files.copyFile(dir.file("missing"), dir.file("to"));
        ADD_FAILURE() << "copy of a missing file went through";
    } catch (const FileError& e) {
        EXPECT_STREQ(e.what(), "File not found");
        EXPECT_EQ(e.path(), dir.file("missing"));
    }
    EXPECT_EQ(ReadBytes(dir.file("to")), std::string("a\0b\r\n", 5));
}

// A copy (File/Open's backup) is as private as the file it copies, whatever the umask and
// whatever mode a copy it replaces had: a backup of a file only its owner may read is no file
// for the others to read.
TEST_F(Files, ACopyTakesThePermissionsOfTheFileItCopies) {
    const mode_t savedMask = ::umask(022);
    struct Case {
        mode_t source;
        std::optional<mode_t> oldCopy;  // the mode of a copy already there
    };
    for (const Case c : {Case{0600, std::nullopt}, Case{0600, 0644}, Case{0640, 0666}, Case{0664, std::nullopt},
                         Case{0444, 0600}}) {
        SCOPED_TRACE(testing::Message() << std::oct << "source " << c.source);
        const std::string from = dir.file("ROSTER.DAT"), to = dir.file("ROSTER.bak");
        std::filesystem::remove(to);
        WriteBytes(from, "private entrants");
        ASSERT_EQ(::chmod(from.c_str(), c.source), 0);
        if (c.oldCopy) {
            WriteBytes(to, "an older backup");
            ASSERT_EQ(::chmod(to.c_str(), *c.oldCopy), 0);
        }
        files.copyFile(from, to);
        struct stat st {};
        ASSERT_EQ(::stat(to.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, c.source);
        EXPECT_EQ(ReadBytes(to), "private entrants");
        ::chmod(from.c_str(), 0600);
        ::chmod(to.c_str(), 0600);
    }
    ::umask(savedMask);
}

TEST_F(Files, ReplaceWritesExactlyTheNewBytesAndLeavesNoTemporaryFile) {
    const std::string target = dir.file("data.dat");
    files.replaceFileContents(target, "first");  // a missing target is created
    EXPECT_EQ(ReadBytes(target), "first");
    ASSERT_EQ(::chmod(target.c_str(), 0640), 0);
    files.replaceFileContents(target, "");
    EXPECT_EQ(ReadBytes(target), "");
    struct stat st {};
    ASSERT_EQ(::stat(target.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);  // the file keeps its permissions
    EXPECT_EQ(dir.names(), std::vector<std::string>{"data.dat"});
}

TEST_F(Files, ReplaceThroughASymbolicLinkKeepsTheLink) {
    WriteBytes(dir.file("real.dat"), "old");
    std::filesystem::create_symlink(dir.file("real.dat"), dir.file("link.dat"));
    files.replaceFileContents(dir.file("link.dat"), "new");
    EXPECT_TRUE(std::filesystem::is_symlink(dir.file("link.dat")));
    EXPECT_EQ(ReadBytes(dir.file("real.dat")), "new");
}

// A link is followed wherever it points, also to a file still to be made (as opening it would
// make it): the link stays a link, relative links count from their own folder, and a loop of
// links is refused without writing anything.
TEST_F(Files, ReplaceFollowsEveryLinkAndMakesTheFileADanglingOnePointsAt) {
    std::filesystem::create_directory(dir.file("sub"));
    const struct {
        const char* name;
        std::vector<std::pair<std::string, std::string>> links;  // link name, what it points at
        const char* written;                                     // the file that must hold the bytes
    } cases[] = {
        {"dangling, absolute", {{"l.dat", dir.file("made.dat")}}, "made.dat"},
        {"dangling, relative from its folder", {{"sub/l.dat", "../made.dat"}}, "made.dat"},
        {"a chain ending in nothing", {{"a.dat", "b.dat"}, {"b.dat", "sub/c.dat"}}, "sub/c.dat"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& [link, to] : c.links) std::filesystem::create_symlink(to, dir.file(link));
        const std::string first = dir.file(c.links.front().first);
        files.replaceFileContents(first, "new");
        EXPECT_EQ(ReadBytes(dir.file(c.written)), "new");
        for (const auto& link : c.links) EXPECT_TRUE(std::filesystem::is_symlink(dir.file(link.first)));
        EXPECT_TRUE(files.sameFile(first, dir.file(c.written)));
        for (const auto& link : c.links) std::filesystem::remove(dir.file(link.first));
        std::filesystem::remove(dir.file(c.written));
    }
    std::filesystem::create_symlink("loop2", dir.file("loop1"));
    std::filesystem::create_symlink("loop1", dir.file("loop2"));
    try {
        files.replaceFileContents(dir.file("loop1"), "x");
        ADD_FAILURE() << "a loop of links was written";
    } catch (const FileError& e) {
        EXPECT_STREQ(e.what(), "Path not found");
    }
    EXPECT_TRUE(std::filesystem::is_symlink(dir.file("loop1")));
    EXPECT_EQ(dir.names(), (std::vector<std::string>{"loop1", "loop2", "sub"}));
}

// A file the job keeps (its data file, the class file) is never written over, under any name
// that reaches it: directly, through a link, or through a link to it before it exists.
TEST_F(Files, AKeptFileIsRefusedUnderEveryNameThatReachesIt) {
    WriteBytes(dir.file("Class.txt"), "CS\r\n");
    std::filesystem::create_symlink("Class.txt", dir.file("link.pdf"));
    std::filesystem::create_symlink("R.DAT", dir.file("ahead.csv"));  // R.DAT is not made yet
    const std::vector<platform::KeptFile> kept = {{dir.file("Class.txt"), "class file"},
                                                  {dir.file("R.DAT"), "data file"}};
    const struct {
        const char* output;
        const char* role;
    } cases[] = {
        {"Class.txt", "class file"}, {"./Class.txt", "class file"}, {"link.pdf", "class file"},
        {"R.DAT", "data file"},      {"ahead.csv", "data file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.output);
        const std::string output = dir.file(c.output);
        ASSERT_NE(files.keptFileNamedBy(output, kept), nullptr);
        EXPECT_EQ(files.keptFileNamedBy(output, kept)->role, c.role);
        try {
            files.replaceFileContents(output, "sheet", kept);
            ADD_FAILURE() << "written";
        } catch (const platform::KeptFileError& e) {
            EXPECT_EQ(e.role(), c.role);
            EXPECT_EQ(e.path(), output);
            EXPECT_EQ(std::string(e.what()), std::string("the output would replace the ") + c.role);
        }
    }
    EXPECT_EQ(ReadBytes(dir.file("Class.txt")), "CS\r\n");
    EXPECT_EQ(dir.names(), (std::vector<std::string>{"Class.txt", "ahead.csv", "link.pdf"}));
    EXPECT_EQ(files.keptFileNamedBy(dir.file("other.csv"), kept), nullptr);
    files.replaceFileContents(dir.file("other.csv"), "sheet", kept);
    EXPECT_EQ(ReadBytes(dir.file("other.csv")), "sheet");
}

// The start of a file, never more than asked for and one byte to tell, whatever size the system
// gives it: a short file whole, a long or sparse one cut, and a file of /proc whose size says 0
// and whose content has no end within reach.
TEST_F(Files, ReadStartReadsNoMoreThanAskedWhateverTheFileSays) {
    WriteBytes(dir.file("ten"), "0123456789");
    {
        std::ofstream sparse(dir.file("sparse"), std::ios::binary);
    }
    std::filesystem::resize_file(dir.file("sparse"), std::uintmax_t{1} << 33);  // 8 GB of holes
    std::string big;  // read in several pieces, the last cut
    for (int i = 0; i < 200000; ++i) big += static_cast<char>(i * 7);
    WriteBytes(dir.file("big"), big);
    const struct {
        std::string path;
        std::size_t max;
        std::string bytes;
        bool whole;
        std::int64_t length;  // -1: more than max, whatever the system says
    } cases[] = {
        {dir.file("ten"), 20, "0123456789", true, 10},
        {dir.file("ten"), 10, "0123456789", true, 10},
        {dir.file("ten"), 4, "0123", false, 10},
        {dir.file("ten"), 0, "", false, 10},
        {dir.file("sparse"), 5, std::string(5, '\0'), false, std::int64_t{1} << 33},
        {dir.file("big"), 140000, big.substr(0, 140000), false, 200000},
        {dir.file("big"), 200000, big, true, 200000},
        {"/proc/self/pagemap", 100, "", false, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path + " " + std::to_string(c.max));
        const platform::FileStart start = files.readFileStart(c.path, c.max);
        if (c.length >= 0) {
            EXPECT_EQ(start.bytes, c.bytes);
            EXPECT_EQ(start.length, c.length);
        } else {
            EXPECT_EQ(start.bytes.size(), c.max);
            EXPECT_GT(start.length, static_cast<std::int64_t>(c.max));
        }
        EXPECT_EQ(start.whole, c.whole);
    }
    EXPECT_EQ(files.readFileUpTo("/proc/self/pagemap", 1 << 20), std::nullopt);
    EXPECT_EQ(files.readFileStartIfPresent(dir.file("none"), 10), std::nullopt);
    EXPECT_THROW(files.readFileStart(dir.file("none"), 10), FileError);
}

TEST_F(Files, ReplaceIntoAMissingDirectoryIsPathNotFound) {
    try {
        files.replaceFileContents(dir.file("gone/data.dat"), "x");
        ADD_FAILURE() << "replace went through";
    } catch (const FileError& e) {
        EXPECT_STREQ(e.what(), "Path not found");
        EXPECT_EQ(e.path(), dir.file("gone/data.dat"));
    }
}

TEST_F(Files, FaultyFilesFailOnlyTheChosenCall) {
    const std::string path = dir.file("r.dat");
    const std::unique_ptr<platform::RecordFile> f = files.openRecordFile(path);
    platform::RecordBytes rec{};
    files.failNth(testfiles::Op::Write, 2, ENOSPC);
    f->write(1, rec);
    try {
        f->write(2, rec);
        ADD_FAILURE() << "second write went through";
    } catch (const FileError& e) {
        EXPECT_STREQ(e.what(), "Disk full");
        EXPECT_EQ(e.path(), path);
    }
    f->write(3, rec);
    EXPECT_EQ(files.count(testfiles::Op::Write), 3);
    EXPECT_EQ(f->lengthBytes(), 3 * 88);
    f->close();

    files.clearFaults();
    EXPECT_EQ(files.count(testfiles::Op::Write), 0);
    files.failNth(testfiles::Op::Delete, 1, EIO);
    EXPECT_THROW(files.deleteFile(path), FileError);
    EXPECT_TRUE(files.fileExists(path));
    files.deleteFile(path);
    EXPECT_EQ(files.count(testfiles::Op::Delete), 2);
}

// Interrupting the replacement at every write, flush and rename: the target holds either the
// old bytes or the new ones, whole, and no temporary file stays behind.
TEST_F(Files, ReplaceInterruptedAtAnyStepLeavesOldOrNewContentWhole) {
    const std::string target = dir.file("data.dat");
    const std::string oldBytes(88 * 5, 'o');
    const std::string newBytes(88 * 3, 'n');
    for (testfiles::Op op : {testfiles::Op::Write, testfiles::Op::Flush, testfiles::Op::Rename}) {
        bool completed = false;
        for (int k = 1; !completed && k < 20; ++k) {
            WriteBytes(target, oldBytes);
            files.failNth(op, k, op == testfiles::Op::Write ? ENOSPC : EIO);
            try {
                files.replaceFileContents(target, newBytes);
                completed = files.count(op) < k;  // the fault was never reached
            } catch (const FileError& e) {
                EXPECT_EQ(e.path(), target);
            }
            files.clearFaults();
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
    files.failNth(testfiles::Op::Write, 1, ENOSPC);
    try {
        files.replaceFileContents(target, "new");
        ADD_FAILURE() << "replace went through";
    } catch (const FileError& e) {
        EXPECT_STREQ(e.what(), "Disk full");
    }
    EXPECT_EQ(ReadBytes(target), "old");
    files.failNth(testfiles::Op::Rename, 1, EIO);
    EXPECT_THROW(files.replaceFileContents(target, "new"), FileError);
    EXPECT_EQ(ReadBytes(target), "old");
    EXPECT_EQ(dir.names(), std::vector<std::string>{"data.dat"});
}

// Everything that is not a plain file: a FIFO (whose open would wait for a writer for ever), a
// directory, a socket, a device and links to an endless device. Each use of it is refused at
// once with "Bad file name" and leaves it as it was; an alarm ends the test should one wait.
TEST_F(Files, AnythingButAPlainFileIsRefusedWithoutWaiting) {
    ASSERT_EQ(::mkfifo(dir.file("fifo").c_str(), 0644), 0);
    std::filesystem::create_directory(dir.file("folder"));
    {
        int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
        ASSERT_GE(sock, 0);
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        const std::string name = dir.file("socket");
        ASSERT_LT(name.size(), sizeof addr.sun_path);
        std::memcpy(addr.sun_path, name.c_str(), name.size() + 1);
        ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
        ::close(sock);
    }
    std::filesystem::create_symlink("/dev/zero", dir.file("zero-link"));
    std::filesystem::create_symlink(dir.file("fifo"), dir.file("fifo-link"));
    WriteBytes(dir.file("plain"), "plain bytes");

    const struct {
        const char* what;
        std::function<void(const std::string&)> use;
    } uses[] = {
        {"record file", [&](const std::string& p) { files.openRecordFile(p); }},
        {"read whole", [&](const std::string& p) { files.readWholeFile(p); }},
        {"read up to", [&](const std::string& p) { files.readFileUpTo(p, 100); }},
        {"read start", [&](const std::string& p) { files.readFileStart(p, 100); }},
        {"copy from", [&](const std::string& p) { files.copyFile(p, dir.file("plain")); }},
        {"copy onto", [&](const std::string& p) { files.copyFile(dir.file("plain"), p); }},
        {"replace", [&](const std::string& p) { files.replaceFileContents(p, "new"); }},
    };
    ::alarm(20);
    for (const char* odd : {"fifo", "folder", "socket", "zero-link", "fifo-link"}) {
        const std::string path = dir.file(odd);
        for (const auto& u : uses) {
            SCOPED_TRACE(std::string(odd) + ", " + u.what);
            try {
                u.use(path);
                ADD_FAILURE() << "went through";
            } catch (const FileError& e) {
                EXPECT_STREQ(e.what(), "Bad file name");
                EXPECT_EQ(e.path(), path);
            }
        }
    }
    for (const char* dev : {"/dev/zero", "/dev/null"}) {
        SCOPED_TRACE(dev);
        EXPECT_THROW(files.readWholeFile(dev), FileError);
        EXPECT_THROW(files.openRecordFile(dev), FileError);
    }
    ::alarm(0);
    struct stat st {};
    ASSERT_EQ(::lstat(dir.file("fifo").c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    EXPECT_TRUE(std::filesystem::is_symlink(dir.file("zero-link")));
    EXPECT_EQ(ReadBytes(dir.file("plain")), "plain bytes");
    EXPECT_EQ(dir.names(), (std::vector<std::string>{"fifo", "fifo-link", "folder", "plain", "socket", "zero-link"}));
}

TEST_F(Files, ReadUpToStopsPastItsLimit) {
    WriteBytes(dir.file("ten"), "0123456789");
    EXPECT_EQ(files.readFileUpTo(dir.file("ten"), 10), "0123456789");
    EXPECT_EQ(files.readFileUpTo(dir.file("ten"), 9), std::nullopt);
    WriteBytes(dir.file("empty"), "");
    EXPECT_EQ(files.readFileUpTo(dir.file("empty"), 0), "");
    EXPECT_THROW(files.readFileUpTo(dir.file("none"), 10), FileError);
}

// The copy goes through in pieces (more than one write for a file larger than one piece); a
// write refused half-way leaves the target's old content and no temporary file.
TEST_F(Files, CopyGoesInPiecesAndAFailedPieceKeepsTheOldTarget) {
    std::string bytes;
    for (int i = 0; i < 300001; ++i) bytes += static_cast<char>(i * 13 + i / 256);
    WriteBytes(dir.file("from"), bytes);
    WriteBytes(dir.file("to"), "old");
    files.copyFile(dir.file("from"), dir.file("to"));
    EXPECT_EQ(ReadBytes(dir.file("to")), bytes);
    EXPECT_GT(files.count(testfiles::Op::Write), 1);

    WriteBytes(dir.file("to"), "old");
    files.failNth(testfiles::Op::Write, 3, ENOSPC);
    try {
        files.copyFile(dir.file("from"), dir.file("to"));
        ADD_FAILURE() << "copy went through";
    } catch (const FileError& e) {
        EXPECT_STREQ(e.what(), "Disk full");
        EXPECT_EQ(e.path(), dir.file("to"));
    }
    EXPECT_EQ(ReadBytes(dir.file("to")), "old");
    EXPECT_EQ(dir.names(), (std::vector<std::string>{"from", "to"}));
}

// The streamed replacement: the head read from the old file (zeros past its end) and edited,
// every byte after it copied over as it was, whatever the old file's length.
TEST_F(Files, ReplaceFileStartChangesTheHeadAndKeepsEveryByteAfterIt) {
    const std::string target = dir.file("data.dat");
    std::string large;  // several copy pieces and an odd end
    for (int i = 0; i < 300001; ++i) large += static_cast<char>(i * 13 + i / 256);
    constexpr std::size_t head = 88;
    const struct {
        const char* name;
        std::optional<std::string> old;
    } cases[] = {
        {"no file", std::nullopt},
        {"empty", std::string()},
        {"shorter than the head", std::string("0123456789")},
        {"the head exactly", large.substr(0, head)},
        {"a few bytes more", large.substr(0, head + 5)},
        {"many pieces more", large},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(target);
        if (c.old) WriteBytes(target, *c.old);
        std::int64_t seenLength = -1;
        std::string seenHead;
        files.replaceFileStart(target, head, [&](std::string& h, std::int64_t oldLength) {
            seenHead = h;
            seenLength = oldLength;
            h.replace(0, 4, "NEW!");
        });
        const std::string old = c.old.value_or("");
        std::string expectedHead = old.substr(0, std::min(old.size(), head));
        expectedHead.resize(head, '\0');
        EXPECT_EQ(seenHead, expectedHead);
        EXPECT_EQ(seenLength, static_cast<std::int64_t>(old.size()));
        const std::string rest = old.size() > head ? old.substr(head) : std::string();
        EXPECT_EQ(ReadBytes(target), "NEW!" + expectedHead.substr(4) + rest);
        EXPECT_EQ(dir.names(), std::vector<std::string>{"data.dat"});
    }
}

// A sparse file (120 records and 3 GB of nothing, with a few bytes in the middle) is rewritten in
// a moment: its holes are passed over, not read, and stay holes, and its length stays.
TEST_F(Files, ReplaceFileStartKeepsTheHolesOfASparseFile) {
    const std::string target = dir.file("data.dat");
    constexpr std::int64_t length = std::int64_t{3} << 30, middle = std::int64_t{1} << 30;
    {
        std::ofstream out(target, std::ios::binary);
        out << std::string(88 * 120, 'r');
    }
    std::filesystem::resize_file(target, static_cast<std::uintmax_t>(length));
    const auto bytesAt = [&](std::int64_t at, std::size_t n) {
        std::string out(n, '?');
        const int fd = ::open(target.c_str(), O_RDONLY);
        EXPECT_EQ(::pread(fd, out.data(), n, static_cast<off_t>(at)), static_cast<ssize_t>(n));
        ::close(fd);
        return out;
    };
    {
        const int fd = ::open(target.c_str(), O_WRONLY);
        ASSERT_EQ(::pwrite(fd, "middle", 6, static_cast<off_t>(middle)), 6);
        ::close(fd);
    }
    files.replaceFileStart(target, 88 * 120, [](std::string& h, std::int64_t) { h.replace(0, 3, "new"); });
    struct stat st {};
    ASSERT_EQ(::stat(target.c_str(), &st), 0);
    EXPECT_EQ(st.st_size, length);
    EXPECT_LT(static_cast<std::int64_t>(st.st_blocks) * 512, std::int64_t{1} << 20) << "the holes were filled";
    EXPECT_EQ(bytesAt(0, 5), "newrr");
    EXPECT_EQ(bytesAt(88 * 120 - 1, 2), std::string("r\0", 2));
    EXPECT_EQ(bytesAt(middle - 1, 8), std::string("\0middle\0", 8));
    EXPECT_EQ(bytesAt(length - 3, 3), std::string(3, '\0'));
}

// The rules of every replacement hold for the streamed one: the mode kept, links followed, a
// kept file refused, and a fault at any write, flush or rename leaves the old file or the new
// one whole and no work file.
TEST_F(Files, ReplaceFileStartKeepsThePromisesOfEveryReplacement) {
    const std::string real = dir.file("real.dat"), link = dir.file("link.dat");
    std::string old;
    for (int i = 0; i < 200000; ++i) old += static_cast<char>(i * 7);
    const std::string updated = "NEW!" + old.substr(4);
    const auto edit = [](std::string& h, std::int64_t) { h.replace(0, 4, "NEW!"); };
    std::filesystem::create_symlink("real.dat", link);
    WriteBytes(real, old);
    ASSERT_EQ(::chmod(real.c_str(), 0640), 0);
    files.replaceFileStart(link, 88, edit);
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(ReadBytes(real), updated);
    struct stat st {};
    ASSERT_EQ(::stat(real.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);

    const std::vector<platform::KeptFile> kept = {{real, "class file"}};
    EXPECT_THROW(files.replaceFileStart(link, 88, edit, kept), platform::KeptFileError);
    EXPECT_EQ(ReadBytes(real), updated);

    for (testfiles::Op op : {testfiles::Op::Write, testfiles::Op::Flush, testfiles::Op::Rename}) {
        bool completed = false;
        for (int k = 1; !completed && k < 20; ++k) {
            SCOPED_TRACE(testing::Message() << "op " << static_cast<int>(op) << " k " << k);
            WriteBytes(real, old);
            files.failNth(op, k, op == testfiles::Op::Write ? ENOSPC : EIO);
            try {
                files.replaceFileStart(real, 88, edit);
                completed = files.count(op) < k;
            } catch (const FileError& e) {
                EXPECT_EQ(e.path(), real);
            }
            files.clearFaults();
            const std::string now = ReadBytes(real);
            EXPECT_TRUE(now == old || now == updated);
            EXPECT_EQ(dir.names(), (std::vector<std::string>{"link.dat", "real.dat"}));
        }
        EXPECT_TRUE(completed) << "op " << static_cast<int>(op);
    }
}

// A replacement killed before its rename leaves its temporary file: made here by a rename and
// the clean-up after it both failing, for a short name and one longer than the temporary
// name's stem keeps. Only such files of that data file go; look-alikes, links, folders, other
// files' leftovers and those of other folders stay.
TEST_F(Files, LeftoversOfKilledReplacementsAreRemovedAndNothingElse) {
    std::filesystem::create_directory(dir.file("sub"));
    std::vector<std::string> kept;
    auto keep = [&](const std::string& name, const std::string& bytes = "keep") {
        WriteBytes(dir.file(name), bytes);
        kept.push_back(name);
    };
    for (const std::string& data : {std::string("ROSTER.DAT"), std::string(250, 'L')}) {
        SCOPED_TRACE(data.size());
        WriteBytes(dir.file(data), "data");
        kept = {data, "sub"};
        for (int leftover = 0; leftover < 2; ++leftover) {
            files.failNth(testfiles::Op::Rename, 1, EIO);
            files.failNth(testfiles::Op::Delete, 1, EIO);
            EXPECT_THROW(files.replaceFileContents(dir.file(data), "new"), FileError);
            files.clearFaults();
        }
        const std::string prefix = "." + data.substr(0, 200) + ".zemlok-";
        keep(prefix + "Ab12C");     // five letters
        keep(prefix + "Ab12Cde");   // seven
        keep(prefix + "Ab_2Cd");    // not a letter or digit
        keep(prefix.substr(0, prefix.size() - 1));  // no suffix
        keep(prefix.substr(1) + "Ab12Cd");            // not hidden
        keep(".OTHER.DAT.zemlok-Ab12Cd");
        keep("sub/" + prefix + "Ab12Cd");
        std::filesystem::create_directory(dir.file(prefix + "Dir123"));
        kept.push_back(prefix + "Dir123");
        keep("target-of-link");
        std::filesystem::create_symlink(dir.file("target-of-link"), dir.file(prefix + "Lnk123"));
        kept.push_back(prefix + "Lnk123");
        std::vector<std::string> top;
        for (const std::string& k : kept)
            if (!k.starts_with("sub/")) top.push_back(k);
        std::sort(top.begin(), top.end());
        EXPECT_EQ(dir.names().size(), top.size() + 2);  // the two leftovers

        files.removeLeftoverReplacements(dir.file(data));
        EXPECT_EQ(dir.names(), top);
        EXPECT_TRUE(std::filesystem::exists(dir.file("sub/" + prefix + "Ab12Cd")));
        EXPECT_EQ(ReadBytes(dir.file(data)), "data");
        for (const std::string& k : kept)
            if (k != "sub") std::filesystem::remove_all(dir.file(k));
        std::filesystem::create_directory(dir.file("sub"));
    }
}

// Through a symbolic link the leftovers lie beside the file it points at, where the
// replacement made them.
TEST_F(Files, LeftoversAreLookedForBesideTheLinkedFile) {
    std::filesystem::create_directory(dir.file("real"));
    WriteBytes(dir.file("real/R.DAT"), "data");
    std::filesystem::create_symlink(dir.file("real/R.DAT"), dir.file("link.dat"));
    WriteBytes(dir.file("real/.R.DAT.zemlok-abc123"), "left");
    WriteBytes(dir.file(".link.dat.zemlok-abc123"), "not the link's own");
    files.removeLeftoverReplacements(dir.file("link.dat"));
    EXPECT_FALSE(std::filesystem::exists(dir.file("real/.R.DAT.zemlok-abc123")));
    EXPECT_TRUE(std::filesystem::exists(dir.file(".link.dat.zemlok-abc123")));
}

}  // namespace
