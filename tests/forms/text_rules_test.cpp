// Pure text rules of the toolkit: access keys, menu captions, wrapping, directory paths.
#include <gtest/gtest.h>

#include "forms/captions.h"
#include "forms/dir_paths.h"
#include "forms/text_wrap.h"

namespace {

TEST(Captions, AccessKeysAndShownText) {
    struct Case {
        const char* caption;
        const char* shown;
        char32_t key;
        int position;
    } cases[] = {
        {"&File", "File", U'f', 0},          {"E&xit", "Exit", U'x', 1},
        {"Save &As...", "Save As...", U'a', 5}, {"OK", "OK", 0, -1},
        {"Fish && &Chips", "Fish & Chips", U'c', 7}, {"trailing&", "trailing&", 0, -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(forms::StripAccess(c.caption), c.shown) << c.caption;
        EXPECT_EQ(forms::AccessKey(c.caption), c.key) << c.caption;
        EXPECT_EQ(forms::AccessPosition(c.caption), c.position) << c.caption;
    }
    EXPECT_TRUE(forms::SameLetter(U'X', U'x'));
    EXPECT_FALSE(forms::SameLetter(0, 0));
}

TEST(Captions, MenuCaptionShortcuts) {
    auto [label, shortcut] = forms::SplitMenuCaption("&Help\tF1");
    EXPECT_EQ(label, "&Help");
    EXPECT_EQ(shortcut, "F1");
    EXPECT_EQ(forms::SplitMenuCaption("&About").second, "");
    EXPECT_EQ(forms::KeyForName("F1"), forms::KeyCode::F1);
    EXPECT_EQ(forms::KeyForName("F12"), forms::KeyCode::F12);
    EXPECT_EQ(forms::KeyForName("F13"), forms::KeyCode::None);
    EXPECT_EQ(forms::KeyForName("Ctrl+S"), forms::KeyCode::None);
}

TEST(WrapText, BreaksAtWordsKeepingInnerSpacing) {
    using Lines = std::vector<std::string>;
    EXPECT_EQ(forms::WrapText("Duplicate Car Number.  Accept?", 50), Lines{"Duplicate Car Number.  Accept?"});
    EXPECT_EQ(forms::WrapText("one two three four", 9), (Lines{"one two", "three", "four"}));
    EXPECT_EQ(forms::WrapText("abcdefghijkl xy", 5), (Lines{"abcde", "fghij", "kl xy"}));
    EXPECT_EQ(forms::WrapText("first\nsecond", 50), (Lines{"first", "second"}));
    EXPECT_EQ(forms::WrapText("", 50), Lines{""});
    for (const auto& line : forms::WrapText(std::string(200, 'a') + " b c d", 50)) EXPECT_LE(line.size(), 50u);
}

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
    for (const auto& c : cases) EXPECT_EQ(forms::NormaliseDirPath(c.path, c.base), c.expected) << c.path;
    EXPECT_TRUE(forms::NameLess("apple", "Banana"));
    EXPECT_FALSE(forms::NameLess("banana", "Apple"));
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
            EXPECT_EQ(forms::NameLess(ordered[i], ordered[j]), i < j) << ordered[i] << " < " << ordered[j];
    // Names that differ only in case are told apart by their exact text, so the order is total.
    EXPECT_TRUE(forms::NameLess("ROSTER.DAT", "roster.dat"));
    EXPECT_FALSE(forms::NameLess("roster.dat", "ROSTER.DAT"));
    EXPECT_FALSE(forms::NameLess("roster.dat", "roster.dat"));
}

}  // namespace
