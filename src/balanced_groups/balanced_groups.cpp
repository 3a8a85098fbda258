// The plan: the measure and the entrants' weights, the grouping (fresh, or keeping the posted
// groups), and what the plan says about its groups.
#include "balanced_groups/balanced_groups.h"

#include <algorithm>
#include <cmath>

#include "balanced_groups/club_rules.h"
#include "balanced_groups/group_parts.h"
#include "balanced_groups/grouping_field.h"
#include "balanced_groups/posted_groups.h"
#include "entrants/lap_reading.h"

namespace zemlok::balanced {
namespace {

// A damaged record's huge estimate must not overflow the sums: no lap counts as more than this
// (some 35 years), and 200 of them still add up within range.
constexpr double MaxLapMillis = 1099511627776.0;  // 2^40

// The cap is applied while the value is still a double, because converting a double beyond the
// range of int64 is undefined. 62.5 s gives 62500, and an infinite estimate gives MaxLapMillis.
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
    // An empty list has an even size, so without this return the last line would read given[mid -
    // 1] with mid at 0.
    if (given.empty()) return 0;
    std::sort(given.begin(), given.end());
    const std::size_t mid = given.size() / 2;
    // Integer division drops the half: middle estimates of 60001 and 60002 give 60001.
    return given.size() % 2 ? given[mid] : (given[mid - 1] + given[mid]) / 2;
}

// Fills the fields every refusal carries; the caller adds cars, or shortfall and closest, where
// its reason has them.
GroupingRefusal Refusal(GroupingRefusal::Reason reason, const GroupingOptions& options, std::size_t entrants) {
    GroupingRefusal r;
    r.reason = reason;
    r.groups = options.groups;
    r.entrants = entrants;
    return r;
}

// The entrants in roster order, but each after the one before it of the same car: the drivers
// of one car one after the other.
std::vector<EntrantMove> ByCar(std::vector<EntrantMove> list, const std::vector<int>& carOf) {
    std::vector<EntrantMove> out;
    for (const EntrantMove& move : list) {
        // The scan runs to the end, so `after` lands behind the last driver of the same car, or
        // stays at the end for a car not yet listed. Entrants 0, 1, 2 in cars 5, 7, 5 come out as
        // 0, 2, 1. It is found afresh for each move, since insert invalidates iterators.
        auto after = out.end();
        for (auto at = out.begin(); at != out.end(); ++at) {
            if (carOf[at->entrant] == carOf[move.entrant]) after = at + 1;
        }
        out.insert(after, move);
    }
    return out;
}

// What keeping the posted groups did, for the plan.
void PostedMoves(const Grouped& grouped, const std::vector<int>& carOf, GroupPlan& plan) {
    for (std::size_t i = 0; i < grouped.groupOf.size(); ++i) {
        const int from = grouped.postedOf[i], to = grouped.groupOf[i];
        const EntrantMove move{i, from, to, grouped.coDriverOf[i]};
        if (from == 0) {
            // These tests depend on their order: an entrant without a posted group is placed
            // whatever else holds, and a forced one is taken out before the from/to comparison, so
            // that it never appears among the moves that were allowed. Each posted entrant thus
            // falls in exactly one of forced, moved and kept, and the three add up to hadGroups.
            plan.placed.push_back(move);
        } else if (grouped.forced[i]) {
            plan.forced.push_back(move);
        } else if (from != to) {
            plan.moved.push_back(move);
        } else {
            ++plan.kept;
        }
        if (from != 0) ++plan.hadGroups;
    }
    plan.placed = ByCar(std::move(plan.placed), carOf);
    plan.moved = ByCar(std::move(plan.moved), carOf);
    plan.forced = ByCar(std::move(plan.forced), carOf);
    // Placed entrants had no group to change, so they are left out.
    plan.changedGroup = static_cast<int>(plan.moved.size() + plan.forced.size());
}

GroupingField FieldOf(const std::vector<EntrantRecord>& entrants, const std::vector<std::string>& classItems,
                      const GroupingOptions& options, const std::vector<int>& carOf,
                      const std::vector<std::int64_t>& weightOf) {
    const std::size_t classCount = classItems.size();
    const std::vector<bool> novice = NoviceClasses(classItems, options.novicePrefix);
    // The initialisers go by position and must follow the order of GroupingField's members.
    // noviceOf and before are filled below, one element per entrant, so that they are indexed by
    // roster position like carOf and weightOf.
    GroupingField field{entrants, options.groups, carOf, weightOf, {}, TogetherUnits(classCount, options.together), {},
                        options.coDrivers == CoDrivers::Apart, options.splitClasses, options.spreadNovices,
                        options.groupRule};
    for (const EntrantRecord& e : entrants) {
        const int cls = ClassOf(e, classCount);
        // NoClass is -1, so it must be ruled out before the cast turns it into an index.
        field.noviceOf.push_back(cls != NoClass && novice[static_cast<std::size_t>(cls)]);
        // A number outside the groups now asked for counts as no group: with 4 groups, an entrant
        // in group 5 gets 0 here.
        field.before.push_back(e.GroupNo >= 1 && e.GroupNo <= options.groups ? e.GroupNo : 0);
    }
    return field;
}

// What the plan says of its groups: their numbers, cars, novices, laps, loads and classes, the
// classes split, the sets run together, and what became of groups a roster had.
void SumUp(const GroupingField& field, std::size_t classCount, const GroupingOptions& options, const Grouped& grouped,
           const std::vector<std::int64_t>& lapOf, GroupPlan& plan) {
    const std::vector<EntrantRecord>& entrants = field.entrants;
    const int n = options.groups;
    plan.coDrivers = options.coDrivers;
    plan.keptPosted = options.keepPosted;
    plan.movesAllowed = options.keepPosted ? options.moves : 0;
    plan.movesCost = grouped.movesCost;
    plan.novicesSpread = grouped.spreadAllowed.has_value();
    plan.noviceSpreadAllowed = grouped.spreadAllowed.value_or(0);
    if (options.keepPosted) {
        PostedMoves(grouped, field.carOf, plan);
    } else {
        for (std::size_t i = 0; i < entrants.size(); ++i) {
            // Only entrants who had a usable group can have changed it; the comparison below adds
            // 1 or 0.
            if (field.before[i] == 0) continue;
            ++plan.hadGroups;
            plan.changedGroup += grouped.groupOf[i] != field.before[i];
        }
    }
    const std::vector<int> drivers = DriversPerCar(field.carOf);
    plan.sharedCars = std::any_of(drivers.begin(), drivers.end(), [](int d) { return d > 1; });
    for (std::size_t c = 0; c < classCount; ++c) {
        // A unit is numbered by one of its classes, and the set is gathered when c reaches that
        // class. With units 0, 1, 0, 3, class 0 collects {0, 2}, class 2 is skipped, and 1 and 3
        // stand alone and are not listed. Scanning from c onwards relies on that number being the
        // lowest class of the set.
        if (field.units[c] != static_cast<int>(c)) continue;
        std::vector<int> set;
        for (std::size_t d = c; d < classCount; ++d) {
            if (field.units[d] == static_cast<int>(c)) set.push_back(static_cast<int>(d));
        }
        if (set.size() > 1) plan.together.push_back(std::move(set));
    }

    plan.groups.resize(static_cast<std::size_t>(n));
    for (int g = 0; g < n; ++g) plan.groups[static_cast<std::size_t>(g)].number = g + 1;
    std::vector<std::vector<int>> groupsOfClass(classCount), postedGroupsOfClass(classCount);
    for (std::size_t i = 0; i < entrants.size(); ++i) {
        const int number = grouped.groupOf[i];
        plan.groupOf.push_back(static_cast<std::int16_t>(number));
        // Group numbers start at 1 and the vector at 0.
        GroupSummary& s = plan.groups[static_cast<std::size_t>(number - 1)];
        ++s.cars;
        s.novices += field.noviceOf[i];
        s.lapMillis += lapOf[i];
        s.load += field.weightOf[i];
        const int cls = ClassOf(entrants[i], classCount);
        s.classes.push_back(cls);
        // An entrant without a class still counts in its group's figures above, but has no entry
        // in the per-class lists.
        if (cls == NoClass) continue;
        groupsOfClass[static_cast<std::size_t>(cls)].push_back(number);
        // Forced entrants are left out, so these are the posted groups of a class without those
        // its drivers were made to leave.
        if (options.keepPosted && grouped.postedOf[i] > 0 && !grouped.forced[i])
            postedGroupsOfClass[static_cast<std::size_t>(cls)].push_back(grouped.postedOf[i]);
    }
    std::int64_t heaviest = 0;
    for (GroupSummary& s : plan.groups) {
        // Class file order, NoClass (-1) after the real classes.
        std::sort(s.classes.begin(), s.classes.end(), [](int x, int y) {
            return static_cast<unsigned>(x) < static_cast<unsigned>(y);
        });
        // unique removes only neighbouring duplicates, hence the sort first.
        s.classes.erase(std::unique(s.classes.begin(), s.classes.end()), s.classes.end());
        plan.totalLoad += s.load;
        heaviest = std::max(heaviest, s.load);
    }
    // Loads of 30, 20 and 10 give 30 * 3 / 60 = 1.5, the heaviest group being half as heavy again
    // as an even share; 1 is perfectly even.
    plan.largestShare = plan.totalLoad > 0 ? static_cast<double>(heaviest) * n / static_cast<double>(plan.totalLoad) : 1;

    if (!options.splitClasses) {
        for (std::size_t c = 0; c < classCount; ++c) {
            std::vector<int>& groups = groupsOfClass[c];
            std::vector<int>& posted = postedGroupsOfClass[c];
            // Both lists become ascending sets, so that == below compares which groups they name
            // and not how many entrants are in each. Groups {1, 3} against posted {1, 3} is a
            // split as posted; against {1} it is not. In a fresh grouping the posted list is
            // empty, so asPosted stays false.
            for (std::vector<int>* list : {&groups, &posted}) {
                std::sort(list->begin(), list->end());
                list->erase(std::unique(list->begin(), list->end()), list->end());
            }
            if (groups.size() > 1) plan.splitForCoDrivers.push_back({static_cast<int>(c), groups, posted == groups});
        }
    }
}

}  // namespace

bool HasEstimate(const EntrantRecord& entrant) { return HasLapEstimate(entrant.LapEst); }

GroupingOutcome BalanceGroups(const std::vector<EntrantRecord>& entrants, std::size_t classCount,
                              const GroupingOptions& options) {
    // Empty strings stand in for the names, so that both overloads share one path.
    return BalanceGroups(entrants, std::vector<std::string>(classCount), options);
}

// Works in stages: refuse impossible requests, settle the measure, weigh the entrants, group them,
// test the result against the rule over whole groups, and only then fill in the summary. carOf,
// weightOf, lapOf and groupOf all run parallel to the roster, so the entrants must not be
// reordered between stages.
GroupingOutcome BalanceGroups(const std::vector<EntrantRecord>& entrants, const std::vector<std::string>& classItems,
                              const GroupingOptions& options) {
    const std::size_t classCount = classItems.size();
    const int n = options.groups;
    // An empty roster is refused here too, since n is at least 1; the code below can count on one
    // entrant or more.
    if (n < 1 || n > MaxGroups || static_cast<std::size_t>(n) > entrants.size())
        return Refusal(GroupingRefusal::Reason::GroupCount, options, entrants.size());

    const std::vector<int> carOf = CarsOfEntrants(entrants, classItems);
    GroupingRefusal crowded = Refusal(GroupingRefusal::Reason::TooManyDrivers, options, entrants.size());
    const std::vector<int> drivers = DriversPerCar(carOf);
    if (std::any_of(drivers.begin(), drivers.end(), [n](int d) { return d > n; })) {
        for (std::vector<std::size_t>& of : DriversOfCars(carOf)) {
            if (of.size() > static_cast<std::size_t>(n)) crowded.cars.push_back(std::move(of));
        }
    }
    // With CoDrivers::Together the drivers of a car share one group, so their number does not
    // matter and the list is dropped.
    if (!crowded.cars.empty() && options.coDrivers == CoDrivers::Apart) return crowded;

    GroupPlan plan;
    plan.withoutEstimate = static_cast<int>(
        std::count_if(entrants.begin(), entrants.end(), [](const EntrantRecord& e) { return !HasEstimate(e); }));
    plan.measureChosen = options.measure.has_value();
    plan.measure = options.measure.value_or(plan.withoutEstimate == 0 ? Measure::Time : Measure::Count);
    // Reached only when the caller chose Time: by default a single missing estimate already
    // selects Count.
    if (plan.measure == Measure::Time && plan.withoutEstimate == static_cast<int>(entrants.size()))
        return Refusal(GroupingRefusal::Reason::NoEstimates, options, entrants.size());
    plan.medianMillis = MedianMillis(entrants);

    // What each entrant weighs, and the lap it adds to its group's total. Every entrant weighs
    // something (by time at least a millisecond), so that no group is left empty while another
    // holds two parts.
    std::vector<std::int64_t> weightOf, lapOf;
    for (const EntrantRecord& e : entrants) {
        const bool byTime = plan.measure == Measure::Time;
        // By time, a missing estimate counts as the median: laps of 60 s, 70 s and none give the
        // third entrant 65000. By count it adds 0, so the group's lap total holds known estimates
        // only.
        const std::int64_t lap = HasEstimate(e) ? Millis(e.LapEst) : byTime ? plan.medianMillis : 0;
        lapOf.push_back(lap);
        // An estimate under half a millisecond rounds to 0 and is raised to 1 here, while lapOf
        // keeps the 0.
        weightOf.push_back(byTime ? std::max<std::int64_t>(lap, 1) : 1);
    }

    const GroupingField field = FieldOf(entrants, classItems, options, carOf, weightOf);
    const Grouped grouped = options.keepPosted ? KeepPostedGrouping(field, options.moves) : FreshGrouping(field);
    if (const std::int64_t shortfall = RuleShortfall(field, grouped.groupOf); shortfall > 0) {
        GroupingRefusal unmet = Refusal(GroupingRefusal::Reason::RuleUnmet, options, entrants.size());
        unmet.shortfall = shortfall;
        // The closest grouping goes back with the refusal, so that the caller can show how near it
        // came.
        unmet.closest.assign(grouped.groupOf.begin(), grouped.groupOf.end());
        return unmet;
    }
    SumUp(field, classCount, options, grouped, lapOf, plan);
    return plan;
}

std::vector<EntrantRecord> WithGroups(std::vector<EntrantRecord> entrants, const GroupPlan& plan) {
    // Entrants beyond the plan's length keep the group they had. The roster is taken by value, so
    // the caller's own is untouched.
    for (std::size_t i = 0; i < entrants.size() && i < plan.groupOf.size(); ++i) entrants[i].GroupNo = plan.groupOf[i];
    return entrants;
}

}  // namespace zemlok::balanced
