// The text of an entrant's row in the main list.
#include "entrants/texts.h"

namespace zemlok {

// With both names blank the row is still the one joining space, and a missing first name leaves it
// in front: " Lee".
std::string RowText(const EntrantRecord& record) {
    const auto trimmed = [](const auto& field) { return SpacesTrimmed({field.data(), field.size()}); };
    std::string row;
    row.reserve(sizeof record.NameFirst + sizeof record.NameLast + 1);
    AppendCp437AsUtf8(row, trimmed(record.NameFirst));
    row += ' ';
    AppendCp437AsUtf8(row, trimmed(record.NameLast));
    return row;
}

std::string NameText(const EntrantRecord& record) {
    // The second trim removes that joining space when a name is missing, so two blank names give
    // an empty text.
    const std::string row = RowText(record);
    return std::string(TrimSpaces(row));
}

std::string EntrantName(const EntrantRecord& record, std::size_t position) {
    std::string name = NameText(record);
    return name.empty() ? "entrant " + std::to_string(position) : name;
}

}  // namespace zemlok
