// The rules that turn the kernel's mount table into the drive list.
#include "platform/mount_table.h"

#include <algorithm>
#include <array>
#include <sstream>

namespace platform {

namespace {

bool IsOctal(char c) { return c >= '0' && c <= '7'; }

// Whether path is root itself or lies below it, by whole components.
bool IsUnder(std::string_view path, std::string_view root) {
    // The root has its own case because the component test below would fail for it: in "/home" the
    // character after the prefix "/" is 'h', not another slash.
    if (root == "/") return !path.empty() && path.front() == '/';
    if (path.size() < root.size() || path.substr(0, root.size()) != root) return false;
    // The sizes are compared first, so the index stays in range. With root "/mnt/usb",
    // "/mnt/usb/a" has '/' at index 8 and passes, while "/mnt/usbkey" has 'k' there and fails.
    return path.size() == root.size() || path[root.size()] == '/';
}

// Matched whole and case-sensitively. tmpfs and ramfs are not listed because their mount point
// decides. Keep the array size equal to the number of names: spare places would be empty names,
// which match an empty type.
constexpr std::array<std::string_view, 30> PseudoTypes = {
    "proc",      "sysfs",      "cgroup",     "cgroup2",  "devpts",    "devtmpfs",
    "mqueue",    "debugfs",    "tracefs",    "securityfs", "pstore",  "bpf",
    "autofs",    "hugetlbfs",  "configfs",   "fusectl",  "binfmt_misc", "rpc_pipefs",
    "nsfs",      "efivarfs",   "selinuxfs",  "smackfs",  "nfsd",      "devfs",
    "usbfs",     "sockfs",     "pipefs",     "fuse.gvfsd-fuse", "fuse.portal", "fuse.lxcfs",
};

}  // namespace

std::string UnescapeMountField(std::string_view field) {
    std::string out;
    out.reserve(field.size());
    for (std::size_t i = 0; i < field.size(); ++i) {
        if (field[i] == '\\' && i + 3 < field.size() && IsOctal(field[i + 1]) && IsOctal(field[i + 2]) &&
            IsOctal(field[i + 3])) {
            // For \040 this is 0 * 64 + 4 * 8 + 0 = 32, a space.
            out.push_back(static_cast<char>((field[i + 1] - '0') * 64 + (field[i + 2] - '0') * 8 +
                                            (field[i + 3] - '0')));
            // The loop's own step passes the last digit. A decoded backslash is not looked at
            // again, so \134040 becomes the text \040, not a space.
            i += 3;
        } else {
            out.push_back(field[i]);
        }
    }
    return out;
}

bool IsRealFileSystem(std::string_view type, std::string_view mountPoint) {
    // Comes before the type tests, so a root on tmpfs or overlay still counts.
    if (mountPoint == "/") return true;
    if (mountPoint.empty() || mountPoint.front() != '/') return false;
    if (std::find(PseudoTypes.begin(), PseudoTypes.end(), type) != PseudoTypes.end()) return false;
    for (std::string_view kernel : {"/proc", "/sys", "/dev"})
        if (IsUnder(mountPoint, kernel)) return false;
    // Decides memory file systems completely, so the /run rule below never sees them. /tmp must
    // match exactly: a tmpfs on /tmp/x is refused.
    if (type == "tmpfs" || type == "ramfs") {
        return mountPoint == "/tmp" || IsUnder(mountPoint, "/media") || IsUnder(mountPoint, "/mnt") ||
               IsUnder(mountPoint, "/run/media");
    }
    // /run holds the system's own state; removable media mounted there are the exception.
    if (IsUnder(mountPoint, "/run") && !IsUnder(mountPoint, "/run/media")) return false;
    // Snap packages are read-only images, one mount each: not places for an event's files.
    if (type == "squashfs" && IsUnder(mountPoint, "/snap")) return false;
    return true;
}

std::vector<std::string> RealMountPoints(std::string_view mountsText) {
    std::vector<std::string> others;
    std::istringstream lines{std::string(mountsText)};
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        std::string device, point, type;
        // Fields are split before unescaping, since a decoded space would cut a mount point in
        // two. Lines with fewer than three fields are skipped.
        if (!(fields >> device >> point >> type)) continue;
        std::string unescaped = UnescapeMountField(point);
        // The root is left out here because it is put in front after the sort; otherwise it would
        // appear twice.
        if (unescaped == "/" || !IsRealFileSystem(type, unescaped)) continue;
        if (std::find(others.begin(), others.end(), unescaped) == others.end())
            others.push_back(unescaped);
    }
    std::sort(others.begin(), others.end());
    std::vector<std::string> drives{"/"};
    drives.insert(drives.end(), others.begin(), others.end());
    return drives;
}

std::string LongestMountPrefix(std::string_view path, const std::vector<std::string>& drives) {
    std::string best = "/";
    // Only a strictly longer match replaces the best so far, so the order of the drives does not
    // matter. A relative path matches no absolute drive and gets "/".
    for (const std::string& d : drives)
        if (d.size() > best.size() && IsUnder(path, d)) best = d;
    return best;
}

}  // namespace platform
