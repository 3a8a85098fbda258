/*
 * Maps system error codes to the short messages shown to the user, several codes sharing one text.
 */
#include "platform/file_error.h"

#include <cerrno>


namespace platform {

std::string MessageForErrno(int err) {
    switch (err) {
        case ENOENT:
            return "File not found";
        case ENOTDIR:
        case ELOOP:
            return "Path not found";
        case EACCES:
        case EPERM:
        case EROFS:
        case ETXTBSY:
            return "Path/File access error";
        case ENOSPC:
        // An exhausted quota or a file over the size limit reads as a full disk too.
        case EDQUOT:
        case EFBIG:
            return "Disk full";
        case ENAMETOOLONG:
        case EINVAL:
        case EISDIR:
            return "Bad file name";
        case EIO:
            return "Device I/O error";
        case ENXIO:
        case ENODEV:
        case ENOMEDIUM:
            return "Disk not ready";
        case EMFILE:
        case ENFILE:
            return "Too many files";
        case EWOULDBLOCK:  // a lock that another process holds
            return "Permission denied";
        // Any code not listed above, 0 included, gets the general device message.
        default:
            return "Device I/O error";
    }
}

// Only ENOENT differs from the file wording; ENOTDIR, for one, already gives "Path not found"
// there.
std::string DirectoryMessageForErrno(int err) {
    return err == ENOENT ? "Path not found" : MessageForErrno(err);
}

}  // namespace platform
