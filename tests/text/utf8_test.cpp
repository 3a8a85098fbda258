// The UTF-8 codec: round trips, what stands for bytes that are no valid character, and the
// validity check the class file reading relies on.
#include "text/utf8.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

TEST(Utf8, DecodesAndEncodesRoundTrip) {
    const std::string samples[] = {"abc", "Zürich", "╔═╗", "€ 5", "\xF0\x9F\x9A\x97 car", ""};
    for (const auto& s : samples) EXPECT_EQ(text::EncodeUtf8(text::DecodeUtf8(s)), s) << s;
    EXPECT_EQ(text::DecodeUtf8("Zü"), std::u32string(U"Zü"));
    EXPECT_EQ(text::EncodeUtf8(U'▓'), "\xE2\x96\x93");
}

TEST(Utf8, InvalidBytesBecomeReplacementCharacters) {
    struct Case {
        std::string bytes;
        std::u32string expected;
    } cases[] = {
        {"a\xFF" "b", U"a\uFFFDb"},             // a byte that starts nothing
        {"\xC3", U"\uFFFD"},                    // cut short at the end
        {"\xC3(", U"\uFFFD("},                  // continuation byte missing
        {"\xC0\xAF", U"\uFFFD\uFFFD"},          // overlong form of '/'
        {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},  // a surrogate
        {"\xE9t\xE9", U"\uFFFDt\uFFFD"},        // Latin-1 text, not UTF-8
    };
    for (const auto& c : cases) EXPECT_EQ(text::DecodeUtf8(c.bytes), c.expected) << c.bytes;
}

TEST(Utf8, DecodingOneCharacterAtATimeTellsInvalidBytes) {
    struct Case {
        std::string bytes;
        std::vector<long> codes;  // -1: an invalid byte
    } cases[] = {
        {"A\xC3\xBC", {0x41, 0xFC}},
        {"\xF0\x9F\x9A\x97", {0x1F697}},
        {"\xF4\x90\x80\x80", {-1, -1, -1, -1}},  // past U+10FFFF
        {"\xE0\x80\x80", {-1, -1, -1}},          // overlong three-byte form
        {"\xE2\x96", {-1, -1}},                   // cut short
    };
    for (const Case& c : cases) {
        std::vector<long> got;
        std::size_t pos = 0;
        while (pos < c.bytes.size()) got.push_back(text::DecodeUtf8At(c.bytes, pos));
        EXPECT_EQ(got, c.codes) << c.bytes;
        EXPECT_EQ(text::IsValidUtf8(c.bytes), std::find(got.begin(), got.end(), -1) == got.end()) << c.bytes;
    }
}

TEST(Utf8, CodePointsWithoutAFormAreWrittenAsTheReplacementCharacter) {
    EXPECT_EQ(text::EncodeUtf8(char32_t{0xD800}), "\xEF\xBF\xBD");
    EXPECT_EQ(text::EncodeUtf8(char32_t{0x110000}), "\xEF\xBF\xBD");
    std::string out = "x";
    text::AppendUtf8(out, U'\u00E9');
    EXPECT_EQ(out, "x\xC3\xA9");
}

}  // namespace
