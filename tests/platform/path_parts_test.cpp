/*
 * Pins how slash-separated paths are joined and split, with the root, empty parts and repeated
 * slashes as the edge cases.
 */
#include "platform/path_parts.h"

#include <gtest/gtest.h>

namespace {

// A slash is added only when the directory does not already end in one, so "/" and "/mnt/usb/"
// gain none, while an empty directory does and "" with "a" gives "/a".
TEST(JoinPath, PutsOneSeparatorBetweenDirectoryAndName) {
    struct Case {
        const char* dir;
        const char* name;
        const char* joined;
    } cases[] = {
        {"/home/ann/club", "ROSTER.DAT", "/home/ann/club/ROSTER.DAT"},
        {"/", "ROSTER.DAT", "/ROSTER.DAT"},
        {"/home/ann/club", "", "/home/ann/club/"},
        {"/", "", "/"},
        {"/mnt/usb/", "A.B", "/mnt/usb/A.B"},
        {"/a", "b", "/a/b"},
        {"", "a", "/a"},
    };
    for (const Case& c : cases) EXPECT_EQ(platform::JoinPath(c.dir, c.name), c.joined) << c.dir << " + " << c.name;
}

TEST(BaseName, IsWhatFollowsTheLastSlash) {
    EXPECT_EQ(platform::BaseName("/home/ann/club/ABCDEFGH.TXT"), "ABCDEFGH.TXT");
    EXPECT_EQ(platform::BaseName("/ROSTER.DAT"), "ROSTER.DAT");
    EXPECT_EQ(platform::BaseName("ROSTER.DAT"), "ROSTER.DAT");
    EXPECT_EQ(platform::BaseName("/home/ann/club/"), "");
    EXPECT_EQ(platform::BaseName("/a/very long file name.roster"), "very long file name.roster");
}

TEST(ParentDirectory, IsTheDirectoryPart) {
    EXPECT_EQ(platform::ParentDirectory("/home/ann/R.DAT"), "/home/ann");
    // The root keeps its slash, since cutting it off would leave an empty path.
    EXPECT_EQ(platform::ParentDirectory("/R.DAT"), "/");
    EXPECT_EQ(platform::ParentDirectory("R.DAT"), ".");
    // The whole run of slashes before the name goes, so the result is not "a/".
    EXPECT_EQ(platform::ParentDirectory("a//b"), "a");
}

}  // namespace
