#pragma once
// The machine's own file system, FileSystem on POSIX: the programs' one, and the one every test
// of the file services runs on. It works in a working folder, from which relative paths count:
// the process's current directory in the programs, a folder of its own in a test, so that tests
// need not change the process's directory and can run side by side. Every step that changes the
// disk (a write, a flush, a rename, a removal, a lock) goes through its SystemCalls, which a test
// gives to make a chosen step fail. It holds the locks it gave (FileSystem::lock), so that a
// replacement finds those on the file it replaces and moves them to the new file.
#include <sys/stat.h>

#include <string>
#include <vector>

#include "platform/file_system.h"
#include "platform/system_calls.h"

namespace platform {

class MachineFiles : public FileSystem {
public:
    // In the process's current directory: relative paths go to the system as they are.
    MachineFiles();
    // In this folder, an absolute path: relative paths count from it, whatever the process's
    // current directory. The steps that change the disk go through `calls` when given (which
    // must then outlive this object), else through the system's own.
    explicit MachineFiles(std::string workingFolder, SystemCalls* calls = nullptr);
    // Makes the flushes copies still owe (settlePending), whatever they come to.
    ~MachineFiles() override;
    MachineFiles(const MachineFiles&) = delete;
    MachineFiles& operator=(const MachineFiles&) = delete;

    // --- The folders, for the file dialog's lists (DirectorySource) ------------------------------
    std::vector<std::string> drives() override;
    std::string driveOf(const std::string& path) override;
    // The working folder (the process's current directory when that is the working folder).
    std::string currentDirectory() override;
    std::vector<DirEntry> list(const std::string& dir) override;

    // --- The file services (FileSystem) ----------------------------------------------------------
    PathKind kindOf(const std::string& path) override;
    bool sameFile(const std::string& a, const std::string& b) override;
    std::string resolveLinks(const std::string& path) override;
    std::optional<FileStart> readFileStartIfPresent(const std::string& path, std::size_t maxBytes) override;
    std::optional<RecordBytes> readHeldRecord(const std::string& path, std::int32_t n) override;
    std::unique_ptr<RecordFile> openRecordFile(const std::string& path, const std::string& copyOf = {}) override;
    void replaceFileContents(const std::string& path, std::string_view bytes,
                             std::span<const KeptFile> kept = {}) override;
    void replaceFileStart(const std::string& path, std::size_t headLength, const HeadEdit& edit,
                          std::span<const KeptFile> kept = {}) override;
    void copyFile(const std::string& from, const std::string& to, FlushFailed flushFailed = {}) override;
    void copyFileFrom(const FileStart& start, const std::string& from, const std::string& to,
                      FlushFailed flushFailed = {}) override;
    void settlePending() override;
    bool flushesOwed() const override { return !owed_.empty(); }
    void deleteFile(const std::string& path) override;
    void removeLeftoverReplacements(const std::string& path) override;
    FileLock lock(const std::string& path) override;

    // Opens a plain file (flags as for open: O_RDONLY or O_RDWR, O_CREAT to create a missing one)
    // without waiting on it, so that a FIFO or a device never holds the program up; anything but
    // a plain file is refused with "Bad file name". The descriptor returned waits as usual again.
    int openPlainFile(const std::string& path, int flags);
    // The same, but -1 when nothing of that name exists (nor, perhaps, the folder it would be in).
    int openPlainFileIfPresent(const std::string& path, int flags);

    // Where the system finds a path: as it is when it is absolute or the working folder is the
    // process's current directory; else within the working folder.
    std::string placed(const std::string& path) const;

private:
    friend class LockedReplacement;
    class LockEntry;
    // A descriptor closed when it goes out of scope.
    class Descriptor {
    public:
        explicit Descriptor(int fd) : fd_(fd) {}
        ~Descriptor();
        Descriptor(const Descriptor&) = delete;
        Descriptor& operator=(const Descriptor&) = delete;
        int get() const { return fd_; }

    private:
        int fd_;
    };

    // stat of a path, links followed (lstat: not followed); false with errno on failure.
    bool statOf(const std::string& path, struct stat& st) const;
    bool lstatOf(const std::string& path, struct stat& st) const;
    // A copy's flushes still to be made (copyFile with flushFailed): a descriptor of its own on the
    // copy, which holds no lock, and the folder to flush after it.
    struct OwedFlush;

    // The crash-safe replacement, with the new content written into the temporary file's
    // descriptor by writeContent, which throws FileError when it fails; the new file's owner and
    // mode are those of `like` (a copy's source) when given, else those of the file replaced.
    // With flushFailed given, the flushes are owed (copyFile).
    void replaceWith(const std::string& path, std::span<const KeptFile> kept,
                     const std::function<void(int fd)>& writeContent, const struct stat* like = nullptr,
                     const FlushFailed& flushFailed = {});
    // Copies the bytes of `in` from offset `from` to its end into `out` at offset `at` (see the
    // source).
    void copyRest(int in, const std::string& inPath, std::int64_t from, int out, const std::string& outPath,
                  std::int64_t at);
    void flushFolder(const std::string& dir, const std::string& path);
    // The new file open at fd takes the owner and group of `like` where this process may give
    // them away, else the group alone; then the mode bits of `like` in modeBits. Without `like`,
    // a new file's mode.
    static void TakeOwnerAndMode(int fd, const struct stat* like, mode_t modeBits);

    std::string folder_;  // empty: the process's current directory
    SystemCalls ownCalls_;
    SystemCalls& sys_;
    std::vector<LockEntry*> locks_;  // every lock this object gave and that is still kept
    std::vector<OwedFlush> owed_;    // in the order the copies were made
};

}  // namespace platform
