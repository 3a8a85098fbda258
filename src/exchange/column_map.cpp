/*
 * Matches the header line of an imported table to entrant columns. Each header is reduced to a
 * plain key and looked up in a fixed alias list; the first field found for a column keeps it.
 * Rival name columns are then settled, and only after that are the unused headers collected, so a
 * column dropped in favour of another is reported as ignored too.
 */
#include "exchange/column_map.h"

#include <algorithm>

namespace zemlok::exchange {
namespace {

struct Alias {
    std::string_view normalized;
    Column column;
};

// Keys are compared whole with a normalized header, so each must be written as NormalizedHeader
// would return it: lower case, no spaces, "number" for "#". One with a capital or a space would
// never match.
constexpr Alias kAliases[] = {
    {"firstname", Column::FirstName},   {"first", Column::FirstName},
    {"givenname", Column::FirstName},   {"lastname", Column::LastName},
    {"last", Column::LastName},         {"surname", Column::LastName},
    {"familyname", Column::LastName},   {"name", Column::WholeName},
    {"driver", Column::WholeName},      {"number", Column::CarNumber},
    {"carnumber", Column::CarNumber},   {"no", Column::CarNumber},
    {"class", Column::Class},           {"modifier", Column::Modifier},
    {"classmodifier", Column::Modifier}, {"vehicle", Column::CarModel},
    {"car", Column::CarModel},          {"carmodel", Column::CarModel},
    {"model", Column::CarModel},        {"color", Column::CarColor},
    {"colour", Column::CarColor},       {"carcolor", Column::CarColor},
    {"carcolour", Column::CarColor},    {"estlap", Column::EstLap},
    {"estimatedlap", Column::EstLap},   {"lapestimate", Column::EstLap},
    {"group", Column::Group},           {"rungroup", Column::Group},
    {"heat", Column::Group},            {"shared1", Column::Shared1},
    {"shared2", Column::Shared2},       {"shared3", Column::Shared3},
    {"lap1", Column::Lap1},             {"lap2", Column::Lap2},
    {"lap3", Column::Lap3},             {"checkin", Column::CheckedIn},
    {"checkedin", Column::CheckedIn},
};

// Indexed by the value of Column, so the order must follow the enum; a title left out would shift
// those after it and leave the last one empty.
constexpr std::string_view kTitles[ColumnCount] = {
    "First Name", "Last Name", "Name",     "Number",   "Class",    "Modifier",
    "Vehicle",    "Color",     "Est Lap",  "Group",    "Shared 1", "Shared 2",
    "Shared 3",   "Lap 1",     "Lap 2",    "Lap 3",    "Checkin",
};

bool IsAsciiAlnum(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

}  // namespace

std::string NormalizedHeader(std::string_view header) {
    std::string out;
    for (char c : header) {
        if (c == '#') out += "number";
        else if (IsAsciiAlnum(c)) out += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
        else if (static_cast<unsigned char>(c) >= 0x80) out += c;  // letters of other alphabets
    }
    return out;
}

std::optional<Column> ColumnForHeader(std::string_view header) {
    const std::string key = NormalizedHeader(header);
    for (const Alias& alias : kAliases)
        if (alias.normalized == key) return alias.column;
    return std::nullopt;
}

std::string_view ColumnTitle(Column column) { return kTitles[static_cast<std::size_t>(column)]; }

ColumnMap MapColumns(const std::vector<std::string>& header) {
    ColumnMap map;
    for (std::size_t i = 0; i < header.size(); ++i) {
        const std::optional<Column> column = ColumnForHeader(header[i]);
        if (column && !map.has(*column)) map.field[static_cast<std::size_t>(*column)] = i;
    }
    // One source for the names: separate columns win over a whole name.
    auto drop = [&](Column c) { map.field[static_cast<std::size_t>(c)].reset(); };
    // First Name, Last Name and Name together keep the first two; First Name and Name without Last
    // Name keep only Name. A First Name alone stays.
    if (map.has(Column::LastName)) drop(Column::WholeName);
    else if (map.has(Column::WholeName)) drop(Column::FirstName);

    for (std::size_t i = 0; i < header.size(); ++i) {
        // A column without a field holds an empty optional, which equals no position.
        const bool taken = std::find(map.field.begin(), map.field.end(), i) != map.field.end();
        // An empty header is named by its position counted from 1: index 3 gives "(column 4, no
        // header)".
        if (!taken) map.ignored.push_back(header[i].empty() ? "(column " + std::to_string(i + 1) + ", no header)" : header[i]);
    }
    return map;
}

}  // namespace zemlok::exchange
