// Directory paths as the directory and file lists hold them, and the order of their names.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/dir_paths.h"

namespace {

TEST(DirPaths, Normalising) {
    struct Case {
        const char* path;
        const char* base;
        const char* expected;
    } cases[] = {
        {"/home/reg/", "/", "/home/reg"}, {"events", "/home/reg", "/home/reg/events"},
        {"..", "/home/reg", "/home"},      {"/../..", "/", "/"},
        {"//a//./b", "/", "/a/b"},         {"", "/tmp", "/tmp"},
    };
    for (const auto& c : cases) EXPECT_EQ(platform::NormaliseDirPath(c.path, c.base), c.expected) << c.path;
    EXPECT_TRUE(platform::NameLess("apple", "Banana"));
    EXPECT_FALSE(platform::NameLess("banana", "Apple"));
}

// Names compare character by character without regard to case, of any letter: a letter beyond
// ASCII stands after every ASCII character, as its code does, never before the digits.
TEST(NameLess, OrdersByCharacterWithoutRegardToCase) {
    const char* ordered[] = {
        "1.dat",           "Apfel.dat",         "apfel2.dat",          "b.dat",
        "Zebra.dat",       "zz.dat",            "\u00c4rger.dat",       "\u00e4rger2.dat",
        "\u00c4RGER3.dat",  "\u00c9t\u00e9.dat",     "\u00e9t\u00e92.dat",       "\u0100.dat",
        "\u0101\u0101.dat",    "\u20ac.dat",
    };
    for (std::size_t i = 0; i < std::size(ordered); ++i)
        for (std::size_t j = 0; j < std::size(ordered); ++j)
            EXPECT_EQ(platform::NameLess(ordered[i], ordered[j]), i < j) << ordered[i] << " < " << ordered[j];
    // Names that differ only in case are told apart by their exact text, so the order is total.
    EXPECT_TRUE(platform::NameLess("ROSTER.DAT", "roster.dat"));
    EXPECT_FALSE(platform::NameLess("roster.dat", "ROSTER.DAT"));
    EXPECT_FALSE(platform::NameLess("roster.dat", "roster.dat"));
}

}  // namespace
