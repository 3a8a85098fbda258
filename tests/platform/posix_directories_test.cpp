// The machine's own directories as the lists see them: entry flags from a real temporary folder,
// error messages, drives and the current directory.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>

#include "platform/directory_source.h"
#include "platform/machine_files.h"
#include "platform/posix_directories.h"

namespace {

namespace fs = std::filesystem;

// Fixture around one real temporary folder, dir_, created before a test and deleted after it. The
// tests fill it with touch or plain filesystem calls, and listed() reads it back through
// MachineFiles into a map by name, so no test depends on the order of the listing.
class PosixDirectories : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the chosen name over the six X's in place, hence the mutable string. dir_
        // is taken from it only after the call, when it holds the real name.
        std::string templ = (fs::temp_directory_path() / "zemlok-dirs-XXXXXX").string();
        ASSERT_NE(mkdtemp(templ.data()), nullptr);
        dir_ = templ;
    }
    void TearDown() override {
        std::error_code ec;
        // A test may leave the folder without any permissions, and remove_all could then not look
        // inside it, so the owner's rights come back first. The error_code forms keep a failed
        // cleanup from throwing.
        fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(dir_, ec);
    }
    void touch(const std::string& name) { std::ofstream(dir_ / name) << "x"; }
    std::map<std::string, platform::DirEntry> listed() {
        std::map<std::string, platform::DirEntry> byName;
        for (const platform::DirEntry& e : platform::MachineFiles().list(dir_.string()))
            byName[e.name] = e;
        return byName;
    }
    fs::path dir_;
};

TEST_F(PosixDirectories, ListsEntriesWithTheirFlags) {
    touch("ROSTER.DAT");
    touch(".hidden.dat");
    touch("locked.dat");
    fs::permissions(dir_ / "locked.dat", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    fs::create_directory(dir_ / "sub");
    fs::create_directory(dir_ / ".cache");
    // A pipe is neither a regular file nor a folder, which is what the system flag is expected to
    // mark.
    ASSERT_EQ(mkfifo((dir_ / "pipe").c_str(), 0644), 0);
    // The target is never created, so following this link fails: it is expected as system and
    // read-only at once. The link to sub can be followed and is expected as a plain folder.
    fs::create_symlink(dir_ / "missing", dir_ / "dangling");
    fs::create_directory_symlink(dir_ / "sub", dir_ / "sublink");

    auto e = listed();
    ASSERT_EQ(e.size(), 8u);
    EXPECT_EQ(e.count("."), 0u);
    EXPECT_EQ(e.count(".."), 0u);

    struct Expect {
        const char* name;
        bool dir, hidden, system, readOnly;
    };
    for (const Expect& x : {Expect{"ROSTER.DAT", false, false, false, false},
                            Expect{".hidden.dat", false, true, false, false},
                            Expect{"locked.dat", false, false, false, true},
                            Expect{"sub", true, false, false, false},
                            Expect{".cache", true, true, false, false},
                            Expect{"pipe", false, false, true, false},
                            Expect{"dangling", false, false, true, true},
                            Expect{"sublink", true, false, false, false}}) {
        SCOPED_TRACE(x.name);
        // Asserted before the lookup, since operator[] on the map would quietly insert a default
        // entry for a missing name.
        ASSERT_EQ(e.count(x.name), 1u);
        const platform::DirEntry& got = e[x.name];
        EXPECT_EQ(got.isDirectory, x.dir);
        EXPECT_EQ(got.hidden, x.hidden);
        EXPECT_EQ(got.system, x.system);
        EXPECT_EQ(got.readOnly, x.readOnly);
    }
}

TEST_F(PosixDirectories, UnreadableDirectoriesThrowTheirMessage) {
    touch("plain");
    // Turns both outcomes into a string, so that success and failure compare alike. An exception
    // of another type is not caught here and fails the test.
    auto messageFor = [](const std::string& path) -> std::string {
        try {
            platform::MachineFiles().list(path);
        } catch (const platform::DirectoryError& e) {
            return e.what();
        }
        return "(no error)";
    };
    EXPECT_EQ(messageFor((dir_ / "nowhere").string()), "Path not found");
    EXPECT_EQ(messageFor((dir_ / "nowhere" / "deeper").string()), "Path not found");
    // A plain file in place of a folder gives the same message as a missing one.
    EXPECT_EQ(messageFor((dir_ / "plain").string()), "Path not found");
    EXPECT_EQ(messageFor(dir_.string()), "(no error)");
    if (geteuid() != 0) {  // the superuser reads any directory
        fs::permissions(dir_, fs::perms::none);
        EXPECT_EQ(messageFor(dir_.string()), "Path/File access error");
    }
}

// The arguments are the answer of access(), whether the caller is the superuser, and the mode. A
// refusal by access() settles it. The superuser is granted writing whatever the bits, so for him
// the mode decides: 0444 & 0222 is 0, read-only, while 0464 & 0222 leaves 020, writable.
TEST(CountsAsReadOnly, FollowsAccessAndForTheSuperuserTheWriteBits) {
    EXPECT_TRUE(platform::CountsAsReadOnly(false, false, 0644));
    EXPECT_FALSE(platform::CountsAsReadOnly(true, false, 0644));
    EXPECT_FALSE(platform::CountsAsReadOnly(true, false, 0444));  // access() already said yes
    EXPECT_TRUE(platform::CountsAsReadOnly(true, true, 0444));
    EXPECT_TRUE(platform::CountsAsReadOnly(true, true, 0555));
    EXPECT_FALSE(platform::CountsAsReadOnly(true, true, 0464));   // the group may write
    EXPECT_FALSE(platform::CountsAsReadOnly(true, true, 0644));
    EXPECT_TRUE(platform::CountsAsReadOnly(false, true, 0644));   // a read-only file system
}

TEST(SystemDrives, RootFirstAndTheCurrentDirectoryOnOne) {
    platform::MachineFiles machine;
    platform::DirectorySource& src = machine;
    std::vector<std::string> drives = src.drives();
    ASSERT_FALSE(drives.empty());
    EXPECT_EQ(drives.front(), "/");
    for (const std::string& d : drives) {
        // rfind with position 0 matches at the start alone, so a result of 0 would mean the drive
        // begins with this prefix.
        EXPECT_NE(d.rfind("/proc", 0), 0u) << d;
        EXPECT_NE(d.rfind("/sys", 0), 0u) << d;
        EXPECT_TRUE(fs::is_directory(d)) << d;
    }
    std::string cwd = src.currentDirectory();
    EXPECT_EQ(cwd, fs::current_path().string());
    std::string drive = src.driveOf(cwd);
    EXPECT_NE(std::find(drives.begin(), drives.end(), drive), drives.end());
    // No drive is listed under /proc, so a path there is expected to fall back to the drive of the
    // root. A relative name counts from the current directory and shares its drive.
    EXPECT_EQ(src.driveOf("/proc/self"), src.driveOf("/"));
    EXPECT_EQ(src.driveOf("relative/name"), drive);
}

// A file system in a working folder of its own starts the lists there and lists a relative
// folder from it, whatever the process's current directory.
TEST_F(PosixDirectories, AWorkingFolderIsTheCurrentDirectoryOfItsLists) {
    fs::create_directory(dir_ / "event");
    std::ofstream(dir_ / "event" / "SPRING.DAT") << "x";
    platform::MachineFiles files(dir_.string());
    EXPECT_EQ(files.currentDirectory(), dir_.string());
    const std::vector<platform::DirEntry> listed = files.list("event");
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed.front().name, "SPRING.DAT");
    // The expected value comes from a MachineFiles without a working folder, asked with the
    // absolute path.
    EXPECT_EQ(files.driveOf("event"), platform::MachineFiles().driveOf(dir_.string()));
}

}  // namespace
