// The drive, directory and file lists' view of the machine (MachineFiles as a DirectorySource): mount points as drives, directory
// entries with the DOS attribute flags worked out from POSIX file types and permissions.
#include "platform/posix_directories.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <iterator>
#include <memory>

#include "platform/machine_files.h"
#include "platform/mount_table.h"
#include "platform/file_error.h"
#include "platform/path_parts.h"

namespace platform {

bool CountsAsReadOnly(bool writable, bool superuser, unsigned mode) {
    if (!writable) return true;
    return superuser && (mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

namespace {

DirEntry Describe(int dirFd, const char* name) {
    DirEntry entry;
    entry.name = name;
    entry.hidden = name[0] == '.';
    struct stat st {};
    // Follow symbolic links: a link to a directory is a directory, a dangling one is no file.
    if (fstatat(dirFd, name, &st, 0) != 0) {
        entry.system = true;
        entry.readOnly = true;
        return entry;
    }
    entry.isDirectory = S_ISDIR(st.st_mode);
    entry.system = !entry.isDirectory && !S_ISREG(st.st_mode);
    bool writable = faccessat(dirFd, name, W_OK, AT_EACCESS) == 0;
    entry.readOnly = CountsAsReadOnly(writable, geteuid() == 0, st.st_mode);
    return entry;
}

struct DirCloser {
    void operator()(DIR* d) const { closedir(d); }
};

}  // namespace

std::vector<std::string> MachineFiles::drives() {
    std::ifstream in("/proc/self/mounts");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::string> result;
    for (std::string& point : RealMountPoints(text)) {
        // Files bind-mounted into a container (/etc/hosts) are no drives.
        struct stat st {};
        if (point == "/" || (stat(point.c_str(), &st) == 0 && S_ISDIR(st.st_mode))) result.push_back(std::move(point));
    }
    return result;
}

std::string MachineFiles::driveOf(const std::string& path) {
    std::string absolute = path;
    if (absolute.empty() || absolute.front() != '/') absolute = JoinPath(currentDirectory(), path);
    return LongestMountPrefix(absolute, drives());
}

std::string MachineFiles::currentDirectory() {
    if (!folder_.empty()) return folder_;
    std::string buffer(4096, '\0');
    while (getcwd(buffer.data(), buffer.size()) == nullptr) {
        // A directory removed under us has no name any more; the root always has one.
        if (errno != ERANGE) return "/";
        buffer.resize(buffer.size() * 2);
    }
    return std::string(buffer.c_str());
}

std::vector<DirEntry> MachineFiles::list(const std::string& dir) {
    std::unique_ptr<DIR, DirCloser> handle(opendir(placed(dir).c_str()));
    if (!handle) throw DirectoryError(DirectoryMessageForErrno(errno));
    int fd = dirfd(handle.get());
    std::vector<DirEntry> entries;
    for (;;) {
        errno = 0;
        dirent* d = readdir(handle.get());
        if (d == nullptr) {
            if (errno != 0) throw DirectoryError(DirectoryMessageForErrno(errno));
            break;
        }
        std::string_view name = d->d_name;
        if (name == "." || name == "..") continue;
        entries.push_back(Describe(fd, d->d_name));
    }
    return entries;
}

}  // namespace platform
