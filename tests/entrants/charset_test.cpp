/*
 * Holds the conversions between the PC character set (code page 437) and UTF-8 to known codes, to
 * a round trip and to malformed input. Showing a code gives a graphic even for control codes,
 * while typed control characters keep their code on the way back. That is why the two directions
 * are tested separately as well as together.
 */
#include <gtest/gtest.h>

#include <set>

#include "entrants/texts.h"

namespace {

using zemlok::Cp437ToUtf8;
using zemlok::Utf8ToCp437;

TEST(Cp437, CodesShowAsThePcScreenShowedThem) {
    const struct {
        unsigned char code;
        const char* shown;
    } cases[] = {
        {0x00, " "},          {0x01, "\u263A"}, {0x02, "\u263B"}, {0x03, "\u2665"},
        {0x0A, "\u25D9"},     {0x0D, "\u266A"}, {0x1F, "\u25BC"}, {0x20, " "},
        {0x41, "A"},          {0x7E, "~"},      {0x7F, "\u2302"}, {0x80, "\u00C7"},
        {0x81, "\u00FC"},     {0x9E, "\u20A7"}, {0xB3, "\u2502"}, {0xC9, "\u2554"},
        {0xDB, "\u2588"},     {0xE1, "\u00DF"}, {0xE6, "\u00B5"}, {0xF9, "\u2219"},
        {0xFE, "\u25A0"},     {0xFF, "\u00A0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Cp437ToUtf8(std::string(1, static_cast<char>(c.code))), c.shown)
            << "code " << int(c.code);
    }
}

TEST(Cp437, EveryCodeButZeroComesBackFromItsCharacter) {
    std::string all;
    // Starts at 1 because code 0 shows as a space and so comes back as 32. The last check of this
    // test pins that with three NULs that return as three spaces.
    for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
    const std::string shown = Cp437ToUtf8(all);
    EXPECT_EQ(Utf8ToCp437(shown), all);
    // Distinct codes show as distinct characters.
    std::set<std::string> seen;
    for (int b = 1; b < 256; ++b) seen.insert(Cp437ToUtf8(std::string(1, static_cast<char>(b))));
    EXPECT_EQ(seen.size(), 255u);
    EXPECT_EQ(Utf8ToCp437(Cp437ToUtf8(std::string(3, '\0'))), "   ");
}

TEST(Cp437, TypedTextBecomesCodesAndUnknownCharactersBecomeQuestionMarks) {
    const struct {
        std::string typed;
        std::string stored;
    } cases[] = {
        {"Plain ASCII 123", "Plain ASCII 123"},
        {"M\xC3\xBCller", "M\x81ller"},                      // ü
        {"\xE2\x82\xAC", "?"},                               // € has no code
        {"\xF0\x9F\x98\x80!", "?!"},                         // an emoji
        {"a\x80z", "a?z"},                                   // a stray continuation byte
        {"a\xC3", "a?"},                                     // cut off at the end
        {"\xC0\x80", "??"},                                  // overlong form
        {"\xED\xA0\x80", "???"},                             // a surrogate
        {"\xFF\xFE", "??"},
        {"tab\there", "tab\there"},                          // control codes keep their code
        {std::string("\0", 1), std::string("\0", 1)},
    };
    // A well-formed character without a code gives one question mark, so the three bytes of the
    // euro sign become one. Malformed bytes are replaced singly: the three of the surrogate become
    // three.
    for (const auto& c : cases) EXPECT_EQ(Utf8ToCp437(c.typed), c.stored) << c.typed;
}

}  // namespace
