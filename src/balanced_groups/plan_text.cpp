#include "balanced_groups/plan_text.h"

#include <algorithm>
#include <cmath>

#include "entrants/class_table.h"
#include "entrants/texts.h"
#include "text/counted.h"

namespace zemlok::balanced {
namespace {

std::string Counted(long long n, const std::string& one, const std::string& many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

std::string RightAligned(const std::string& text, std::size_t width) {
    return text.size() < width ? std::string(width - text.size(), ' ') + text : text;
}

std::string LapText(std::int64_t millis) { return LapTimeText(static_cast<float>(static_cast<double>(millis) / 1000.0)); }

std::string MeasureNote(const GroupPlan& plan) {
    if (plan.measure == Measure::Time) return "Balanced by estimated lap time";
    if (plan.measureChosen || plan.withoutEstimate == 0) return "Balanced by the number of cars";
    return "Balanced by the number of cars, as " +
           Counted(plan.withoutEstimate, "entrant has", "entrants have") + " no estimated lap";
}

std::string EntrantText(const std::vector<EntrantRecord>& entrants, std::size_t i) {
    return EntrantName(entrants[i], i + 1) + " (car " + std::to_string(entrants[i].IDCar) + ")";
}

}  // namespace

std::vector<std::string> PlanLines(const GroupPlan& plan, const std::vector<std::string>& classItems) {
    std::vector<std::string> numbers, cars, laps;
    std::size_t numberWidth = 0, carsWidth = 0, lapWidth = 0;
    for (const GroupSummary& g : plan.groups) {
        numbers.push_back(std::to_string(g.number));
        cars.push_back(std::to_string(g.cars));
        laps.push_back(LapText(g.lapMillis));
        numberWidth = std::max(numberWidth, numbers.back().size());
        carsWidth = std::max(carsWidth, cars.back().size());
        lapWidth = std::max(lapWidth, laps.back().size());
    }

    std::vector<std::string> lines;
    std::vector<std::string> empty;
    for (std::size_t k = 0; k < plan.groups.size(); ++k) {
        const GroupSummary& g = plan.groups[k];
        std::vector<std::string> classes;
        for (int c : g.classes) classes.push_back(ClassItemText(classItems, c));
        std::string line = "Group " + RightAligned(numbers[k], numberWidth) + "   " +
                           RightAligned(cars[k], carsWidth) + (g.cars == 1 ? " car    " : " cars   ") +
                           RightAligned(laps[k], lapWidth);
        std::string list;
        for (const std::string& c : classes) list += (list.empty() ? "" : ", ") + c;
        if (!list.empty()) line += "   " + list;
        lines.push_back(line);
        if (g.cars == 0) empty.push_back(numbers[k]);
    }

    lines.push_back("Largest group " + std::to_string(std::lround(plan.largestShare * 100)) + "% of the ideal");
    lines.push_back(MeasureNote(plan));
    if (plan.measure == Measure::Time && plan.withoutEstimate > 0)
        lines.push_back(Counted(plan.withoutEstimate, "entrant", "entrants") +
                        " without an estimated lap counted as the median, " + LapText(plan.medianMillis));
    for (const SplitClass& split : plan.splitForCoDrivers) {
        std::vector<std::string> groups;
        for (int g : split.groups) groups.push_back(std::to_string(g));
        lines.push_back("Class " + ClassItemText(classItems, split.classIdx) + " split over groups " + text::Series(groups) +
                        " for drivers sharing a car");
    }
    if (!empty.empty())
        lines.push_back((empty.size() == 1 ? "Group " : "Groups ") + text::Series(empty) +
                        (empty.size() == 1 ? " has" : " have") +
                        " no entrants: the classes kept whole are fewer than the groups");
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
        case Reason::TooManyDrivers: {
            std::vector<std::string> lines;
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
    return {};
}

}  // namespace zemlok::balanced
