// The plan: the measure and the entrants' weights, the parts, the search, and what the plan says
// about its groups.
#include "balanced_groups/balanced_groups.h"

#include <algorithm>
#include <cmath>

#include "balanced_groups/group_parts.h"
#include "balanced_groups/group_search.h"

namespace zemlok::balanced {
namespace {

// A damaged record's huge estimate must not overflow the sums: no lap counts as more than this
// (some 35 years), and 200 of them still add up within range.
constexpr double MaxLapMillis = 1099511627776.0;  // 2^40

std::int64_t Millis(float seconds) {
    return static_cast<std::int64_t>(std::min(std::round(static_cast<double>(seconds) * 1000.0), MaxLapMillis));
}

// The median of the estimates given, to the millisecond (of two middle ones, their mean rounded
// down); 0 when none is given.
std::int64_t MedianMillis(const std::vector<EntrantRecord>& entrants) {
    std::vector<std::int64_t> given;
    for (const EntrantRecord& e : entrants) {
        if (HasEstimate(e)) given.push_back(Millis(e.LapEst));
    }
    if (given.empty()) return 0;
    std::sort(given.begin(), given.end());
    const std::size_t mid = given.size() / 2;
    return given.size() % 2 ? given[mid] : (given[mid - 1] + given[mid]) / 2;
}

GroupingRefusal Refusal(GroupingRefusal::Reason reason, const GroupingOptions& options, std::size_t entrants) {
    GroupingRefusal r;
    r.reason = reason;
    r.groups = options.groups;
    r.entrants = entrants;
    return r;
}

// The parts placed; where the sharing across classes leaves no way to keep them whole (classes
// linked in a ring by co-drivers, too few groups), the shared cars' drivers of those classes are
// taken out into parts of their own. That always ends at the second search: a knot of parts
// holds every driver of its cars, so loosened it is a set of cars, each of its drivers alone,
// and no car has more drivers than there are groups.
Assignment PlaceParts(std::vector<Part>& parts, const std::vector<std::int64_t>& weightOf,
                      const std::vector<int>& carOf, int groups) {
    for (;;) {
        PartsProblem problem;
        problem.groups = groups;
        for (const Part& part : parts) {
            std::int64_t w = 0;
            for (std::size_t i : part.entrants) w += weightOf[i];
            problem.weights.push_back(w);
        }
        problem.apart = PartsApart(parts, carOf);
        SearchOutcome found = SearchGroups(problem);
        if (found.tangled.empty()) return found.assignment;
        parts = LoosenCoDrivers(parts, found.tangled, carOf);
    }
}

}  // namespace

bool HasEstimate(const EntrantRecord& entrant) { return std::isfinite(entrant.LapEst) && entrant.LapEst > 0; }

GroupingOutcome BalanceGroups(const std::vector<EntrantRecord>& entrants, std::size_t classCount,
                              const GroupingOptions& options) {
    return BalanceGroups(entrants, std::vector<std::string>(classCount), options);
}

GroupingOutcome BalanceGroups(const std::vector<EntrantRecord>& entrants, const std::vector<std::string>& classItems,
                              const GroupingOptions& options) {
    const std::size_t classCount = classItems.size();
    const int n = options.groups;
    if (n < 1 || n > MaxGroups || static_cast<std::size_t>(n) > entrants.size())
        return Refusal(GroupingRefusal::Reason::GroupCount, options, entrants.size());

    const std::vector<int> carOf = CarsOfEntrants(entrants, classItems);
    GroupingRefusal crowded = Refusal(GroupingRefusal::Reason::TooManyDrivers, options, entrants.size());
    for (std::vector<std::size_t>& drivers : DriversOfCars(carOf)) {
        if (drivers.size() > static_cast<std::size_t>(n)) crowded.cars.push_back(std::move(drivers));
    }
    if (!crowded.cars.empty()) return crowded;

    GroupPlan plan;
    plan.withoutEstimate = static_cast<int>(
        std::count_if(entrants.begin(), entrants.end(), [](const EntrantRecord& e) { return !HasEstimate(e); }));
    plan.measureChosen = options.measure.has_value();
    plan.measure = options.measure.value_or(plan.withoutEstimate == 0 ? Measure::Time : Measure::Count);
    if (plan.measure == Measure::Time && plan.withoutEstimate == static_cast<int>(entrants.size()))
        return Refusal(GroupingRefusal::Reason::NoEstimates, options, entrants.size());
    plan.medianMillis = MedianMillis(entrants);

    // What each entrant weighs, and the lap it adds to its group's total. Every entrant weighs
    // something (by time at least a millisecond), so that no group is left empty while another
    // holds two parts.
    std::vector<std::int64_t> weightOf, lapOf;
    for (const EntrantRecord& e : entrants) {
        const bool byTime = plan.measure == Measure::Time;
        const std::int64_t lap = HasEstimate(e) ? Millis(e.LapEst) : byTime ? plan.medianMillis : 0;
        lapOf.push_back(lap);
        weightOf.push_back(byTime ? std::max<std::int64_t>(lap, 1) : 1);
    }

    std::vector<Part> parts =
        options.splitClasses ? EntrantParts(entrants, classCount) : WholeClassParts(entrants, classCount, carOf);
    const Assignment placed = PlaceParts(parts, weightOf, carOf, n);

    // Groups numbered by their first entrant in the roster; groups left empty (fewer parts than
    // groups) come last.
    std::vector<int> numberOf(static_cast<std::size_t>(n), 0);
    int next = 1;
    std::vector<int> rawOf(entrants.size());
    for (std::size_t p = 0; p < parts.size(); ++p) {
        for (std::size_t i : parts[p].entrants) rawOf[i] = placed[p];
    }
    for (std::size_t i = 0; i < entrants.size(); ++i) {
        int& number = numberOf[static_cast<std::size_t>(rawOf[i])];
        if (number == 0) number = next++;
    }
    for (int& number : numberOf) {
        if (number == 0) number = next++;
    }

    plan.groups.resize(static_cast<std::size_t>(n));
    for (int g = 0; g < n; ++g) plan.groups[static_cast<std::size_t>(g)].number = g + 1;
    std::vector<std::vector<int>> groupsOfClass(classCount);
    for (std::size_t i = 0; i < entrants.size(); ++i) {
        const int number = numberOf[static_cast<std::size_t>(rawOf[i])];
        plan.groupOf.push_back(static_cast<std::int16_t>(number));
        GroupSummary& s = plan.groups[static_cast<std::size_t>(number - 1)];
        ++s.cars;
        s.lapMillis += lapOf[i];
        s.load += weightOf[i];
        const int cls = ClassOf(entrants[i], classCount);
        s.classes.push_back(cls);
        if (cls != NoClass) groupsOfClass[static_cast<std::size_t>(cls)].push_back(number);
    }
    std::int64_t heaviest = 0;
    for (GroupSummary& s : plan.groups) {
        // Class file order, NoClass (-1) after the real classes.
        std::sort(s.classes.begin(), s.classes.end(), [](int x, int y) {
            return static_cast<unsigned>(x) < static_cast<unsigned>(y);
        });
        s.classes.erase(std::unique(s.classes.begin(), s.classes.end()), s.classes.end());
        plan.totalLoad += s.load;
        heaviest = std::max(heaviest, s.load);
    }
    plan.largestShare = plan.totalLoad > 0 ? static_cast<double>(heaviest) * n / static_cast<double>(plan.totalLoad) : 1;

    if (!options.splitClasses) {
        for (std::size_t c = 0; c < classCount; ++c) {
            std::vector<int>& groups = groupsOfClass[c];
            std::sort(groups.begin(), groups.end());
            groups.erase(std::unique(groups.begin(), groups.end()), groups.end());
            if (groups.size() > 1) plan.splitForCoDrivers.push_back({static_cast<int>(c), groups});
        }
    }
    return plan;
}

std::vector<EntrantRecord> WithGroups(std::vector<EntrantRecord> entrants, const GroupPlan& plan) {
    for (std::size_t i = 0; i < entrants.size() && i < plan.groupOf.size(); ++i) entrants[i].GroupNo = plan.groupOf[i];
    return entrants;
}

}  // namespace zemlok::balanced
