/*
 * Supplies the day in a sheet's header and the timestamp in a PDF's metadata. Both take their
 * moment from ReproducibleEpoch, which reads the environment anew on each call; only the header
 * date falls back to the clock here.
 */
#include "sheets/sheet_date.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <stdexcept>
#include <string_view>

#include "sheets/sheets.h"

namespace sheets {
namespace {

constexpr std::array<const char*, 12> kMonths = {"January",   "February", "March",    "April",
                                                 "May",       "June",     "July",     "August",
                                                 "September", "October",  "November", "December"};

std::string DayText(const std::tm& day) {
    // tm_year counts from 1900, so 124 prints as 2024; the remainder keeps a month above 11 inside
    // the table.
    return std::to_string(day.tm_mday) + " " + kMonths[static_cast<std::size_t>(day.tm_mon) % 12] +
           " " + std::to_string(day.tm_year + 1900);
}

std::tm UtcOf(std::int64_t epochSeconds) {
    const auto t = static_cast<std::time_t>(epochSeconds);
    std::tm out{};
    // gmtime_r gives null when the year does not fit its field.
    if (!::gmtime_r(&t, &out)) throw SheetDateError("SOURCE_DATE_EPOCH is out of range");
    return out;
}

}  // namespace

std::optional<std::int64_t> ReproducibleEpoch() {
    const char* value = std::getenv("SOURCE_DATE_EPOCH");
    if (!value || !*value) return std::nullopt;
    const std::string_view text(value);
    std::int64_t seconds = 0;
    const auto [end, err] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    // from_chars stops at the first character it cannot use, so "12x" parses as 12 and only the
    // end check refuses it. It accepts a minus sign, hence the test for negatives.
    if (err != std::errc() || end != text.data() + text.size() || seconds < 0 ||
        seconds > 253402300799) {  // 9999-12-31T23:59:59, the last moment with a four-digit year
        throw SheetDateError("SOURCE_DATE_EPOCH is not a number of seconds: " + std::string(text));
    }
    return seconds;
}

std::string DateTextOf(std::int64_t epochSeconds) { return DayText(UtcOf(epochSeconds)); }

std::string IsoDateTimeOf(std::int64_t epochSeconds) {
    // For example, 86399 gives "1970-01-01T23:59:59".
    const std::tm t = UtcOf(epochSeconds);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d", t.tm_year + 1900, t.tm_mon + 1,
                  t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec);
    return buf;
}

std::string SheetDateText() {
    if (const auto epoch = ReproducibleEpoch()) return DateTextOf(*epoch);
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&now, &local);
    // Today is the local day, whereas a set epoch is read in UTC so that the time zone cannot
    // change the output.
    return DayText(local);
}

}  // namespace sheets
