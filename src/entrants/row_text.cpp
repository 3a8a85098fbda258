// The text of an entrant's row in the main list.
#include "entrants/texts.h"

namespace zemlok {
namespace {

std::string_view TrimSpaces(std::string_view s) {
    std::size_t b = s.find_first_not_of(' ');
    if (b == std::string_view::npos) return {};
    std::size_t e = s.find_last_not_of(' ');
    return s.substr(b, e - b + 1);
}

}  // namespace

std::string RowText(const EntrantRecord& record) {
    const std::string first = FieldBytes(record.NameFirst);
    const std::string last = FieldBytes(record.NameLast);
    return Cp437ToUtf8(TrimSpaces(first)) + " " + Cp437ToUtf8(TrimSpaces(last));
}

std::string NameText(const EntrantRecord& record) {
    const std::string row = RowText(record);
    return std::string(TrimSpaces(row));
}

}  // namespace zemlok
