#pragma once
// One row of an imported file fitted to an entrant record as the entrant dialog fits what is
// typed: texts cut to their fields in the PC character set, numbers rounded and kept in range.
// Whatever the fitting changes is told as a finding; what cannot be fitted is an error.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "entrants/entrant_record.h"
#include "exchange/column_map.h"
#include "exchange/csv_reader.h"

namespace zemlok::exchange {

struct Finding {
    int line = 0;  // 0: the file as a whole
    std::string text;
};

struct FittedEntrant {
    int line = 0;
    EntrantRecord record;        // every field but ClassIdx, which comes from the class file
    std::string className;       // the modifier and the class as the row names them; "" for none
    std::optional<bool> checkedIn;  // what a Checkin column says (CheckinValue); nothing without one
    std::vector<Finding> findings;  // cut texts, replaced characters, clamped numbers
    std::vector<Finding> errors;    // no last name, a number that does not read
};

FittedEntrant FitRow(const CsvRow& row, const ColumnMap& columns);

// A Checkin field as timing tools and spreadsheets write it, in any case: Yes, Y, True, 1 or X is
// checked in; No, N, False, 0 or nothing (a box left empty) is not; nothing for any other text.
std::optional<bool> CheckinValue(std::string_view field);

// A whole name split into first and last name: "Last, First", or at the last space ("Mary Ann
// Smith" -> "Mary Ann", "Smith"); one word is the last name.
struct SplitName {
    std::string first, last;
};
SplitName SplitWholeName(std::string_view whole);

}  // namespace zemlok::exchange
