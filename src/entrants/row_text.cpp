// The text of an entrant's row in the main list.
#include "entrants/texts.h"

namespace zemlok {

std::string RowText(const EntrantRecord& record) {
    const std::string first = FieldBytes(record.NameFirst);
    const std::string last = FieldBytes(record.NameLast);
    return Cp437ToUtf8(TrimSpaces(first)) + " " + Cp437ToUtf8(TrimSpaces(last));
}

std::string NameText(const EntrantRecord& record) {
    const std::string row = RowText(record);
    return std::string(TrimSpaces(row));
}

std::string EntrantName(const EntrantRecord& record, std::size_t position) {
    std::string name = NameText(record);
    return name.empty() ? "entrant " + std::to_string(position) : name;
}

}  // namespace zemlok
