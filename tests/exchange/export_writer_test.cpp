/*
 * Checks the text that ExportRoster makes of stored records, and the number texts of
 * ExactNumberText that must survive the way back. Entrant builds the records, with a class index
 * into the list handed to ExportRoster beside them. Tests compare the complete text, or skip the
 * header at its CR LF and look at the line of one entrant. The last test sends numbers through the
 * reading the import uses and compares them bit by bit.
 */
#include "exchange/export_writer.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <random>

#include "entrants/lap_reading.h"

namespace {

using zemlok::EntrantRecord;
using zemlok::exchange::ExactNumberText;
using zemlok::exchange::ExportRoster;

// A record's ClassIdx counts into this list from 0. The last name holds a comma, so it has to be
// quoted in a comma-separated export.
const std::vector<std::string> kClasses = {"Stock", "CS", "Stock, Open"};

// Fields not passed stay as ClearedRecord leaves them, which the export writes as empty texts and
// zeros. A cls of -1 means no class: the field is written empty, without a warning.
EntrantRecord Entrant(const std::string& first, const std::string& last, std::int16_t car, std::int16_t cls) {
    EntrantRecord r = zemlok::ClearedRecord();
    zemlok::StoreText(r.NameFirst, first);
    zemlok::StoreText(r.NameLast, last);
    r.IDCar = car;
    r.ClassIdx = cls;
    return r;
}

TEST(ExportRoster, WritesTheHeaderAndOneCrlfLinePerEntrant) {
    EntrantRecord a = Entrant("Ann", "Lee", 12, 1);
    zemlok::StoreText(a.ModCar, "Miata");
    zemlok::StoreText(a.CarColor, "Red");
    a.LapEst = 75.5f;
    a.GroupNo = 2;
    a.SN = {112, 0, -3};
    // 0.1f is not exactly 0.1, but the export writes the shortest digits that read back as the
    // same value, so "0.1" is expected.
    a.Lap = {61.25f, 0.1f, 0};
    const auto out = ExportRoster({a, Entrant("", "O'Neil \"Jr\"", -5, 2)}, kClasses);
    EXPECT_EQ(out.text,
              std::string(zemlok::exchange::ExportHeader) + "\r\n" +
                  "Ann,Lee,12,CS,Miata,Red,75.5,2,112,0,-3,61.25,0.1,0\r\n"
                  ",\"O'Neil \"\"Jr\"\"\",-5,\"Stock, Open\",,,0,0,0,0,0,0,0,0\r\n");
    EXPECT_TRUE(out.warnings.empty());
}

TEST(ExportRoster, TabSeparatedWithAByteOrderMarkOnRequest) {
    const auto out = ExportRoster({Entrant("Ann", "Lee", 1, 0)}, kClasses, {.tabs = true, .byteMark = true});
    // The mark's three bytes come before the header, so a reader must take them off before it
    // compares the first heading.
    EXPECT_EQ(out.text.substr(0, 3), "\xEF\xBB\xBF");
    EXPECT_NE(out.text.find("First Name\tLast Name\tNumber\t"), std::string::npos);
    EXPECT_NE(out.text.find("\r\nAnn\tLee\t1\tStock\t"), std::string::npos);
}

TEST(ExportRoster, KeepsLeadingSpacesCodesAndCharactersExactly) {
    // The leading spaces force quotes, since the import drops spaces around an unquoted field.
    // Fill spaces at the end of a field are not written.
    EntrantRecord r = Entrant("  Al", "M\x81ller", 1, -1);  // code 0x81 is u with diaeresis
    // A character in the last of the 20 places turns the spaces before it into content: the 6
    // characters of the name, 13 spaces and this one are all written.
    r.NameLast[19] = '\x01';                              // code 1 shows as a smiling face
    r.CarColor.fill('\0');                                 // a fresh slot's code 0
    const auto out = ExportRoster({r}, kClasses);
    // Skips the header and its two-byte line end, leaving the entrant's line.
    const std::string line = out.text.substr(out.text.find("\r\n") + 2);
    // The first two commas in a row surround the empty class field, so the text before them ends
    // with the car number.
    EXPECT_EQ(line.substr(0, line.find(",,")), "\"  Al\",M\xC3\xBCller" + std::string(13, ' ') + "\xE2\x98\xBA,1");
    EXPECT_NE(line.find("," + std::string(10, '\0') + ","), std::string::npos);
}

// A text field a spreadsheet would run as a formula is written quoted, behind an apostrophe;
// numbers (a negative car number) and other texts are written as they are.
TEST(ExportRoster, WritesAFieldThatBeginsAFormulaBehindAnApostrophe) {
    const struct {
        const char* name;
        std::string stored;   // a last name as stored
        // "'=1" gets a second apostrophe because the import takes one off; written as it is, it
        // would come back as "=1".
        std::string written;  // the field as exported
    } cases[] = {
        {"equals sign", "=HYPERLINK(\"x\")", "\"'=HYPERLINK(\"\"x\"\")\""},
        {"plus", "+cmd|x", "\"'+cmd|x\""},
        {"minus", "-2+3", "\"'-2+3\""},
        {"at sign", "@SUM(1)", "\"'@SUM(1)\""},
        {"an apostrophe of its own before one", "'=1", "\"''=1\""},
        {"an apostrophe alone stays as it is", "'Neil", "'Neil"},
        {"a sign inside", "Lee-Ray", "Lee-Ray"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto out = ExportRoster({Entrant("Ann", c.stored, -5, 0)}, kClasses);
        const std::string line = out.text.substr(out.text.find("\r\n") + 2);
        // The car number -5 marks where the last name ends, and at the same time shows that a
        // negative number gets neither quotes nor an apostrophe.
        EXPECT_EQ(line.substr(0, line.find(",-5,")), "Ann," + c.written);
    }
    // A class name and a car name are text fields too.
    EntrantRecord r = Entrant("Ann", "Lee", 1, 0);
    zemlok::StoreText(r.ModCar, "@car");
    const auto out = ExportRoster({r}, {"=CS"});
    EXPECT_NE(out.text.find("Ann,Lee,1,\"'=CS\",\"'@car\","), std::string::npos) << out.text;
}

TEST(ExportRoster, WarnsWhatTheTextCannotCarry) {
    // The list below has three classes, so index 7 points past its end. The entrant is still
    // written, and the warning counts entrants from 1.
    EntrantRecord outside = Entrant("", "Far", 1, 7);
    EntrantRecord nan = Entrant("", "Nan", 2, -1);
    nan.Lap[1] = std::nanf("");
    const auto out = ExportRoster({outside, nan}, {"Stock", "CS", "stock"});
    EXPECT_EQ(out.warnings,
              (std::vector<std::string>{"entrant 1 (Far): class index 7 lies outside the class file; written without a class",
                                        "entrant 2 (Nan): Lap 2 holds no number; written empty"}));
    // "stock" at index 2 differs from "Stock" at index 0 only in case. The import matches names
    // without regard to case, so the exported name cannot tell the two apart.
    const auto twice = ExportRoster({Entrant("", "Dup", 3, 2)}, {"Stock", "CS", "stock"});
    ASSERT_EQ(twice.warnings.size(), 1u);
    EXPECT_NE(twice.warnings[0].find("the name of an earlier class"), std::string::npos);
}

TEST(ExactNumberText, IsShortAndReadsBackAsTheSameBits) {
    const struct {
        float value;
        const char* text;
    } cases[] = {{75.5f, "75.5"}, {0.1f, "0.1"}, {0, "0"}, {-0.0f, "-0"}, {-12.25f, "-12.25"},
                 {1e-7f, "1e-07"}, {123456.79f, "123456.79"}, {FLT_MAX, "3.4028235e+38"}};
    for (const auto& c : cases) EXPECT_EQ(ExactNumberText(c.value), c.text) << c.value;
    // Not-a-number and infinity have no text that would read back, so no value is returned.
    EXPECT_FALSE(ExactNumberText(std::nanf("")));
    EXPECT_FALSE(ExactNumberText(INFINITY));

    // Every finite single-precision value reads back exactly, through the import's own reading;
    // a sweep over random bit patterns and the smallest values.
    std::mt19937 random(14);
    for (int k = 0; k < 300000; ++k) {
        // The first 1000 patterns are zero and the smallest values above it, which random patterns
        // would hardly ever hit.
        const std::uint32_t bits = k < 1000 ? static_cast<std::uint32_t>(k) : random();
        const float v = std::bit_cast<float>(bits);
        if (!std::isfinite(v)) continue;
        const std::optional<std::string> text = ExactNumberText(v);
        ASSERT_TRUE(text);
        // Compares bits and not values, because -0 and 0 are equal as numbers and a lost sign
        // would go unnoticed.
        ASSERT_EQ(std::bit_cast<std::uint32_t>(*zemlok::WholeLapEstimateReading(*text)), bits) << *text;
    }
}

}  // namespace
