#pragma once
// The text rules every screen uses: the list row, the number texts, the lap-time text, and how a
// typed number is read.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "entrants/entrant_record.h"

namespace zemlok {

// Stored PC-character-set bytes to UTF-8 for the screen (code 0 shows as a space).
std::string Cp437ToUtf8(std::string_view bytes);
// The same, appended to `out`.
void AppendCp437AsUtf8(std::string& out, std::string_view bytes);
// Typed UTF-8 to stored bytes; a character without a code becomes '?'.
std::string Utf8ToCp437(std::string_view utf8);

// The text without its leading and trailing spaces (code 32 only).
std::string TrimSpaces(std::string_view text);
// The same, as a view into the text's own characters (valid as long as they are).
std::string_view SpacesTrimmed(std::string_view text);
// The text without its trailing spaces (code 32 only), leading ones kept: a stored field without
// the fill that StoreText adds back.
std::string_view TrailingSpacesTrimmed(std::string_view text);

// "First Last" from the stored fields, each trimmed of spaces, as UTF-8.
std::string RowText(const EntrantRecord& record);
// The row text without spaces around it, as messages name an entrant: "Ann Lee", "Lee"; empty
// when both names are.
std::string NameText(const EntrantRecord& record);
// As messages name an entrant: NameText, or "entrant 3" (the position from 1) without a name.
std::string EntrantName(const EntrantRecord& record, std::size_t position);

// A space or "-", then the digits: 5 -> " 5", -12 -> "-12".
std::string NumberText(std::int16_t value);
// Seven significant digits, no trailing zeros, no zero before the point: 75.5 -> " 75.5",
// 0.5 -> " .5", 12345678 -> " 1.234568E+07".
std::string NumberText(float value);

// Minutes and seconds: 75.5 -> "01:15.500".
std::string LapTimeText(float seconds);

// The number at the start of a text (after spaces); 0 when it does not begin with one.
double NumberValue(std::string_view text);
// The number value of a text that holds a number and nothing else but spaces around it; nothing
// for any other text, an empty one included: "12.5 " -> 12.5, "12a" and "" -> nothing.
std::optional<double> WholeNumberValue(std::string_view text);
// To the nearest whole number, a half to the even neighbour, kept within -32768..32767.
std::int16_t RoundToInt16(double value);

}  // namespace zemlok
