#pragma once
// The roster as CSV or tab-separated text (RFC 4180, UTF-8, CRLF) for timing and scoring
// software, written so that importing it again gives back the same records byte for byte.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "entrants/entrant_record.h"

namespace zemlok::exchange {

inline constexpr const char* ExportHeader =
    "First Name,Last Name,Number,Class,Vehicle,Color,Est Lap,Group,Shared 1,Shared 2,Shared 3,"
    "Lap 1,Lap 2,Lap 3";

struct ExportOptions {
    bool tabs = false;      // tab-separated instead of comma-separated
    bool byteMark = false;  // begin with a UTF-8 byte order mark, for spreadsheets that need one
};

struct ExportResult {
    std::string text;
    std::vector<std::string> warnings;  // what the text cannot carry exactly
};

// classItems: the class file's items, UTF-8, in file order.
ExportResult ExportRoster(const std::vector<EntrantRecord>& entrants,
                          const std::vector<std::string>& classItems, const ExportOptions& options = {});

// The shortest decimal text of a single-precision value that the import reads back as exactly
// that value, sign of zero included; nothing for NaN and infinities, which no number text gives.
std::optional<std::string> ExactNumberText(float value);

// One field of a row: quoted when it holds the delimiter, a quote or a line break, or when spaces
// at either end would otherwise be taken for padding and dropped.
std::string CsvField(std::string_view text, char delimiter);
// A text field: one that a spreadsheet would run as a formula is written quoted, behind an
// apostrophe (formula_guard.h).
std::string CsvTextField(std::string_view text, char delimiter);

// A stored text field as exported: the fill spaces at its end dropped, each code as its UTF-8
// character, and code 0 (what a fresh roster slot holds) kept as U+0000 so that it reads back.
std::string ExportedText(std::string_view stored);

}  // namespace zemlok::exchange
