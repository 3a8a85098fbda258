/*
 * Pins down how entrant names, numbers and lap times turn into text and back, for the helpers
 * declared in entrants/texts.h. The tests are mostly tables: a row holds an input and the exact
 * result wanted, and the loop below streams the input or expected text so that a failure names its
 * row. Names pass through a stored record first, so cutting and character conversion are tested
 * along with the joining. NumberValue also serves to check the output of LapTimeText and
 * WholeNumberValue.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

#include "entrants/texts.h"

namespace {

using zemlok::EntrantRecord;

// Starts from a cleared record and fills the names through StoreText, so the tests see a name as
// it is after storage, cut to 15 characters: "Bartholomew-Jonas" is left as "Bartholomew-Jon".
EntrantRecord Named(const std::string& first, const std::string& last) {
    EntrantRecord r = zemlok::ClearedRecord();
    zemlok::StoreText(r.NameFirst, first);
    zemlok::StoreText(r.NameLast, last);
    return r;
}

// The names are trimmed before joining, not the joined row, so an empty first name leaves " Lee"
// with its leading space. Stored byte 0x81 comes out as the two-byte UTF-8 form of ü.
TEST(RowText, JoinsTheTrimmedNamesWithOneSpace) {
    const struct {
        std::string first, last, row;
    } cases[] = {
        {"Ann", "Lee", "Ann Lee"},
        {"", "Lee", " Lee"},
        {"  Ann", "Lee  ", "Ann Lee"},
        {"Ann", "", "Ann "},
        {"Mary Ann", "van der Berg", "Mary Ann van der Berg"},
        {"Bartholomew-Jonas", "Lee", "Bartholomew-Jon Lee"},  // cut as stored
        {"J\x81rgen", "M\x81ller", "J\xC3\xBCrgen M\xC3\xBCller"},
    };
    for (const auto& c : cases) EXPECT_EQ(zemlok::RowText(Named(c.first, c.last)), c.row) << c.row;
}

TEST(TrimSpaces, RemovesOuterSpacesOnly) {
    EXPECT_EQ(zemlok::TrimSpaces("  Ann Lee   "), "Ann Lee");
    EXPECT_EQ(zemlok::TrimSpaces("Ann"), "Ann");
    EXPECT_EQ(zemlok::TrimSpaces("     "), "");
    EXPECT_EQ(zemlok::TrimSpaces(""), "");
    EXPECT_EQ(zemlok::TrimSpaces("\tAnn "), "\tAnn");  // spaces only, no other blanks
}

TEST(TrimSpaces, TheViewFormKeepsTheTextsOwnCharacters) {
    const std::string_view text = "  a b  ";
    const std::string_view trimmed = zemlok::SpacesTrimmed(text);
    EXPECT_EQ(trimmed, "a b");
    // Equal text would not prove this: the view must point into the caller's characters, two
    // places in, which means that text has to outlive the view.
    EXPECT_EQ(trimmed.data(), text.data() + 2);
    EXPECT_EQ(zemlok::SpacesTrimmed("   "), "");
}

// Zero and positive values get a space where a negative one has its minus, so 5 gives " 5" and -12
// gives "-12".
TEST(NumberText, WholeNumbersHaveASignPlace) {
    const struct {
        std::int16_t value;
        const char* text;
    } cases[] = {{5, " 5"}, {-12, "-12"}, {0, " 0"}, {7, " 7"}, {32767, " 32767"}, {-32768, "-32768"}};
    for (const auto& c : cases) EXPECT_EQ(zemlok::NumberText(c.value), c.text) << c.value;
}

// Plain notation is kept while seven digits before the point, or seven decimals after it, are
// enough. So 0.0012345 stays " .0012345", while 0.00012345 would need eight decimals and becomes "
// 1.2345E-04". No zero is written before the point, and negative zero prints like zero.
TEST(NumberText, SinglesHaveSevenSignificantDigits) {
    const struct {
        float value;
        const char* text;
    } cases[] = {
        {75.5f, " 75.5"},
        {0.5f, " .5"},
        {100000.0f, " 100000"},
        {1234567.0f, " 1234567"},
        {12345678.0f, " 1.234568E+07"},
        {0.0001f, " .0001"},
        {0.00001234f, " 1.234E-05"},
        {1e7f, " 1E+07"},
        {-12.0f, "-12"},
        {0.0f, " 0"},
        {-0.0f, " 0"},
        {5.0f, " 5"},
        {-0.25f, "-.25"},
        {0.1f, " .1"},
        {1.0f / 3.0f, " .3333333"},
        {2.0f / 3.0f, " .6666667"},
        {123.456f, " 123.456"},
        {9999999.0f, " 9999999"},
        {9999999.5f, " 1E+07"},  // rounds up into eight digits
        {1e-7f, " .0000001"},
        {1.5e-7f, " 1.5E-07"},
        {0.00012345f, " 1.2345E-04"},
        {0.0012345f, " .0012345"},
        {3.4028235e38f, " 3.402823E+38"},
        {-1e-30f, "-1E-30"},
        {1.4e-45f, " 1.401298E-45"},
        {std::numeric_limits<float>::quiet_NaN(), " NaN"},
        {std::numeric_limits<float>::infinity(), " Inf"},
        {-std::numeric_limits<float>::infinity(), "-Inf"},
    };
    for (const auto& c : cases) EXPECT_EQ(zemlok::NumberText(c.value), c.text) << c.text;
}

// Minutes have at least two digits and grow as needed, up to exponent form: 1e10 seconds are
// 166666666 minutes, written 1.666667E+08, and 40 seconds. A minus goes before the minutes, and
// NaN or an infinity gives dashes.
TEST(LapTimeText, WritesMinutesAndSeconds) {
    const struct {
        float seconds;
        const char* text;
    } cases[] = {
        {0.0f, "00:00.000"},
        {45.0f, "00:45.000"},
        {75.5f, "01:15.500"},
        {83.125f, "01:23.125"},
        {125.25f, "02:05.250"},
        {754.75f, "12:34.750"},
        {119.9996f, "01:60.000"},  // the seconds are rounded after the minutes are taken
        {600.0f, "10:00.000"},
        {599.9f, "09:59.900"},
        {60.5f, "01:00.500"},  // seconds below one keep two digits before the point
        {0.05f, "00:00.050"},
        {0.0004f, "00:00.000"},
        {0.0005f, "00:00.001"},
        {65.25f, "01:05.250"},
        {9.999f, "00:09.999"},
        {9.9996f, "00:10.000"},
        {6000.0f, "100:00.000"},
        {3600.125f, "60:00.125"},
        {-45.0f, "-00:45.000"},
        {-75.5f, "-01:15.500"},
        {-0.0f, "00:00.000"},
        {1e10f, "1.666667E+08:40.000"},
        {std::numeric_limits<float>::quiet_NaN(), "--:--.---"},
        {std::numeric_limits<float>::infinity(), "--:--.---"},
        {-std::numeric_limits<float>::infinity(), "--:--.---"},
    };
    for (const auto& c : cases) EXPECT_EQ(zemlok::LapTimeText(c.seconds), c.text) << c.text;
}

TEST(LapTimeText, AnyFiniteValueGivesMinutesColonAndThreeDecimals) {
    for (float v : {3.4028235e38f, 1.5e20f, 12345.678f, 1e-30f, 59.9999f, 0.9999f}) {
        const std::string t = zemlok::LapTimeText(v);
        const std::size_t colon = t.find(':');
        // Must stop the test here, since npos + 1 wraps to 0 and substr would then return the
        // whole text as the seconds.
        ASSERT_NE(colon, std::string::npos) << t;
        const std::string secs = t.substr(colon + 1);
        ASSERT_EQ(secs.size(), 6u) << t;
        EXPECT_EQ(secs[2], '.') << t;
        // The limit includes 60 because rounding does not carry into the minutes: 59.9999 seconds
        // round to 60.000.
        EXPECT_LE(zemlok::NumberValue(secs), 60.0) << t;
    }
}

// Reading stops at the first character that cannot continue the number, and text with no number at
// its start gives 0. An exponent without digits is dropped, so "2e" is 2, and D works like E.
// Leading spaces and tabs are skipped, but a space after the sign ends the attempt.
TEST(NumberValue, ReadsTheNumberAtTheStart) {
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {" 12.4abc", 12.4}, {"-3e2", -300},    {"", 0},        {"abc", 0},      {"1:15", 1},
        {"  75.5", 75.5},   {" .5", 0.5},      {"5.", 5},      {"-.25", -0.25}, {"+7", 7},
        {"2e", 2},          {"2e+", 2},        {"2E-1", 0.2},  {"1.5D2", 150},  {"12 34", 12},
        {".", 0},           {"-", 0},          {" - 5", 0},    {"1,000", 1},    {"\t9", 9},
        {"007", 7},         {"1e-400", 0},     {"-0", 0},      {"3.25e1x", 32.5},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(zemlok::NumberValue(c.text), c.value) << c.text;
    // Oversized input must end in infinity, whether the exponent is too large for a 32-bit integer
    // or the digits themselves run to 100000.
    EXPECT_TRUE(std::isinf(zemlok::NumberValue("1e999999999999")));
    EXPECT_EQ(zemlok::NumberValue(std::string(100000, '9')), std::numeric_limits<double>::infinity());
}

// It is the text that must be whole, not the value: 12.5 passes, with spaces around it too.
// Leftovers that NumberValue ignores, as in "12a" or "2e", give no value here, which keeps a bad
// entry distinct from a real 0.
TEST(WholeNumberValue, ReadsOnlyTextsThatAreANumber) {
    const struct {
        const char* text;
        std::optional<double> value;
    } cases[] = {
        {"12", 12},          {" 12.5 ", 12.5},   {"-3e2", -300},      {"+7", 7},
        {".5", 0.5},         {"5.", 5},          {"2E-1", 0.2},       {"1.5D2", 150},
        {"", std::nullopt},  {"   ", std::nullopt}, {"12a", std::nullopt}, {"2e", std::nullopt},
        {"1,000", std::nullopt}, {"12 34", std::nullopt}, {".", std::nullopt}, {"-", std::nullopt},
        {"1:15", std::nullopt},  {"abc", std::nullopt},
    };
    for (const auto& c : cases) {
        const std::optional<double> got = zemlok::WholeNumberValue(c.text);
        // Compared first, so that c.value is known to hold a number whenever got does.
        ASSERT_EQ(got.has_value(), c.value.has_value()) << c.text;
        if (got) {
            EXPECT_DOUBLE_EQ(*got, *c.value) << c.text;
        }
    }
    // The value is the one NumberValue reads.
    EXPECT_EQ(*zemlok::WholeNumberValue("3.25e1"), zemlok::NumberValue("3.25e1"));
}

// Ties go to the even neighbour, so 12.5 gives 12 and 13.5 gives 14. Results are held to the int16
// range: 32767.5 would tie to 32768 and is kept at 32767. Infinities end at the limits and NaN
// gives 0.
TEST(RoundToInt16, RoundsHalfToEvenWithinTheRange) {
    const struct {
        double value;
        std::int16_t rounded;
    } cases[] = {
        {12.5, 12},          {13.5, 14},           {-2.5, -2},    {-3.5, -4},     {12.4, 12},
        {12.6, 13},          {-12.6, -13},         {0.5, 0},      {1.5, 2},       {-0.5, 0},
        {0.49999999999, 0},  {32767.0, 32767},     {32767.5, 32767}, {40000, 32767},
        {-32768.0, -32768},  {-32768.5, -32768},   {-1e300, -32768},
        {std::numeric_limits<double>::infinity(), 32767},
        {-std::numeric_limits<double>::infinity(), -32768},
        {std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const auto& c : cases) EXPECT_EQ(zemlok::RoundToInt16(c.value), c.rounded) << c.value;
}

}  // namespace
