#pragma once
// How an entrant's fields read on paper: the stored texts as UTF-8 without their fill spaces, the
// numbers without the sign place the screen keeps, the class by its item in the class file.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "entrants/entrant_record.h"
#include "entrants/texts.h"

namespace sheets {

// A text from outside (a class item, a title) made safe for a page: control characters, which
// would break a text page or its form feeds, become spaces; then trimmed.
std::string PrintableText(std::string_view utf8);

// A stored text field as printed: UTF-8, fill spaces trimmed.
template <std::size_t N>
std::string FieldText(const std::array<char, N>& field) {
    return zemlok::TrimSpaces(zemlok::Cp437ToUtf8(zemlok::FieldBytes(field)));
}

// "Ann Lee"; "Lee" without a first name.
std::string DriverName(const zemlok::EntrantRecord& entrant);
// "Lee, Ann", for lists in name order; "Lee" or "Ann" when one of the two is empty.
std::string NameLastFirst(const zemlok::EntrantRecord& entrant);

// A whole number as printed: 12, -3.
std::string NumberPrint(std::int16_t value);

// An estimated lap as printed: minutes and seconds, empty for 0, which no one gave.
std::string LapEstimatePrint(float seconds);

// The group number, or "-" for an entrant in no group.
std::string GroupPrint(std::int16_t group);

// The class item k as printed; empty for an index outside the items.
std::string ClassPrint(const std::vector<std::string>& classItems, int classIdx);

}  // namespace sheets
