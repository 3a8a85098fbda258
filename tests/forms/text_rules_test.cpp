// Pure text rules of the toolkit: access keys, menu captions, wrapping.
#include <gtest/gtest.h>

#include "forms/captions.h"
#include "forms/text_wrap.h"

namespace {

// Positions count in the shown text, not the caption: "Fish && &Chips" shows "Fish & Chips", where
// C stands at 7. A doubled or trailing ampersand marks no key.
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
    // Zero means a caption has no key, so two captions without one must not match each other.
    EXPECT_FALSE(forms::SameLetter(0, 0));
}

TEST(Captions, MenuCaptionShortcuts) {
    // The tab divides the caption; the label keeps its ampersand for the access key rules.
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
    // "three four" is 10 characters, one past the width, so it splits.
    EXPECT_EQ(forms::WrapText("one two three four", 9), (Lines{"one two", "three", "four"}));
    // A word wider than the line is cut at the width, and its remainder shares a line with the
    // next word: "kl xy" fills exactly 5.
    EXPECT_EQ(forms::WrapText("abcdefghijkl xy", 5), (Lines{"abcde", "fghij", "kl xy"}));
    EXPECT_EQ(forms::WrapText("first\nsecond", 50), (Lines{"first", "second"}));
    // Empty text still gives one line.
    EXPECT_EQ(forms::WrapText("", 50), Lines{""});
    for (const auto& line : forms::WrapText(std::string(200, 'a') + " b c d", 50)) EXPECT_LE(line.size(), 50u);
}

}  // namespace
