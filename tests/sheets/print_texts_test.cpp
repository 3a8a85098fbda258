/*
 * Checks the small functions that turn stored entrant fields and outside texts into what a sheet
 * prints. Entrants are built with Make, so names pass through the record's stored form first, and
 * the expected strings are UTF-8. The tests share no state.
 */
#include <gtest/gtest.h>

#include "sheets/print_texts.h"
#include "sheets/sheet_fixtures.h"

namespace {

using sheetfix::Make;

// The stored bytes are in the PC character set: \x81 comes out as the UTF-8 pair C3 BC. The comma
// stands only between two names that are both there, and the record cuts the 17-character first
// name to 15.
TEST(PrintTexts, NamesLoseTheirFillAndKeepTheirAccents) {
    const struct {
        std::string first, last, driver, listed;
    } cases[] = {
        {"Ann", "Lee", "Ann Lee", "Lee, Ann"},
        {"", "Lee", "Lee", "Lee"},
        {"Ann", "", "Ann", "Ann"},
        {"  Ann", "Lee  ", "Ann Lee", "Lee, Ann"},
        {"", "", "", ""},
        {"Mary Ann", "van der Berg", "Mary Ann van der Berg", "van der Berg, Mary Ann"},
        {"J\x81rgen", "M\x81ller", "J\xC3\xBCrgen M\xC3\xBCller", "M\xC3\xBCller, J\xC3\xBCrgen"},
        {"Bartholomew-Jonas", "Lee", "Bartholomew-Jon Lee", "Lee, Bartholomew-Jon"},  // as stored
    };
    for (const auto& c : cases) {
        const auto e = Make({c.first, c.last});
        EXPECT_EQ(sheets::DriverName(e), c.driver) << c.driver;
        EXPECT_EQ(sheets::NameLastFirst(e), c.listed) << c.listed;
    }
}

TEST(PrintTexts, AFieldNeverWrittenPrintsEmpty) {
    zemlok::EntrantRecord zeroed{};  // a created roster slot: code 0 everywhere
    EXPECT_EQ(sheets::DriverName(zeroed), "");
    EXPECT_EQ(sheets::NameLastFirst(zeroed), "");
    EXPECT_EQ(sheets::FieldText(zeroed.ModCar), "");
}

TEST(PrintTexts, NumbersWithoutTheSignPlace) {
    EXPECT_EQ(sheets::NumberPrint(12), "12");
    EXPECT_EQ(sheets::NumberPrint(0), "0");
    EXPECT_EQ(sheets::NumberPrint(-3), "-3");
    EXPECT_EQ(sheets::NumberPrint(-32768), "-32768");
    EXPECT_EQ(sheets::GroupPrint(0), "-");
    EXPECT_EQ(sheets::GroupPrint(4), "4");
}

// An index counts only inside the list: with four items, 4, -1 and 32767 print empty instead of
// failing.
TEST(PrintTexts, ClassByItemAndNothingOutside) {
    const std::vector<std::string> items = {"CS", "  Street Touring ", "", "Pro\tAm"};
    EXPECT_EQ(sheets::ClassPrint(items, 0), "CS");
    EXPECT_EQ(sheets::ClassPrint(items, 1), "Street Touring");
    EXPECT_EQ(sheets::ClassPrint(items, 2), "");
    EXPECT_EQ(sheets::ClassPrint(items, 3), "Pro Am");  // a tab would upset the text columns
    EXPECT_EQ(sheets::ClassPrint(items, 4), "");
    EXPECT_EQ(sheets::ClassPrint(items, -1), "");
    EXPECT_EQ(sheets::ClassPrint(items, 32767), "");
}

TEST(PrintTexts, OutsideTextsLoseControlCharacters) {
    EXPECT_EQ(sheets::PrintableText("Spring\fSprint\n"), "Spring Sprint");
    // The two bytes of é lie above 0x7F and must survive while 0x7F itself goes.
    EXPECT_EQ(sheets::PrintableText("  Caf\xC3\xA9 \x7F"), "Caf\xC3\xA9");
}

}  // namespace
