#pragma once
// The moment a sheet is dated by: SOURCE_DATE_EPOCH when it is set, so that outputs can be
// reproduced byte for byte.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/file_error.h"

namespace sheets {

// A SOURCE_DATE_EPOCH that is no whole number of seconds of a four-digit year: the sheet cannot
// be dated. "SOURCE_DATE_EPOCH is not a number of seconds: VALUE".
class SheetDateError : public platform::RunTimeError {
public:
    explicit SheetDateError(const std::string& message) : RunTimeError(message, "") {}
};

// Seconds since 1970 from SOURCE_DATE_EPOCH; nothing when it is not set (or empty). Throws
// SheetDateError when it is set to anything but a whole number of seconds.
std::optional<std::int64_t> ReproducibleEpoch();

// "18 May 2024" for the day of the moment in UTC.
std::string DateTextOf(std::int64_t epochSeconds);

// "2024-05-18T09:30:00" in UTC, the form a PDF's creation date is given in.
std::string IsoDateTimeOf(std::int64_t epochSeconds);

}  // namespace sheets
