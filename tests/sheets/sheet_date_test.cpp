#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <stdexcept>

#include "sheets/sheet_date.h"
#include "sheets/sheet_fixtures.h"
#include "sheets/sheets.h"

namespace {

// Each test sets SOURCE_DATE_EPOCH as it needs; the value from outside comes back afterwards.
class EpochVariable : public ::testing::Test {
protected:
    sheetfix::SourceDateEpoch outside_{nullptr};
};

TEST_F(EpochVariable, TheDateOfTheEpochInUtc) {
    const struct {
        const char* value;
        const char* date;
    } cases[] = {
        {"0", "1 January 1970"},
        {"1716000000", "18 May 2024"},
        {"951782400", "29 February 2000"},
        {"1735689599", "31 December 2024"},  // the last second of the year
        {"1735689600", "1 January 2025"},
    };
    for (const auto& c : cases) {
        ::setenv("SOURCE_DATE_EPOCH", c.value, 1);
        EXPECT_EQ(sheets::SheetDateText(), c.date) << c.value;
    }
    EXPECT_EQ(sheets::IsoDateTimeOf(1716000000), "2024-05-18T02:40:00");
}

TEST_F(EpochVariable, AnythingButWholeSecondsIsRefused) {
    for (const char* bad :
         {"abc", "12x", "-5", "1.5", " 12", "12 ", "99999999999999999999", "253402300800"}) {
        ::setenv("SOURCE_DATE_EPOCH", bad, 1);
        EXPECT_THROW(sheets::SheetDateText(), sheets::SheetDateError) << bad;
    }
}

// Today as the C library writes it (the tests run in the C locale, with English month names).
std::string Today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&now, &local);
    char buf[64];
    std::strftime(buf, sizeof buf, "%e %B %Y", &local);
    return buf[0] == ' ' ? buf + 1 : buf;
}

TEST_F(EpochVariable, UnsetOrEmptyMeansToday) {
    for (const char* value : {static_cast<const char*>(nullptr), ""}) {
        if (value)
            ::setenv("SOURCE_DATE_EPOCH", value, 1);
        else
            ::unsetenv("SOURCE_DATE_EPOCH");
        EXPECT_EQ(sheets::ReproducibleEpoch(), std::nullopt);
        const std::string before = Today();
        const std::string date = sheets::SheetDateText();
        // The day may turn between the readings.
        EXPECT_TRUE(date == before || date == Today()) << date;
    }
}

}  // namespace
