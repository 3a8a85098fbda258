/*
 * Checks how spreadsheet-style headers are matched to columns, first one header at a time and then
 * as a whole row. The row tests build on the single matches and add what happens when headers
 * compete: which position wins, and which headers are reported as ignored.
 */
#include "exchange/column_map.h"

#include <gtest/gtest.h>

namespace {

using zemlok::exchange::Column;
using zemlok::exchange::ColumnForHeader;
using zemlok::exchange::MapColumns;

// The sign # carries meaning and can't be dropped like other punctuation: "Car #" is the number,
// "Car" the model. A header has to match as a whole, so "Checked" and "Lap 4" find nothing
// although "Checked In" and "Lap 3" do.
TEST(ColumnForHeader, KnowsTheUsualNamesWhateverTheCaseSpacesAndPunctuation) {
    const struct {
        const char* header;
        std::optional<Column> column;
    } cases[] = {
        {"First Name", Column::FirstName}, {"first", Column::FirstName}, {"Given Name", Column::FirstName},
        {"FIRSTNAME", Column::FirstName},  {"first_name", Column::FirstName},
        {"Last Name", Column::LastName},   {"Last", Column::LastName},   {"Surname", Column::LastName},
        {"Family Name", Column::LastName}, {"last-name", Column::LastName},
        {"Name", Column::WholeName},       {"Driver", Column::WholeName},
        {"Number", Column::CarNumber},     {"#", Column::CarNumber},     {"Car #", Column::CarNumber},
        {"Car Number", Column::CarNumber}, {"No", Column::CarNumber},    {"No.", Column::CarNumber},
        {"Class", Column::Class},          {"Modifier", Column::Modifier}, {"Class Modifier", Column::Modifier},
        {"Vehicle", Column::CarModel},     {"Car", Column::CarModel},    {"Car Model", Column::CarModel},
        {"Model", Column::CarModel},       {"Color", Column::CarColor},  {"Colour", Column::CarColor},
        {"Car Color", Column::CarColor},   {"Est Lap", Column::EstLap},  {"Est. Lap", Column::EstLap},
        {"Estimated Lap", Column::EstLap}, {"Lap Estimate", Column::EstLap},
        {"Group", Column::Group},          {"Run Group", Column::Group}, {"Heat", Column::Group},
        {"Shared 1", Column::Shared1},     {"shared2", Column::Shared2}, {"Shared 3", Column::Shared3},
        {"Lap 1", Column::Lap1},           {"Lap 2", Column::Lap2},      {"LAP 3", Column::Lap3},
        {"  Last Name  ", Column::LastName},
        {"Checkin", Column::CheckedIn},    {"Checked In", Column::CheckedIn}, {"Check-in", Column::CheckedIn},
        {"Member #", std::nullopt},        {"Checked", std::nullopt},    {"", std::nullopt},
        {"Lap 4", std::nullopt},           {"Nom", std::nullopt},        {"Pr\xC3\xA9nom", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(ColumnForHeader(c.header), c.column) << c.header;
}

// Positions count from 0, but the text for an empty header counts from 1, so position 6 is
// reported as column 7. The second "class" loses to the one at position 3 and is listed in its own
// spelling, in row order.
TEST(MapColumns, TakesTheFirstOfEachColumnAndNamesTheRest) {
    const auto map = MapColumns({"Member #", "First Name", "Last Name", "Class", "Checkin", "class", ""});
    EXPECT_EQ(map.at(Column::FirstName), 1u);
    EXPECT_EQ(map.at(Column::LastName), 2u);
    EXPECT_EQ(map.at(Column::Class), 3u);
    EXPECT_FALSE(map.has(Column::CarNumber));
    EXPECT_EQ(map.at(Column::CheckedIn), 4u);
    EXPECT_EQ(map.ignored, (std::vector<std::string>{"Member #", "class", "(column 7, no header)"}));
}

// A whole name gives way only when first and last name are both there.
TEST(MapColumns, PrefersSeparateNamesToAWholeName) {
    const auto both = MapColumns({"Name", "First", "Last"});
    EXPECT_FALSE(both.has(Column::WholeName));
    EXPECT_EQ(both.at(Column::LastName), 2u);
    EXPECT_EQ(both.ignored, (std::vector<std::string>{"Name"}));

    // With no last name column, "Driver" is kept and the lone first name is ignored instead, so a
    // name never comes from both kinds.
    const auto whole = MapColumns({"Driver", "First Name", "Car #"});
    EXPECT_EQ(whole.at(Column::WholeName), 0u);
    EXPECT_FALSE(whole.has(Column::FirstName));
    EXPECT_EQ(whole.at(Column::CarNumber), 2u);
    EXPECT_EQ(whole.ignored, (std::vector<std::string>{"First Name"}));
}

}  // namespace
