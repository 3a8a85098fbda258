// A replaced file keeps its owner, group and mode, across two users: a member of the file's
// group who sorts the owner's file must leave it in the group, so that the owner can still open
// it. The users are plain numbers taken on in a child process (as setpriv would), so the tests
// run only as root.
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <filesystem>
#include <functional>
#include <vector>

#include "platform/file_error.h"
#include "platform/machine_files.h"
#include "platform/scratch_dir.h"

namespace {

using scratch::ReadBytes;
using scratch::WriteBytes;

constexpr uid_t Ann = 42401;   // owns the data file
constexpr uid_t Bob = 42402;   // another member of the club's group
constexpr gid_t Club = 42400;  // the shared group
constexpr gid_t BobsOwn = 42402;

struct Identity {
    uid_t uid;
    gid_t gid;
    std::vector<gid_t> groups;
};

// Runs the work in a child process under that user; its exit status (0: done, 2: a file error,
// 3: the identity could not be taken).
int RunAs(const Identity& who, const std::function<void()>& work) {
    pid_t pid = ::fork();
    if (pid == 0) {
        if (::setgroups(who.groups.size(), who.groups.data()) != 0 || ::setresgid(who.gid, who.gid, who.gid) != 0 ||
            ::setresuid(who.uid, who.uid, who.uid) != 0)
            ::_exit(3);
        try {
            work();
        } catch (const platform::FileError&) {
            ::_exit(2);
        }
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

struct stat StatOf(const std::string& path) {
    struct stat st {};
    EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
    return st;
}

class FileOwners : public ::testing::Test {
protected:
    void SetUp() override {
        if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as two users";
        // The club's folder: Ann's, writable by the group; the scratch folder above it open to all.
        ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);
        folder = dir.file("club");
        std::filesystem::create_directory(folder);
        ASSERT_EQ(::chown(folder.c_str(), Ann, Club), 0);
        ASSERT_EQ(::chmod(folder.c_str(), 0775), 0);
        data = folder + "/ROSTER.DAT";
    }

    void MakeData(uid_t uid, gid_t gid, mode_t mode) {
        WriteBytes(data, "old entrants");
        ASSERT_EQ(::chown(data.c_str(), uid, gid), 0);
        ASSERT_EQ(::chmod(data.c_str(), mode), 0);
    }

    scratch::ScratchDir dir;
    platform::MachineFiles files;
    std::string folder, data;
};

// Bob sorts Ann's file: he may not give it back to Ann, but it stays in the club's group with
// its mode, so Ann opens it for writing afterwards.
TEST_F(FileOwners, AGroupMemberReplacingTheOwnersFileKeepsItInTheGroup) {
    MakeData(Ann, Club, 0664);
    ASSERT_EQ(RunAs({Bob, BobsOwn, {BobsOwn, Club}},
                    [&] { files.replaceFileContents(data, "sorted by Bob"); }),
              0);
    const struct stat st = StatOf(data);
    EXPECT_EQ(st.st_uid, Bob);
    EXPECT_EQ(st.st_gid, Club);
    EXPECT_EQ(st.st_mode & 07777, 0664u);
    EXPECT_EQ(ReadBytes(data), "sorted by Bob");
    EXPECT_EQ(RunAs({Ann, Club, {Club}},
                    [&] {
                        int fd = files.openPlainFile(data, O_RDWR);
                        ::close(fd);
                    }),
              0)
        << "Ann cannot open her file for writing any more";
}

// Someone outside the group who may write the file (its mode lets everyone) cannot keep the
// group either: the file becomes his, with his group, and keeps its mode.
TEST_F(FileOwners, AUserOutsideTheGroupGetsTheFileWithHisGroup) {
    ASSERT_EQ(::chmod(folder.c_str(), 0777), 0);
    MakeData(Ann, Club, 0666);
    ASSERT_EQ(RunAs({Bob, BobsOwn, {BobsOwn}}, [&] { files.replaceFileContents(data, "by Bob"); }), 0);
    const struct stat st = StatOf(data);
    EXPECT_EQ(st.st_uid, Bob);
    EXPECT_EQ(st.st_gid, BobsOwn);
    EXPECT_EQ(st.st_mode & 07777, 0666u);
}

// The superuser keeps owner and group, and the mode with its set-ID bits: the mode is set after
// the owner, whose change would clear them.
TEST_F(FileOwners, TheSuperuserKeepsOwnerGroupAndEveryModeBit) {
    for (mode_t mode : {mode_t{0640}, mode_t{06775}, mode_t{02770}}) {
        SCOPED_TRACE(mode);
        MakeData(Ann, Club, mode);
        files.replaceFileContents(data, "by root");
        const struct stat st = StatOf(data);
        EXPECT_EQ(st.st_uid, Ann);
        EXPECT_EQ(st.st_gid, Club);
        EXPECT_EQ(st.st_mode & 07777, mode);
    }
}

// A copy made by the superuser (a backup) belongs to the copied file's owner and group, with
// its permissions and none of its set-ID bits: a copy is never a program run as its owner.
TEST_F(FileOwners, TheSuperusersCopyBelongsToTheCopiedFilesOwner) {
    MakeData(Ann, Club, 06640);
    const std::string backup = folder + "/ROSTER.bak";
    files.copyFile(data, backup);
    const struct stat st = StatOf(backup);
    EXPECT_EQ(st.st_uid, Ann);
    EXPECT_EQ(st.st_gid, Club);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
}

// A member of the club's group who opens Ann's file makes the backup his, kept in the group.
TEST_F(FileOwners, AGroupMembersCopyStaysInTheCopiedFilesGroup) {
    MakeData(Ann, Club, 0660);
    const std::string backup = folder + "/ROSTER.bak";
    ASSERT_EQ(RunAs({Bob, BobsOwn, {BobsOwn, Club}}, [&] { files.copyFile(data, backup); }), 0);
    const struct stat st = StatOf(backup);
    EXPECT_EQ(st.st_uid, Bob);
    EXPECT_EQ(st.st_gid, Club);
    EXPECT_EQ(st.st_mode & 07777, 0660u);
}

}  // namespace
