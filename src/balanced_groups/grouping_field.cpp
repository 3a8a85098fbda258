#include "balanced_groups/grouping_field.h"

#include <algorithm>
#include <numeric>

#include "balanced_groups/group_numbers.h"

namespace zemlok::balanced {

std::vector<Part> PartsOf(const GroupingField& field) {
    if (field.apart) {
        return field.splitClasses ? EntrantParts(field.entrants, field.units, field.carOf)
                                  : WholeClassParts(field.entrants, field.units, field.carOf);
    }
    // Together: nothing is split into shares; the parts holding a car's drivers are one.
    std::vector<int> alone(field.entrants.size());
    std::iota(alone.begin(), alone.end(), 0);
    return JoinSharedCars(field.splitClasses ? EntrantParts(field.entrants, field.units, alone)
                                             : WholeClassParts(field.entrants, field.units, alone),
                          field.carOf);
}

PartsProblem ProblemOf(const GroupingField& field, const std::vector<Part>& parts) {
    PartsProblem problem;
    problem.groups = field.groups;
    for (const Part& part : parts) {
        std::int64_t w = 0;
        int novices = 0;
        for (std::size_t i : part.entrants) {
            w += field.weightOf[i];
            novices += field.noviceOf[i];
        }
        problem.weights.push_back(w);
        problem.counts.push_back(novices);
    }
    problem.apart = field.apart ? PartsApart(parts, field.carOf) : std::vector<std::vector<int>>(parts.size());
    return problem;
}

std::optional<int> SpreadAllowed(const GroupingField& field, const PartsProblem& problem) {
    if (!field.spreadNovices || std::none_of(field.noviceOf.begin(), field.noviceOf.end(), [](int n) { return n > 0; }))
        return std::nullopt;
    return std::max(2, LeastCountSpread(problem));
}

void EntrantGroups(const std::vector<Part>& parts, const Assignment& assignment, std::vector<int>& into) {
    for (std::size_t p = 0; p < parts.size(); ++p) {
        for (std::size_t i : parts[p].entrants) into[i] = assignment[p];
    }
}

std::int64_t RuleShortfall(const GroupingField& field, const std::vector<int>& groupOf) {
    if (!field.rule) return 0;
    const std::vector<std::int16_t> numbers(groupOf.begin(), groupOf.end());
    return field.rule(numbers);
}

namespace {

// Each entrant's number: its group's in the numbering that keeps the most numbers.
std::vector<int> Numbered(const GroupingField& field, const std::vector<int>& rawOf) {
    const std::vector<int> numberOf = GroupNumbers(rawOf, field.before, field.groups);
    std::vector<int> groupOf(rawOf.size());
    for (std::size_t i = 0; i < rawOf.size(); ++i) groupOf[i] = numberOf[static_cast<std::size_t>(rawOf[i])];
    return groupOf;
}

}  // namespace

Grouped FreshGrouping(const GroupingField& field) {
    std::vector<Part> parts = PartsOf(field);
    std::vector<int> rawOf(field.entrants.size(), 0);
    Grouped out;
    // Where the sharing across classes leaves no way to keep them whole (classes linked in a ring
    // by co-drivers, too few groups), the shared cars' drivers of those classes are taken out
    // into parts of their own. That always ends at the second search: a knot of parts holds
    // every driver of its cars, so loosened it is a set of cars, each of its drivers alone, and
    // no car has more drivers than there are groups.
    for (;;) {
        PartsProblem problem = ProblemOf(field, parts);
        out.spreadAllowed = SpreadAllowed(field, problem);
        problem.countSpread = out.spreadAllowed;
        if (field.rule) {
            problem.rule = [&field, &parts](const Assignment& a) {
                std::vector<int> raw(field.entrants.size(), 0);
                EntrantGroups(parts, a, raw);
                return RuleShortfall(field, Numbered(field, raw));
            };
        }
        const SearchOutcome found = SearchGroups(problem);
        if (found.tangled.empty()) {
            EntrantGroups(parts, found.assignment, rawOf);
            break;
        }
        parts = LoosenCoDrivers(parts, found.tangled, field.carOf);
    }
    out.groupOf = Numbered(field, rawOf);
    if (RuleShortfall(field, out.groupOf) > 0) {
        // The rule may ask for another order of the groups: the numbering that keeps the most
        // numbers among those that meet it.
        const auto numbered = [&](const std::vector<int>& numberOf) {
            std::vector<int> groupOf(rawOf.size());
            for (std::size_t i = 0; i < rawOf.size(); ++i) groupOf[i] = numberOf[static_cast<std::size_t>(rawOf[i])];
            return groupOf;
        };
        if (const auto numberOf = AcceptedGroupNumbers(rawOf, field.before, field.groups, [&](const std::vector<int>& n) {
                return RuleShortfall(field, numbered(n)) == 0;
            }))
            out.groupOf = numbered(*numberOf);
    }
    return out;
}

}  // namespace zemlok::balanced
