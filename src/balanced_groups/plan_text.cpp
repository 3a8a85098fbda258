/*
 * Puts a finished plan, or the reason none was made, into lines of English text. The longer
 * PlanLines tells first what happened to single entrants, then appends the lines of the shorter
 * one, which describe the groups and the plan as a whole. RefusalLines stands apart from both and
 * words each reason as a clause or as a sentence. The plan and the refusal name entrants by index,
 * so the entrants passed in must be the same list in the same order as the one they were made
 * from.
 */
#include "balanced_groups/plan_text.h"

#include <algorithm>
#include <cmath>

#include "entrants/class_table.h"
#include "entrants/texts.h"
#include "text/counted.h"

namespace zemlok::balanced {
namespace {

// Only exactly 1 takes the singular: 1 gives "1 group", 0 gives "0 groups".
std::string Counted(long long n, const std::string& one, const std::string& many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

// The size is compared first because the subtraction is unsigned: for a text wider than the column
// it would wrap round to a huge count of spaces. Such a text comes back whole, never cut.
std::string RightAligned(const std::string& text, std::size_t width) {
    return text.size() < width ? std::string(width - text.size(), ' ') + text : text;
}

// Divides as double and narrows only the result to the float LapTimeText takes, so 83456 goes in
// as 83.456 seconds.
std::string LapText(std::int64_t millis) { return LapTimeText(static_cast<float>(static_cast<double>(millis) / 1000.0)); }

std::string MeasureNote(const GroupPlan& plan) {
    if (plan.measure == Measure::Time) return "Balanced by estimated lap time";
    // No reason is given when the measure was chosen, or when no entrant lacks an estimate;
    // otherwise the number lacking one is the reason stated.
    if (plan.measureChosen || plan.withoutEstimate == 0) return "Balanced by the number of cars";
    return "Balanced by the number of cars, as " +
           Counted(plan.withoutEstimate, "entrant has", "entrants have") + " no estimated lap";
}

// Here i is an index from 0; EntrantName is given the place counted from 1.
std::string EntrantText(const std::vector<EntrantRecord>& entrants, std::size_t i) {
    return EntrantName(entrants[i], i + 1) + " (car " + std::to_string(entrants[i].IDCar) + ")";
}

}  // namespace

// Works in two passes: the first makes every cell's text and finds the widest in each column, the
// second pads to those widths, so the columns line up whatever the size of the numbers.
std::vector<std::string> PlanLines(const GroupPlan& plan, const std::vector<std::string>& classItems) {
    // These run parallel to plan.groups: entry k of each belongs to group k of the plan.
    std::vector<std::string> numbers, cars, laps, novices;
    std::size_t numberWidth = 0, carsWidth = 0, lapWidth = 0, noviceWidth = 0;
    // Decided once for the whole table, so the novice column stands on every group's line or on
    // none; a group without novices then shows 0.
    const bool anyNovice = std::any_of(plan.groups.begin(), plan.groups.end(), [](const GroupSummary& g) { return g.novices > 0; });
    for (const GroupSummary& g : plan.groups) {
        numbers.push_back(std::to_string(g.number));
        cars.push_back(std::to_string(g.cars));
        laps.push_back(LapText(g.lapMillis));
        novices.push_back(std::to_string(g.novices));
        numberWidth = std::max(numberWidth, numbers.back().size());
        carsWidth = std::max(carsWidth, cars.back().size());
        lapWidth = std::max(lapWidth, laps.back().size());
        noviceWidth = std::max(noviceWidth, novices.back().size());
    }

    std::vector<std::string> lines;
    std::vector<std::string> empty;
    for (std::size_t k = 0; k < plan.groups.size(); ++k) {
        const GroupSummary& g = plan.groups[k];
        std::vector<std::string> classes;
        for (int c : g.classes) classes.push_back(ClassItemText(classItems, c));
        // The singular " car    " has one more space at its end than " cars   ", making both eight
        // characters, so the lap times after them stay aligned. The novice wording below is evened
        // out the same way.
        std::string line = "Group " + RightAligned(numbers[k], numberWidth) + "   " +
                           RightAligned(cars[k], carsWidth) + (g.cars == 1 ? " car    " : " cars   ") +
                           RightAligned(laps[k], lapWidth);
        if (anyNovice) line += "   " + RightAligned(novices[k], noviceWidth) + (g.novices == 1 ? " novice " : " novices");
        std::string list;
        for (const std::string& c : classes) list += (list.empty() ? "" : ", ") + c;
        if (!list.empty()) line += "   " + list;
        lines.push_back(line);
        if (g.cars == 0) empty.push_back(numbers[k]);
    }

    // largestShare is a ratio to the ideal: 1.046 is shown as 105%, rounded to the nearest whole.
    lines.push_back("Largest group " + std::to_string(std::lround(plan.largestShare * 100)) + "% of the ideal");
    lines.push_back(MeasureNote(plan));
    // Only for a balance by time: when cars are counted instead, the median plays no part, and
    // MeasureNote mentions the missing estimates where they are the reason.
    if (plan.measure == Measure::Time && plan.withoutEstimate > 0)
        lines.push_back(Counted(plan.withoutEstimate, "entrant", "entrants") +
                        " without an estimated lap counted as the median, " + LapText(plan.medianMillis));
    if (plan.novicesSpread) {
        // Both iterators are dereferenced below, so a plan with novicesSpread set must have at
        // least one group.
        const auto [fewest, most] = std::minmax_element(plan.groups.begin(), plan.groups.end(),
                                                        [](const GroupSummary& x, const GroupSummary& y) { return x.novices < y.novices; });
        // The limit of 2 matches the floor in SpreadAllowed, which never holds the search to less.
        // So 3 to 5 reads as simply spread, while 3 to 6 is put down to the classes.
        lines.push_back((most->novices - fewest->novices <= 2 ? "Novices spread over the groups, "
                                                               : "Novices spread as evenly as their classes allow, ") +
                        std::to_string(fewest->novices) + " to " + std::to_string(most->novices) + " in each");
    }
    for (const std::vector<int>& set : plan.together) {
        std::vector<std::string> names, groups;
        for (int c : set) names.push_back(ClassItemText(classItems, c));
        for (const GroupSummary& g : plan.groups) {
            // A group is listed once if it holds any class of the set, so a set divided between
            // groups 1 and 3 names both.
            if (std::any_of(set.begin(), set.end(), [&](int c) { return std::count(g.classes.begin(), g.classes.end(), c) > 0; }))
                groups.push_back(std::to_string(g.number));
        }
        // A set with no class in any group would leave a sentence without group numbers, so it
        // gets no line.
        if (groups.empty()) continue;
        lines.push_back("Classes " + text::Series(names) + " run together in " + (groups.size() == 1 ? "group " : "groups ") +
                        text::Series(groups));
    }
    if (plan.coDrivers == CoDrivers::Together && plan.sharedCars) lines.push_back("Drivers of one car run in one group");
    for (const SplitClass& split : plan.splitForCoDrivers) {
        std::vector<std::string> groups;
        for (int g : split.groups) groups.push_back(std::to_string(g));
        lines.push_back("Class " + ClassItemText(classItems, split.classIdx) + " split over groups " + text::Series(groups) +
                        (split.asPosted ? " as posted" : " for drivers sharing a car"));
    }
    if (!empty.empty())
        lines.push_back((empty.size() == 1 ? "Group " : "Groups ") + text::Series(empty) +
                        (empty.size() == 1 ? " has" : " have") +
                        " no entrants: the classes kept whole are fewer than the groups");
    // The noun follows hadGroups, not the number changed: "1 of the 12 entrants who had a group
    // changed group".
    if (!plan.keptPosted && plan.changedGroup > 0)
        lines.push_back(std::to_string(plan.changedGroup) + " of the " +
                        Counted(plan.hadGroups, "entrant who had a group", "entrants who had a group") + " changed group");
    return lines;
}

std::vector<std::string> PlanLines(const GroupPlan& plan, const std::vector<std::string>& classItems,
                                   const std::vector<EntrantRecord>& entrants) {
    std::vector<std::string> lines;
    const auto from = [&](const EntrantMove& m) {
        return EntrantText(entrants, m.entrant) + " from group " + std::to_string(m.from) + " to group " + std::to_string(m.to);
    };
    for (const EntrantMove& m : plan.forced) {
        std::string line = "Moved (forced): " + from(m);
        // The co-driver is optional and named only when known; the plan's setting decides whether
        // the entrant was moved away from that driver or over to them.
        if (m.coDriver) line += (plan.coDrivers == CoDrivers::Apart ? ", apart from " : ", to join ") + EntrantText(entrants, *m.coDriver);
        lines.push_back(line);
    }
    for (const EntrantMove& m : plan.moved) lines.push_back("Moved: " + from(m));
    for (const EntrantMove& m : plan.placed)
        lines.push_back("Placed: " + EntrantText(entrants, m.entrant) + " in group " + std::to_string(m.to));
    if (plan.keptPosted) {
        lines.push_back("Kept " + Counted(plan.kept, "entrant in its group", "entrants in their groups"));
        if (plan.movesAllowed > 0) {
            // With an allowance but no cost, the line says that no allowed move helps, instead of
            // reporting 0 used. An allowance of 0 gets no line at all.
            lines.push_back(plan.movesCost > 0 ? "Moves: " + std::to_string(plan.movesCost) + " of the " +
                                                     std::to_string(plan.movesAllowed) + " allowed"
                                               : "Moves: none of the " + std::to_string(plan.movesAllowed) +
                                                     " allowed makes the heaviest group lighter");
        }
        // The closing remark about the allowance appears only if there is one, as it would
        // otherwise refer to a limit the reader has not been told of.
        if (!plan.forced.empty())
            lines.push_back("Forced moves: " + std::to_string(plan.forced.size()) +
                            (plan.coDrivers == CoDrivers::Apart ? ", as the drivers of one car run apart"
                                                                : ", as the drivers of one car run in one group") +
                            (plan.movesAllowed > 0 ? ", not counted among the moves allowed" : ""));
    }
    const std::vector<std::string> groups = PlanLines(plan, classItems);
    lines.insert(lines.end(), groups.begin(), groups.end());
    return lines;
}

std::vector<std::string> RefusalLines(const GroupingRefusal& refusal, const std::vector<EntrantRecord>& entrants,
                                      Wording wording) {
    using Reason = GroupingRefusal::Reason;
    // Each text in both forms, the words written out: a clause, or a sentence with its capital
    // and full stop.
    const bool sentence = wording == Wording::Sentence;
    const std::string end = sentence ? "." : "";
    switch (refusal.reason) {
        // The order of the tests picks the message: 0 groups for 0 entrants is answered with the
        // range. What passes the first two is worded as more groups than entrants, such as "5
        // groups for 3 entrants: at most 3 groups".
        case Reason::GroupCount:
            if (refusal.groups < 1 || refusal.groups > MaxGroups)
                return {std::string(sentence ? "The" : "the") + " number of groups must be a whole number from 1 to " +
                        std::to_string(MaxGroups) + end};
            if (refusal.entrants == 0)
                return {std::string(sentence ? "There" : "there") + " are no entrants to put into groups" + end};
            return {Counted(refusal.groups, "group", "groups") + " for " +
                    Counted(static_cast<long long>(refusal.entrants), "entrant", "entrants") + ": at most " +
                    Counted(static_cast<long long>(refusal.entrants), "group", "groups") + end};
        case Reason::NoEstimates:
            return {std::string(sentence ? "No" : "no") + " entrant has an estimated lap to balance the groups by" + end};
        case Reason::RuleUnmet:
            return {std::string(sentence ? "No" : "no") + " grouping found meets the rule for whole groups: the best falls " +
                    std::to_string(refusal.shortfall) + " short" + end};
        case Reason::TooManyDrivers: {
            std::vector<std::string> lines;
            // One line for each car, where the other reasons give a single line. The car's number
            // is read from its first driver, so no list in refusal.cars may be empty.
            for (const std::vector<std::size_t>& car : refusal.cars) {
                std::vector<std::string> drivers;
                for (std::size_t i : car) drivers.push_back(EntrantText(entrants, i));
                lines.push_back(std::string(sentence ? "Car " : "car ") + std::to_string(entrants[car.front()].IDCar) +
                                " has " + std::to_string(car.size()) + " drivers but there " +
                                (refusal.groups == 1 ? "is only 1 group" : "are only " + std::to_string(refusal.groups) + " groups") +
                                " to keep them apart: " + text::Series(drivers) + end);
            }
            return lines;
        }
    }
    // Each case above returns, so only a reason without a case comes here, and it yields no lines.
    return {};
}

}  // namespace zemlok::balanced
