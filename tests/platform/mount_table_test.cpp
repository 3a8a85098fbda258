// The drive list's reading of the mount table: which file systems are drives, escapes, order,
// and which drive holds a path.
#include <gtest/gtest.h>

#include "platform/mount_table.h"

namespace {

using platform::LongestMountPrefix;
using platform::RealMountPoints;
using Drives = std::vector<std::string>;

// File system type alone does not decide: tmpfs is kept at /tmp but dropped at /dev/shm, /run,
// /run/user/1000 and /var/cache/x. The squashfs image under /snap is dropped although its source
// is a block device, while the nfs4 share is kept although its source is not.
TEST(MountTable, KeepsDiskFileSystemsAndDropsPseudoOnes) {
    const char* table =
        "proc /proc proc rw,relatime 0 0\n"
        "sysfs /sys sysfs rw 0 0\n"
        "devtmpfs /dev devtmpfs rw 0 0\n"
        "tmpfs /dev/shm tmpfs rw 0 0\n"
        "devpts /dev/pts devpts rw 0 0\n"
        "cgroup2 /sys/fs/cgroup cgroup2 rw 0 0\n"
        "/dev/sda2 /home ext4 rw 0 0\n"
        "tmpfs /run tmpfs rw 0 0\n"
        "tmpfs /run/user/1000 tmpfs rw 0 0\n"
        "/dev/sdb1 /run/media/ann/USB\\040STICK vfat rw 0 0\n"
        "overlay / overlay rw,lowerdir=/x 0 0\n"
        "tmpfs /tmp tmpfs rw 0 0\n"
        "tmpfs /var/cache/x tmpfs rw 0 0\n"
        "mqueue /dev/mqueue mqueue rw 0 0\n"
        "binfmt_misc /proc/sys/fs/binfmt_misc binfmt_misc rw 0 0\n"
        "/dev/loop3 /snap/core/123 squashfs ro 0 0\n"
        "/dev/sda1 /boot/efi vfat rw 0 0\n"
        "server:/club /mnt/club nfs4 rw 0 0\n"
        "/dev/sda2 /home ext4 rw 0 0\n"
        "autofs /net autofs rw 0 0\n";
    // /home is in the table twice but appears once here, and the result is sorted by path, not in
    // table order. The USB entry also shows that the escaped space is decoded before the path is
    // returned.
    EXPECT_EQ(RealMountPoints(table),
              (Drives{"/", "/boot/efi", "/home", "/mnt/club", "/run/media/ann/USB STICK", "/tmp"}));
}

TEST(MountTable, RootComesFirstEvenWhenMissingOrLast) {
    EXPECT_EQ(RealMountPoints(""), Drives{"/"});
    EXPECT_EQ(RealMountPoints("/dev/b /data ext4 rw 0 0\n/dev/a / ext4 rw 0 0\n"),
              (Drives{"/", "/data"}));
    // A line with a single field and an empty line add no drive.
    EXPECT_EQ(RealMountPoints("garbage\n\n/dev/a / ext4 rw 0 0"), Drives{"/"});
}

TEST(MountTable, UndoesOctalEscapes) {
    // The doubled backslashes are C++ escapes, so the function sees \040, \011 and \134: octal for
    // 32 (space), 9 (tab) and 92 (backslash).
    EXPECT_EQ(platform::UnescapeMountField("/mnt/a\\040b\\011c\\134d"), "/mnt/a b\tc\\d");
    // An escape needs three octal digits; with only two left before the end, the text stays as it
    // is.
    EXPECT_EQ(platform::UnescapeMountField("/mnt/tail\\04"), "/mnt/tail\\04");
    // 9 is not an octal digit, so this backslash is kept literally.
    EXPECT_EQ(platform::UnescapeMountField("/mnt/x\\9ab"), "/mnt/x\\9ab");
}

TEST(MountTable, DriveOfPathIsTheLongestWholeComponentPrefix) {
    Drives drives{"/", "/mnt/usb", "/mnt/usb/inner", "/home"};
    EXPECT_EQ(LongestMountPrefix("/mnt/usb/a.dat", drives), "/mnt/usb");
    EXPECT_EQ(LongestMountPrefix("/mnt/usb", drives), "/mnt/usb");
    // The text /mnt/usb matches, but the next character is k rather than a slash, so only the root
    // holds this path.
    EXPECT_EQ(LongestMountPrefix("/mnt/usbkey/a.dat", drives), "/");
    // Three drives hold this path, and the longest one wins.
    EXPECT_EQ(LongestMountPrefix("/mnt/usb/inner/x", drives), "/mnt/usb/inner");
    EXPECT_EQ(LongestMountPrefix("/homework", drives), "/");
    EXPECT_EQ(LongestMountPrefix("/", drives), "/");
    // As the file dialog remembers a directory for its drive.
    const Drives dialog{"/", "/mnt/usb", "/mnt/usb2", "/home"};
    EXPECT_EQ(LongestMountPrefix("/etc", dialog), "/");
    EXPECT_EQ(LongestMountPrefix("/mnt", dialog), "/");
    EXPECT_EQ(LongestMountPrefix("/mnt/usb/events", dialog), "/mnt/usb");
    EXPECT_EQ(LongestMountPrefix("/mnt/usb2/a", dialog), "/mnt/usb2");
    EXPECT_EQ(LongestMountPrefix("/mnt/usbx", dialog), "/");  // a name that only starts alike
    EXPECT_EQ(LongestMountPrefix("/home/ann", dialog), "/home");
    EXPECT_EQ(LongestMountPrefix("/etc", {"/mnt/usb"}), "/");  // no drive holds it: the root
}

}  // namespace
