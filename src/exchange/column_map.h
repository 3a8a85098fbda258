#pragma once
// Which field of a row feeds which part of an entrant, found from the header line by name.
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zemlok::exchange {

enum class Column {
    FirstName, LastName, WholeName, CarNumber, Class, Modifier, CarModel, CarColor, EstLap,
    Group, Shared1, Shared2, Shared3, Lap1, Lap2, Lap3,
    CheckedIn,  // who is here: a timing tool's Yes or No; no field of the record
};
inline constexpr std::size_t ColumnCount = 17;

// A header as it is compared: lower case, without spaces and punctuation, "#" read as "number":
// "Car #" -> "carnumber", "Est. Lap" -> "estlap".
std::string NormalizedHeader(std::string_view header);

// The column a header names, by its usual names: "First Name", "Given Name", "Surname", "Driver",
// "Car #", "Vehicle", "Colour", "Est Lap", "Run Group", "Shared 1", "Lap 3", "Checked In", ...
std::optional<Column> ColumnForHeader(std::string_view header);

// The column's name in messages and in the export's header: "First Name", "Number", "Vehicle".
std::string_view ColumnTitle(Column column);

struct ColumnMap {
    std::array<std::optional<std::size_t>, ColumnCount> field{};  // field position of each column
    std::vector<std::string> ignored;  // headers of the fields nothing takes, in header order

    std::optional<std::size_t> at(Column c) const { return field[static_cast<std::size_t>(c)]; }
    bool has(Column c) const { return at(c).has_value(); }
};

// The first field of each column counts; a later one of the same column is ignored. With a
// last-name column a whole-name column is ignored; a whole name without a last-name column takes
// the first name too.
ColumnMap MapColumns(const std::vector<std::string>& header);

}  // namespace zemlok::exchange
