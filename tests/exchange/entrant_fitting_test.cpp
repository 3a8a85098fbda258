/*
 * Checks how one row of texts becomes an entrant record. FitRow gets a row and the column map made
 * from a header, and returns the record, the class name, the findings and the errors. A finding
 * tells of a change made while storing a value; an error refuses the line. Most tests go through
 * Fit, which fills a short row up to the width of kHeader, while those for cut fields and whole
 * names build their own row. The messages are compared in full, so a change of wording shows up
 * here.
 */
#include "exchange/entrant_fitting.h"

#include <gtest/gtest.h>

#include <cfloat>

#include "exchange/column_map.h"
#include "exchange/csv_reader.h"

namespace {

using zemlok::FieldBytes;
using zemlok::exchange::FitRow;
using zemlok::exchange::MapColumns;

// The cases below give fields by position, so this order decides what each one means: 2 is Number,
// 3 Class, 4 Modifier, 5 Vehicle, 6 Color, 7 Est Lap, 8 Group, 9 to 11 the shared numbers and 12
// to 14 the laps. Inserting a column shifts them all.
const std::vector<std::string> kHeader = {"First Name", "Last Name", "Number", "Class", "Modifier",
                                          "Vehicle",    "Color",     "Est Lap", "Group", "Shared 1",
                                          "Shared 2",   "Shared 3",  "Lap 1",  "Lap 2", "Lap 3"};

zemlok::exchange::FittedEntrant Fit(std::vector<std::string> fields, int line = 7) {
    // Missing fields at the end become empty texts, so a case lists fields only as far as the one
    // it is about.
    fields.resize(kHeader.size());
    return FitRow({line, fields}, MapColumns(kHeader));
}

TEST(FitRow, StoresEveryFieldAsTheDialogWould) {
    // "1:15.5" is one minute and 15.5 seconds, stored as 75.5, and "1e1" is 10. The empty second
    // shared number is stored as 0.
    const auto e = Fit({"Ann", "Lee", "12", "CS", "NOV", "Mazda Miata", "Red", "1:15.5", "2", "112", "",
                        "-3", "75.25", "1e1", "-0.5"});
    EXPECT_TRUE(e.errors.empty());
    EXPECT_TRUE(e.findings.empty());
    // Names are stored at a fixed width and filled with spaces: 15 characters for the first name
    // and the vehicle, 20 for the last name, 10 for the color.
    EXPECT_EQ(FieldBytes(e.record.NameFirst), "Ann            ");
    EXPECT_EQ(FieldBytes(e.record.NameLast), "Lee                 ");
    EXPECT_EQ(FieldBytes(e.record.ModCar), "Mazda Miata    ");
    EXPECT_EQ(FieldBytes(e.record.CarColor), "Red       ");
    EXPECT_EQ(e.record.IDCar, 12);
    EXPECT_EQ(e.record.GroupNo, 2);
    EXPECT_EQ(e.record.SN, (std::array<std::int16_t, 3>{112, 0, -3}));
    EXPECT_EQ(e.record.LapEst, 75.5f);
    EXPECT_EQ(e.record.Lap, (std::array<float, 3>{75.25f, 10.0f, -0.5f}));
    // The modifier goes in front of the class, without a space, to form the name later looked up
    // in the class file.
    EXPECT_EQ(e.className, "NOVCS");
    EXPECT_EQ(e.line, 7);
}

TEST(FitRow, TellsEveryChangeWithItsLine) {
    // Numbers are rounded before the range is checked, a half going to the even neighbour. 32767.5
    // becomes 32768, which does not fit and is clamped with a finding; -32768.5 becomes -32768,
    // which fits and tells nothing.
    const struct {
        const char* name;
        std::vector<std::string> fields;
        std::string finding;
    } cases[] = {
        {"cut first name", {"Bartholomew-Jonas", "Lee"}, "First Name \"Bartholomew-Jonas\" cut to 15 characters: \"Bartholomew-Jon\""},
        {"cut colour", {"", "Lee", "", "", "", "", "Metallic Blue"}, "Color \"Metallic Blue\" cut to 10 characters: \"Metallic B\""},
        {"no code page 437 form", {"", "\xC5\xA0koda"}, "Last Name \"\xC5\xA0koda\": 1 character without a code page 437 form stored as \"?\""},
        {"control characters", {"", "Lee", "", "", "", "Mazda\nMiata\t"}, "Vehicle: 2 control characters (line breaks, tabs) stored as spaces"},
        {"car number clamped", {"", "Lee", "40000"}, "Number 40000 clamped to 32767"},
        {"shared number clamped", {"", "Lee", "", "", "", "", "", "", "", "-1e9"}, "Shared 1 -1e9 clamped to -32768"},
        {"half past the top clamped", {"", "Lee", "", "", "", "", "", "", "32767.5"}, "Group 32767.5 clamped to 32767"},
        {"lap clamped", {"", "Lee", "", "", "", "", "", "1e40"}, "Est Lap 1e40 clamped to 3.402823E+38"},
    };
    for (const auto& c : cases) {
        const auto e = Fit(c.fields);
        EXPECT_TRUE(e.errors.empty()) << c.name;
        // Exactly one finding: a change must be told, and told once. The ASSERT also guards the
        // index below.
        ASSERT_EQ(e.findings.size(), 1u) << c.name;
        EXPECT_EQ(e.findings[0].line, 7) << c.name;
        EXPECT_EQ(e.findings[0].text, c.finding) << c.name;
    }
    // Cutting only fill spaces, keeping the edge of the range and a "?" typed as such tell nothing.
    EXPECT_TRUE(Fit({"Ann" + std::string(20, ' '), "Lee?", "-32768.5", "", "", "", "", "", "32767"}).findings.empty());
    // 1e40 is beyond single precision, so the largest finite value is stored and not infinity. The
    // message above shows the same value with seven digits.
    EXPECT_EQ(Fit({"", "Lee", "", "", "", "", "", "1e40"}).record.LapEst, FLT_MAX);
}

// A blank last name ends the roster when a data file is read, so a record stored with one would
// hide itself and the entrants behind it. What counts is the stored part: 21 spaces and "Lee"
// leave 20 spaces after cutting, and the line is refused.
TEST(FitRow, RefusesALineWithoutALastNameOrWithANumberThatDoesNotRead) {
    const struct {
        const char* name;
        // The texts with code 0 are built with an explicit length, because a plain literal would
        // end at its first zero. In the number cases the whole field must read: "12a" is not taken
        // as 12, nor "1,5" as 1 or 1.5.
        std::vector<std::string> fields;
        std::string error;
    } cases[] = {
        {"no last name", {"Ann", ""}, "no last name"},
        {"spaces only", {"Ann", "   "}, "no last name"},
        {"spaces where the field is cut", {"Ann", std::string(21, ' ') + "Lee"}, "the last name's first 20 characters are spaces"},
        // Code 0 shows as a space on every screen and sheet: such a name is just as empty.
        {"code 0 only", {"Ann", std::string(1, '\0')}, "no last name"},
        {"code 0 and spaces", {"Ann", std::string(" \0 \0", 4)}, "no last name"},
        {"code 0 where the field is cut", {"Ann", std::string(20, '\0') + "Lee"}, "the last name's first 20 characters are spaces"},
        {"car number", {"", "Lee", "12a"}, "Number \"12a\" does not read as a number"},
        {"group", {"", "Lee", "", "", "", "", "", "", "two"}, "Group \"two\" does not read as a number"},
        {"estimate", {"", "Lee", "", "", "", "", "", "1:2x"}, "Est Lap \"1:2x\" does not read as seconds or as minutes:seconds"},
        {"lap", {"", "Lee", "", "", "", "", "", "", "", "", "", "", "", "1,5"}, "Lap 2 \"1,5\" does not read as seconds or as minutes:seconds"},
    };
    for (const auto& c : cases) {
        const auto e = Fit(c.fields);
        ASSERT_EQ(e.errors.size(), 1u) << c.name;
        EXPECT_EQ(e.errors[0].line, 7) << c.name;
        EXPECT_EQ(e.errors[0].text, c.error) << c.name;
    }
}

// A field longer than the reading keeps (the reader marks it cut): a text is told as cut, by
// its start only, even when what was kept ends in spaces; a number cannot be read whole and
// refuses the line. A message never quotes more than a few dozen characters of a field.
TEST(FitRow, AFieldCutByTheReadingIsToldAsCutAndQuotedByItsStart) {
    const std::string longCar = "Mazda " + std::string(5000, 'X');
    // Without the cut mark this would be a text with only fill spaces beyond the tenth character,
    // which tells nothing. The mark says that something unknown followed, so a finding is due.
    const std::string keptSpaces = "Red" + std::string(4093, ' ');  // what is kept of "Red   ...Blue"
    const std::string digits(4096, '1');
    const struct {
        const char* name;
        std::vector<std::string> fields;
        // Position of the field in the row, as in kHeader: 5 is Vehicle, 6 Color, 2 Number.
        std::size_t cut;  // the field the reading cut
        bool error;       // else a finding
        // A quoted field shows its first 60 characters and then three dots: "Mazda " and 54 X, or
        // "Red" and 57 spaces. The stored part after the colon is given in full, since it is no
        // longer than the record's field.
        std::string text;
    } cases[] = {
        {"a long vehicle", {"", "Lee", "", "", "", longCar}, 5, false,
         "Vehicle \"Mazda " + std::string(54, 'X') + "...\" cut to 15 characters: \"Mazda XXXXXXXXX\""},
        {"kept part all spaces past the field", {"", "Lee", "", "", "", "", keptSpaces}, 6, false,
         "Color \"Red" + std::string(57, ' ') + "...\" cut to 10 characters: \"Red       \""},
        {"a number too long to read", {"", "Lee", digits}, 2, true,
         "Number \"" + std::string(60, '1') + "...\" is too long for a number"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> fields = c.fields;
        fields.resize(kHeader.size());
        // Builds the row directly because Fit has no way to pass the list of cut fields.
        const zemlok::exchange::CsvRow row{7, fields, {c.cut}};
        const auto e = FitRow(row, MapColumns(kHeader));
        const auto& told = c.error ? e.errors : e.findings;
        ASSERT_EQ(told.size(), 1u);
        EXPECT_EQ(told[0].text, c.text);
        EXPECT_TRUE((c.error ? e.findings : e.errors).empty());
    }
}

// A text field the export wrote behind an apostrophe, so that a spreadsheet would not run it as
// a formula, comes back without it; any other apostrophe stays.
TEST(FitRow, TakesOffTheApostropheTheExportPutBeforeAFormula) {
    // One apostrophe comes off when nothing but apostrophes stands between it and a formula sign,
    // so three before "=SUM(1)" become two. Modifier and class are each freed of theirs before
    // they are joined: "@N" and "-CS" give "@N-CS". "'Red" has no sign behind the apostrophe and
    // keeps it.
    const auto e = Fit({"'=HYPERLINK(1)", "'+cmd|x", "", "'-CS", "'@N", "'''=SUM(1)", "'Red"});
    EXPECT_TRUE(e.errors.empty());
    EXPECT_EQ(FieldBytes(e.record.NameFirst), "=HYPERLINK(1)  ");
    EXPECT_EQ(FieldBytes(e.record.NameLast), "+cmd|x              ");
    EXPECT_EQ(e.className, "@N-CS");
    EXPECT_EQ(FieldBytes(e.record.ModCar), "''=SUM(1)      ");
    EXPECT_EQ(FieldBytes(e.record.CarColor), "'Red      ");
}

// A half goes to the even number: 12.5 is stored as 12 and 13.5 as 14. Plain rounding up would
// store 13 for the first.
TEST(FitRow, StoresTheCarNumberRoundedAsTheDialogDoes) {
    EXPECT_EQ(Fit({"", "Lee", "12.4"}).record.IDCar, 12);
    EXPECT_EQ(Fit({"", "Lee", "12.5"}).record.IDCar, 12);
    EXPECT_EQ(Fit({"", "Lee", "13.5"}).record.IDCar, 14);
}

TEST(FitRow, ReadsAWholeNameWhenThereIsNoLastNameColumn) {
    // "Driver" is taken as a column of whole names because no heading names a last name; the name
    // is then split into the two stored fields.
    const auto map = MapColumns({"Driver", "Car #"});
    const auto e = FitRow({3, {"Mary Ann Smith", "5"}}, map);
    EXPECT_EQ(FieldBytes(e.record.NameFirst), "Mary Ann       ");
    EXPECT_EQ(FieldBytes(e.record.NameLast), "Smith               ");
    EXPECT_EQ(e.record.IDCar, 5);
    EXPECT_EQ(e.record.ClassIdx, 0);  // the job sets it from the class file
}

// A comma decides before any space does: "van der Berg, Jo" keeps the spaces of the last name,
// where a split at the last space would give "van der Berg," and "Jo". A single word becomes the
// last name, the one a line cannot do without.
TEST(SplitWholeName, SplitsAtTheLastSpaceOrAtTheComma) {
    const struct {
        const char* whole;
        const char* first;
        const char* last;
    } cases[] = {
        {"Ann Lee", "Ann", "Lee"},          {"Mary Ann Smith", "Mary Ann", "Smith"},
        {"Lee", "", "Lee"},                 {"  Ann   Lee  ", "Ann", "Lee"},
        {"Lee, Ann", "Ann", "Lee"},         {"van der Berg, Jo", "Jo", "van der Berg"},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        const auto split = zemlok::exchange::SplitWholeName(c.whole);
        EXPECT_EQ(split.first, c.first) << c.whole;
        EXPECT_EQ(split.last, c.last) << c.whole;
    }
}

}  // namespace
