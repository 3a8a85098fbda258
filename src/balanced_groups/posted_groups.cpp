#include "balanced_groups/posted_groups.h"

#include <algorithm>
#include <map>

#include "balanced_groups/group_moves.h"

namespace zemlok::balanced {
namespace {

constexpr int NoGroup = -1;
// The moves' branch and bound; a handful of moves on a field of 200 ends far sooner.
constexpr long MoveSteps = 500000;

using Bits = std::uint32_t;

Bits Bit(int g) { return Bits{1} << g; }

// The posted entrants the drivers of a car force out of their group, each with the driver
// concerned: apart, every driver of a car but the first in each group; together, every driver
// outside the group holding most of the car's posted drivers (the earlier one's on a tie).
void ReleaseForced(const GroupingField& f, std::vector<int>& fixedOf, Grouped& out) {
    for (const std::vector<std::size_t>& drivers : DriversOfCars(f.carOf)) {
        if (drivers.size() < 2) continue;
        if (f.apart) {
            std::map<int, std::size_t> firstIn;
            for (std::size_t i : drivers) {
                const int g = fixedOf[i];
                if (g == NoGroup) continue;
                const auto [at, first] = firstIn.try_emplace(g, i);
                if (first) continue;
                fixedOf[i] = NoGroup;
                out.forced[i] = true;
                out.coDriverOf[i] = at->second;
            }
            continue;
        }
        std::map<int, int> posted;
        std::map<int, std::size_t> firstIn;
        for (std::size_t i : drivers) {
            if (fixedOf[i] == NoGroup) continue;
            ++posted[fixedOf[i]];
            firstIn.try_emplace(fixedOf[i], i);
        }
        if (posted.size() < 2) continue;
        int home = NoGroup;
        for (const auto& [g, count] : posted) {
            if (home == NoGroup || count > posted[home] || (count == posted[home] && firstIn[g] < firstIn[home])) home = g;
        }
        for (std::size_t i : drivers) {
            if (fixedOf[i] == NoGroup || fixedOf[i] == home) continue;
            fixedOf[i] = NoGroup;
            out.forced[i] = true;
            out.coDriverOf[i] = firstIn[home];
        }
    }
}

class Placer {
public:
    Placer(const GroupingField& f, std::vector<int>& groupOf, const std::vector<int>& fixedOf)
        : f_(f), groupOf_(groupOf), fixedOf_(fixedOf) {
        const std::vector<std::vector<std::size_t>> drivers = DriversOfCars(f.carOf);
        // The groups each unit (class or set) runs in, and each car's posted groups.
        for (std::size_t i = 0; i < f.entrants.size(); ++i) {
            if (fixedOf[i] == NoGroup) continue;
            const int unit = UnitOf(f.entrants[i], f.units);
            if (unit != NoClass && !f.splitClasses) unitGroups_[unit] |= Bit(fixedOf[i]);
            carGroups_[f.carOf[i]] |= Bit(fixedOf[i]);
        }
        all_ = Bit(f.groups) - 1;
    }

    // Places the entrants without a group: the parts' entrants still to place, each part's one
    // piece; where pieces cannot all be kept apart in their classes' groups, those pieces are
    // split into their cars and placed without regard to their classes.
    void run(const std::vector<Part>& parts) {
        std::vector<Part> pieces;
        std::vector<bool> homeless;
        for (const Part& part : parts) {
            Part piece{{}, part.classIdx};
            for (std::size_t i : part.entrants) {
                if (fixedOf_[i] == NoGroup) piece.entrants.push_back(i);
            }
            if (!piece.entrants.empty()) addPiece(std::move(piece), false, pieces, homeless);
        }
        // The posted groups as they stand: the loads, and the novices' spread when none is placed.
        PartsProblem posted;
        posted.groups = f_.groups;
        posted.base.assign(static_cast<std::size_t>(f_.groups), 0);
        posted.baseCounts.assign(static_cast<std::size_t>(f_.groups), 0);
        for (std::size_t i = 0; i < f_.entrants.size(); ++i) {
            if (fixedOf_[i] == NoGroup) continue;
            posted.base[static_cast<std::size_t>(fixedOf_[i])] += f_.weightOf[i];
            posted.baseCounts[static_cast<std::size_t>(fixedOf_[i])] += f_.noviceOf[i];
        }
        spreadAllowed = SpreadAllowed(f_, posted);
        for (int round = 0; !pieces.empty(); ++round) {
            PartsProblem problem = ProblemOf(f_, pieces);
            problem.base = posted.base;
            problem.baseCounts = posted.baseCounts;
            for (std::size_t k = 0; k < pieces.size(); ++k) problem.allowed.push_back(allowed(pieces[k], homeless[k]));
            spreadAllowed = SpreadAllowed(f_, problem);
            problem.countSpread = spreadAllowed;
            if (f_.rule) {
                problem.rule = [this, &pieces](const Assignment& a) {
                    std::vector<int> groups = fixedOf_;
                    EntrantGroups(pieces, a, groups);
                    for (int& g : groups) ++g;
                    return RuleShortfall(f_, groups);
                };
            }
            SearchOutcome found = SearchGroups(problem);
            if (found.tangled.empty() && f_.rule && Unmet(problem, found.assignment) > 0) {
                // A class's group yields to the rule: the pieces free to join any open group.
                PartsProblem free = problem;
                for (std::size_t k = 0; k < pieces.size(); ++k) free.allowed[k] = allowed(pieces[k], true);
                SearchOutcome freed = SearchGroups(free);
                if (freed.tangled.empty() && Unmet(free, freed.assignment) < Unmet(problem, found.assignment))
                    found = std::move(freed);
            }
            if (found.tangled.empty()) {
                EntrantGroups(pieces, found.assignment, groupOf_);
                return;
            }
            if (round == 2) {
                // Not reached (a knot of cars, each driver alone and free of its class, has
                // groups enough), but every entrant is placed all the same.
                oneByOne(pieces);
                return;
            }
            std::vector<Part> loose;
            std::vector<bool> looseHomeless;
            for (std::size_t k = 0; k < pieces.size(); ++k) {
                const bool tangled = std::binary_search(found.tangled.begin(), found.tangled.end(), static_cast<int>(k));
                if (!tangled && round == 0) {
                    loose.push_back(pieces[k]);
                    looseHomeless.push_back(homeless[k]);
                    continue;
                }
                for (Part& car : ByCar(pieces[k])) addPiece(std::move(car), true, loose, looseHomeless);
            }
            pieces = std::move(loose);
            homeless = std::move(looseHomeless);
        }
    }

    std::optional<int> spreadAllowed;

private:
    // The groups the piece may join: none holding another driver of its cars (apart), or the
    // group its cars' posted drivers are in (together); of those, the groups its class runs in
    // when any may take it.
    Bits open(const Part& piece) const {
        Bits open = all_;
        for (std::size_t i : piece.entrants) {
            const auto at = carGroups_.find(f_.carOf[i]);
            if (at == carGroups_.end()) continue;
            open &= f_.apart ? ~at->second : at->second;
        }
        return open & all_;
    }

    Bits allowed(const Part& piece, bool homeless) const {
        const Bits may = open(piece);
        if (homeless) return may;
        Bits home = 0;
        for (std::size_t i : piece.entrants) {
            const auto at = unitGroups_.find(UnitOf(f_.entrants[i], f_.units));
            if (at != unitGroups_.end()) home |= at->second;
        }
        return (home & may) ? home & may : may;
    }

    // A piece whose cars' drivers leave it no group is placed car by car.
    void addPiece(Part piece, bool homeless, std::vector<Part>& pieces, std::vector<bool>& homelessOf) const {
        if (open(piece) == 0) {
            for (Part& car : ByCar(piece)) {
                pieces.push_back(std::move(car));
                homelessOf.push_back(homeless);
            }
            return;
        }
        pieces.push_back(std::move(piece));
        homelessOf.push_back(homeless);
    }

    std::vector<Part> ByCar(const Part& piece) const {
        std::vector<Part> cars;
        std::map<int, std::size_t> of;
        for (std::size_t i : piece.entrants) {
            const auto [at, added] = of.try_emplace(f_.carOf[i], cars.size());
            if (added) cars.push_back({{}, piece.classIdx});
            cars[at->second].entrants.push_back(i);
        }
        return cars;
    }

    // Each entrant in turn into the lightest group that holds no other driver of its car.
    void oneByOne(const std::vector<Part>& pieces) {
        std::vector<std::int64_t> loads(static_cast<std::size_t>(f_.groups), 0);
        for (std::size_t i = 0; i < f_.entrants.size(); ++i) {
            if (fixedOf_[i] != NoGroup) loads[static_cast<std::size_t>(fixedOf_[i])] += f_.weightOf[i];
        }
        std::map<int, Bits> taken = carGroups_;
        for (const Part& piece : pieces) {
            for (std::size_t i : piece.entrants) {
                int best = NoGroup;
                for (int g = 0; g < f_.groups; ++g) {
                    const bool clash = f_.apart ? (taken[f_.carOf[i]] >> g & 1) : (taken[f_.carOf[i]] && !(taken[f_.carOf[i]] >> g & 1));
                    if (!clash && (best == NoGroup || loads[static_cast<std::size_t>(g)] < loads[static_cast<std::size_t>(best)])) best = g;
                }
                if (best == NoGroup) best = 0;
                groupOf_[i] = best;
                loads[static_cast<std::size_t>(best)] += f_.weightOf[i];
                taken[f_.carOf[i]] |= Bit(best);
            }
        }
    }

    const GroupingField& f_;
    std::vector<int>& groupOf_;
    const std::vector<int>& fixedOf_;
    std::map<int, Bits> unitGroups_;  // unit -> its posted groups
    std::map<int, Bits> carGroups_;   // car -> its posted drivers' groups
    Bits all_ = 0;
};

// The moves: each part's entrants in one group a unit that moves whole, costing its posted
// entrants still in their posted group.
int MakeMoves(const GroupingField& f, const std::vector<Part>& parts, const std::vector<int>& keptOf,
              std::optional<int> spreadAllowed, int budget, std::vector<int>& groupOf) {
    std::vector<Part> units;
    std::vector<int> cost;
    for (const Part& part : parts) {
        std::map<int, std::size_t> of;
        for (std::size_t i : part.entrants) {
            const auto [at, added] = of.try_emplace(groupOf[i], units.size());
            if (added) {
                units.push_back({{}, part.classIdx});
                cost.push_back(0);
            }
            units[at->second].entrants.push_back(i);
            cost[at->second] += keptOf[i] != NoGroup;
        }
    }
    MovesProblem moves;
    moves.parts = ProblemOf(f, units);
    moves.parts.countSpread = spreadAllowed;
    if (f.rule) {
        moves.parts.rule = [&f, &units, &groupOf](const Assignment& a) {
            std::vector<int> groups = groupOf;
            EntrantGroups(units, a, groups);
            for (int& g : groups) ++g;
            return RuleShortfall(f, groups);
        };
    }
    for (const Part& unit : units) moves.now.push_back(groupOf[unit.entrants.front()]);
    moves.cost = cost;
    moves.budget = budget;
    const MovesOutcome made = FewestMovesForMostGain(moves, MoveSteps);
    EntrantGroups(units, made.assignment, groupOf);
    return made.cost;
}

}  // namespace

Grouped KeepPostedGrouping(const GroupingField& field, int moves) {
    const std::size_t n = field.entrants.size();
    Grouped out;
    out.postedOf.assign(n, 0);
    out.forced.assign(n, false);
    out.coDriverOf.assign(n, std::nullopt);
    std::vector<int> fixedOf(n, NoGroup);
    for (std::size_t i = 0; i < n; ++i) {
        out.postedOf[i] = field.before[i];
        if (field.before[i] > 0) fixedOf[i] = field.before[i] - 1;
    }
    ReleaseForced(field, fixedOf, out);

    const std::vector<Part> parts = PartsOf(field);
    std::vector<int> groupOf = fixedOf;
    Placer placer(field, groupOf, fixedOf);
    placer.run(parts);
    out.spreadAllowed = placer.spreadAllowed;
    if (moves > 0) out.movesCost = MakeMoves(field, parts, fixedOf, out.spreadAllowed, moves, groupOf);
    out.groupOf.resize(n);
    for (std::size_t i = 0; i < n; ++i) out.groupOf[i] = groupOf[i] + 1;
    return out;
}

}  // namespace zemlok::balanced
