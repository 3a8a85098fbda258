/*
 * Checks the wording of file errors at two levels. The first two tests feed errno values straight
 * to the mapping functions, one for files and one for directories. The others make real calls on a
 * MachineFiles working in a scratch folder fail, and MessageOf turns the thrown FileError into
 * text to compare, with its path where a test asks for it.
 */
#include "platform/file_error.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <functional>

#include "platform/machine_files.h"
#include "platform/scratch_dir.h"

namespace {

using platform::FileError;
using scratch::ScratchDir;

TEST(MessageForErrno, MapsSystemCodesToTheRegistrarsMessages) {
    struct Case {
        int err;
        const char* message;
    };
    // Codes missing from the usual causes still need a message: EBADF and even 0, which is no
    // error at all, must give "Device I/O error".
    const Case cases[] = {
        {ENOENT, "File not found"},
        {ENOTDIR, "Path not found"},
        {EACCES, "Path/File access error"},
        {EPERM, "Path/File access error"},
        {EROFS, "Path/File access error"},
        {ENOSPC, "Disk full"},
        {EDQUOT, "Disk full"},
        {ENAMETOOLONG, "Bad file name"},
        {EINVAL, "Bad file name"},
        {EISDIR, "Bad file name"},
        {EIO, "Device I/O error"},
        {ENXIO, "Disk not ready"},
        {ENODEV, "Disk not ready"},
        {ENOMEDIUM, "Disk not ready"},
        {EMFILE, "Too many files"},
        {ENFILE, "Too many files"},
        {EBADF, "Device I/O error"},
        {0, "Device I/O error"},
    };
    // Several rows share a message, so the errno is printed to tell which one failed.
    for (const Case& c : cases) {
        EXPECT_EQ(platform::MessageForErrno(c.err), c.message) << "errno " << c.err;
    }
}

// ENOENT is where this mapping parts from the one for files: "Path not found" here, "File not
// found" there.
TEST(DirectoryMessageForErrno, NamesTheFailureOfADirectory) {
    EXPECT_EQ(platform::DirectoryMessageForErrno(ENOENT), "Path not found");
    EXPECT_EQ(platform::DirectoryMessageForErrno(ENOTDIR), "Path not found");
    EXPECT_EQ(platform::DirectoryMessageForErrno(EACCES), "Path/File access error");
    EXPECT_EQ(platform::DirectoryMessageForErrno(EPERM), "Path/File access error");
    EXPECT_EQ(platform::DirectoryMessageForErrno(EIO), "Device I/O error");
    EXPECT_EQ(platform::DirectoryMessageForErrno(ENXIO), "Disk not ready");
    EXPECT_EQ(platform::DirectoryMessageForErrno(ENODEV), "Disk not ready");
    EXPECT_EQ(platform::DirectoryMessageForErrno(ENOMEDIUM), "Disk not ready");
}

// What a real failing call reports, with the path it concerns.
std::string MessageOf(const std::function<void()>& call, std::string* path = nullptr) {
    try {
        call();
    } catch (const FileError& e) {
        // The path is written only when a FileError arrives; otherwise the caller's string keeps
        // its value from an earlier call.
        if (path) *path = e.path();
        return e.what();
    }
    // Equals none of the expected messages, so a call that wrongly succeeds fails its comparison.
    return "(no error)";
}

TEST(FileErrors, TellAMissingFileFromAMissingDirectory) {
    ScratchDir dir;
    platform::MachineFiles files(dir.path());
    scratch::WriteBytes(dir.file("plain"), "x");
    std::string path;

    EXPECT_EQ(MessageOf([&] { files.deleteFile(dir.file("absent.dat")); }, &path),
              "File not found");
    EXPECT_EQ(path, dir.file("absent.dat"));
    // The system gives ENOENT for a missing folder as for a missing file, so errno alone cannot
    // yield this different message.
    EXPECT_EQ(MessageOf([&] { files.openRecordFile(dir.file("nodir/x.dat")); }, &path),
              "Path not found");
    EXPECT_EQ(path, dir.file("nodir/x.dat"));
    EXPECT_EQ(MessageOf([&] { files.readWholeFile(dir.file("nodir/x.dat")); }),
              "Path not found");
    // A plain file used as a directory on the way.
    EXPECT_EQ(MessageOf([&] { files.openRecordFile(dir.file("plain/x.dat")); }),
              "Path not found");
    // A relative path counts from the working folder, the folders on its way too.
    EXPECT_EQ(MessageOf([&] { files.readWholeFile("nodir/x.dat"); }, &path), "Path not found");
    // The error carries the path as the caller gave it, not joined to the working folder.
    EXPECT_EQ(path, "nodir/x.dat");
    EXPECT_EQ(MessageOf([&] { files.deleteFile("absent.dat"); }, &path), "File not found");
    EXPECT_EQ(path, "absent.dat");
}

TEST(FileErrors, NameBadFileNames) {
    ScratchDir dir;
    platform::MachineFiles files(dir.path());
    EXPECT_EQ(MessageOf([&] { files.openRecordFile(dir.path()); }), "Bad file name");
    EXPECT_EQ(MessageOf([&] { files.openRecordFile(""); }), "Bad file name");
    EXPECT_EQ(MessageOf([&] { files.readWholeFile(""); }), "Bad file name");
    // 300 characters exceed the 255-byte limit on one name that Linux file systems commonly set.
    EXPECT_EQ(MessageOf([&] { files.openRecordFile(dir.file(std::string(300, 'n'))); }),
              "Bad file name");
    EXPECT_EQ(MessageOf([&] { files.replaceFileContents(dir.path(), "x"); }),
              "Bad file name");
}

TEST(FileErrors, ReadOnlyFileRefusesOpeningForWriting) {
    // Must come first: root may write despite mode 0444, so the refusals below would not occur.
    if (::geteuid() == 0) GTEST_SKIP() << "file modes do not stop the superuser";
    ScratchDir dir;
    platform::MachineFiles files(dir.path());
    const std::string ro = dir.file("locked.dat");
    scratch::WriteBytes(ro, std::string(88, 'a'));
    ASSERT_EQ(::chmod(ro.c_str(), 0444), 0);
    EXPECT_EQ(MessageOf([&] { files.openRecordFile(ro); }), "Path/File access error");
    // Renaming a new file over this one needs write permission on the folder only, so the refusal
    // has to come from the file's own mode.
    EXPECT_EQ(MessageOf([&] { files.replaceFileContents(ro, "new"); }),
              "Path/File access error");
    EXPECT_EQ(scratch::ReadBytes(ro), std::string(88, 'a'));
}

}  // namespace
