#pragma once
// Which mounted file systems count as drives, read from the kernel's mount table text
// (/proc/self/mounts). Pure functions, so the rules can be tested on a table of our own.
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// A field of the mount table with its octal escapes (\040 for a space, \011, \012, \134) undone.
std::string UnescapeMountField(std::string_view field);

// Whether a file system of this type mounted here holds the registrar's files: disk file systems,
// network shares and a container's overlay root do; kernel pseudo file systems, anything under
// /proc, /sys and /dev, and memory file systems other than /tmp and removable-media mounts do not.
bool IsRealFileSystem(std::string_view type, std::string_view mountPoint);

// The mount points of the real file systems in the table: "/" first (always, even when the table
// lacks it), then the others sorted, each once.
std::vector<std::string> RealMountPoints(std::string_view mountsText);

// The longest drive that holds an absolute path, by whole path components ("/mnt/usb" holds
// "/mnt/usb/a" but not "/mnt/usbkey"); "/" when none does.
std::string LongestMountPrefix(std::string_view path, const std::vector<std::string>& drives);

}  // namespace platform
