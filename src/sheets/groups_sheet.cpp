// The grid sheet of each run group, after a page that sums the groups up.
#include <algorithm>
#include <cmath>
#include <numeric>

#include "entrants/car_sharing.h"
#include "entrants/lap_reading.h"
#include "entrants/texts.h"
#include "sheets/car_sharing.h"
#include "sheets/group_summary.h"
#include "sheets/name_order.h"
#include "sheets/print_texts.h"
#include "sheets/sheet_content.h"

namespace sheets {
namespace {

// Car number first and large; the share mark under the driver; three boxes for run times.
const Table kGridTable = {
    {
        {"No.", CellKind::CarNumber, {0, 0, 5}, 0, 34},
        {"Driver", CellKind::Text, {0, 7, 26}, 40, 120},
        {"", CellKind::Mark, {1, 7, 26}, 40, 120},
        {"Class", CellKind::Text, {0, 34, 8}, 164, 44},
        {"Car", CellKind::Text, {0, 43, 15}, 212, 76},
        {"Colour", CellKind::Text, {0, 59, 10}, 292, 50},
        {"Est lap", CellKind::Number, {0, 70, 9}, 344, 46},
        {"Run 1", CellKind::Box, {1, 34, 14}, 394, 42},
        {"Run 2", CellKind::Box, {1, 49, 14}, 436, 42},
        {"Run 3", CellKind::Box, {1, 64, 14}, 478, 42},
    },
    3,
    26,
};

const Table kSummaryTable = {
    {
        {"Group", CellKind::Text, {0, 0, 12}, 0, 90},
        {"Cars", CellKind::Number, {0, 13, 4}, 92, 36},
        {"", CellKind::Bar, {0, 18, 24}, 136, 150},
        {"Est time", CellKind::Number, {0, 44, 10}, 292, 70},
        {"", CellKind::Bar, {0, 56, 24}, 370, 150},
    },
    1,
    20,
};

// The summary of groups balanced by their cars: the car bars, and beside them how many of each
// group's entrants have an estimate, in the room of the time and its bar.
const Table kSummaryByCarsTable = {
    {
        {"Group", CellKind::Text, {0, 0, 12}, 0, 90},
        {"Cars", CellKind::Number, {0, 13, 4}, 92, 36},
        {"", CellKind::Bar, {0, 18, 24}, 136, 150},
        {"Est time", CellKind::Text, {0, 44, 36}, 292, 228},
    },
    1,
    20,
};

// Fastest first; an entrant without an estimate (0, or a value that is no number) goes after all
// those with one, not first as if it were the fastest.
bool LapBefore(float a, float b) {
    if (!zemlok::HasLapEstimate(a) || !zemlok::HasLapEstimate(b)) return zemlok::HasLapEstimate(a) && !zemlok::HasLapEstimate(b);
    return a < b;
}

// A total of estimates, empty when none was given: 00:00.000 would read as a time.
std::string EstimatedTimePrint(bool estimated, double seconds) {
    return estimated ? zemlok::LapTimeText(static_cast<float>(seconds)) : "";
}

// "3 of 42 estimated".
std::string EstimatesPrint(int estimates, int cars) {
    return std::to_string(estimates) + " of " + std::to_string(cars) + " estimated";
}

Section SummaryByCars(const std::vector<GroupFigure>& figures) {
    Section s{"Cars per group (some entrants have no estimated lap time)", &kSummaryByCarsTable, {}, true};
    int cars = 0;
    int estimates = 0;
    for (const GroupFigure& f : figures) {
        s.rows.push_back({{{GroupHeading(f.group)},
                           {std::to_string(f.cars)},
                           {"", f.carsFraction},
                           {EstimatesPrint(f.estimates, f.cars)}}});
        cars += f.cars;
        estimates += f.estimates;
    }
    s.rows.push_back({{{"All groups"}, {std::to_string(cars)}, {}, {EstimatesPrint(estimates, cars)}}});
    return s;
}

Section SummarySection(const SheetInput& input) {
    const std::vector<GroupFigure> figures = GroupFigures(input.entrants);
    if (SomeGroupedLackEstimates(figures)) return SummaryByCars(figures);
    const bool anyEstimate =
        std::any_of(figures.begin(), figures.end(), [](const GroupFigure& f) { return f.estimated; });
    // Without a single estimate only the cars can show the balance, and the heading says so.
    Section s{anyEstimate || figures.empty() ? "Cars and estimated time per group"
                                             : "Cars per group (no entrant has an estimated lap time)",
              &kSummaryTable, {}, true};
    int cars = 0;
    double seconds = 0;
    for (const GroupFigure& f : figures) {
        s.rows.push_back({{{GroupHeading(f.group)},
                           {std::to_string(f.cars)},
                           {"", f.carsFraction},
                           {EstimatedTimePrint(f.estimated, f.seconds)},
                           {"", f.secondsFraction}}});
        cars += f.cars;
        seconds += f.seconds;
    }
    s.rows.push_back({{{"All groups"}, {std::to_string(cars)}, {}, {EstimatedTimePrint(anyEstimate, seconds)}, {}}});
    return s;
}

// The members in their order, but the drivers of one car (where a club runs them in one group)
// each right after the first of them.
std::vector<std::size_t> DriversOfACarTogether(const std::vector<std::size_t>& members, const std::vector<int>& carOf) {
    std::vector<std::size_t> out;
    std::vector<bool> done(members.size(), false);
    for (std::size_t k = 0; k < members.size(); ++k) {
        if (done[k]) continue;
        for (std::size_t l = k; l < members.size(); ++l) {
            if (!done[l] && carOf[members[l]] == carOf[members[k]]) {
                out.push_back(members[l]);
                done[l] = true;
            }
        }
    }
    return out;
}

Section GroupSection(const SheetInput& input, std::int16_t group,
                     const std::vector<std::vector<std::int16_t>>& shared, const std::vector<int>& carOf) {
    const auto& entrants = input.entrants;
    std::vector<std::size_t> members;
    for (std::size_t i = 0; i < entrants.size(); ++i) {
        if (entrants[i].GroupNo == group) members.push_back(i);
    }
    members = ByName(entrants, members);
    std::stable_sort(members.begin(), members.end(), [&](std::size_t a, std::size_t b) {
        return LapBefore(entrants[a].LapEst, entrants[b].LapEst);
    });
    members = DriversOfACarTogether(members, carOf);

    Section s{GroupHeading(group), &kGridTable, {}, true};
    for (std::size_t i : members) {
        const zemlok::EntrantRecord& e = entrants[i];
        s.rows.push_back({{{NumberPrint(e.IDCar)},
                           {DriverName(e)},
                           {ShareMark(shared[i])},
                           {ClassPrint(input.classItems, e.ClassIdx)},
                           {FieldText(e.ModCar)},
                           {FieldText(e.CarColor)},
                           {LapEstimatePrint(e.LapEst)},
                           {},
                           {},
                           {}},
                          static_cast<int>(i)});
    }
    return s;
}

}  // namespace

SheetContent GroupsSheet(const SheetInput& input) {
    SheetContent sheet{"Run groups", {SummarySection(input)}};
    const auto shared = SharedCarNumbers(input.entrants, input.classItems);
    const std::vector<int> carOf = zemlok::CarSharing(input.entrants, input.classItems).carOf();
    for (std::int16_t group : GroupsInPrintOrder(input.entrants)) {
        sheet.sections.push_back(GroupSection(input, group, shared, carOf));
    }
    return sheet;
}

}  // namespace sheets
