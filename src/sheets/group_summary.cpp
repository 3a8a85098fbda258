/*
 * Finds the distinct group numbers of a roster, then passes over all entrants once per group to
 * count cars and add up estimated laps. The fractions need the largest count and total, so they
 * are filled in only after every group is summed. SomeGroupedLackEstimates then works from these
 * figures alone.
 */
#include "sheets/group_summary.h"

#include <algorithm>
#include <cmath>

#include "entrants/lap_reading.h"
#include "sheets/print_texts.h"

namespace sheets {

std::vector<std::int16_t> GroupsInPrintOrder(const std::vector<zemlok::EntrantRecord>& entrants) {
    std::vector<std::int16_t> groups;
    for (const auto& e : entrants) groups.push_back(e.GroupNo);
    std::sort(groups.begin(), groups.end(), [](std::int16_t a, std::int16_t b) {
        // Group 0 goes last; the others ascend.
        return (a == 0) != (b == 0) ? b == 0 : a < b;
    });
    // Only adjacent repeats are dropped, so this relies on the sort: 2, 0, 1, 2 becomes 1, 2, 2, 0
    // and then 1, 2, 0.
    groups.erase(std::unique(groups.begin(), groups.end()), groups.end());
    return groups;
}

std::string GroupHeading(std::int16_t group) {
    return group == 0 ? "Not grouped" : "Group " + NumberPrint(group);
}

std::vector<GroupFigure> GroupFigures(const std::vector<zemlok::EntrantRecord>& entrants) {
    std::vector<GroupFigure> figures;
    for (std::int16_t group : GroupsInPrintOrder(entrants)) {
        GroupFigure f;
        f.group = group;
        for (const auto& e : entrants) {
            if (e.GroupNo != group) continue;
            // Counted before the estimate check, so that cars exceeds estimates when an entrant
            // has none.
            ++f.cars;
            // A damaged estimate does not wipe out the group's total.
            if (!zemlok::HasLapEstimate(e.LapEst)) continue;
            f.seconds += e.LapEst;
            ++f.estimates;
            f.estimated = true;
        }
        figures.push_back(f);
    }
    int mostCars = 0;
    double longest = 0;
    for (const auto& f : figures) {
        mostCars = std::max(mostCars, f.cars);
        longest = std::max(longest, f.seconds);
    }
    for (auto& f : figures) {
        f.carsFraction = mostCars > 0 ? static_cast<double>(f.cars) / mostCars : 0;
        // Totals of 300 and 240 seconds give 1.0 and 0.8; a longest of 0 skips the division.
        f.secondsFraction = longest > 0 ? std::clamp(f.seconds / longest, 0.0, 1.0) : 0;
    }
    return figures;
}

bool SomeGroupedLackEstimates(const std::vector<GroupFigure>& figures) {
    // An estimate in group 0 counts here, though group 0 is exempt from the lacking test.
    const bool any = std::any_of(figures.begin(), figures.end(), [](const GroupFigure& f) { return f.estimated; });
    const bool lacking = std::any_of(figures.begin(), figures.end(),
                                     [](const GroupFigure& f) { return f.group != 0 && f.estimates < f.cars; });
    return any && lacking;
}

}  // namespace sheets
