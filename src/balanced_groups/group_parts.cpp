/*
 * Turns a roster into the parts a search places whole. Car numbers from CarsOfEntrants and units
 * from TogetherUnits feed WholeClassParts and EntrantParts, which split co-drivers of a class
 * through Shares. JoinSharedCars and LoosenCoDrivers then rework such a list in opposite
 * directions, merging parts linked by a car or taking shared-car drivers out, and PartsApart lists
 * the conflicts that remain. Entrants are named by roster position throughout, so carOf must come
 * from the same roster as the parts.
 */
#include "balanced_groups/group_parts.h"

#include <algorithm>
#include <map>
#include <numeric>

#include "balanced_groups/grouping_terms.h"
#include "entrants/car_sharing.h"

namespace zemlok::balanced {
namespace {

// Sets joined one by one, each named by its lowest member.
class Joined {
public:
    explicit Joined(std::size_t n) : of_(n) { std::iota(of_.begin(), of_.end(), 0); }
    // Points the members it passes at their grandparent, which shortens later walks. With 3 -> 2
    // -> 1 -> 0, find(3) relinks 3 to 1, steps to 1 and ends at 0.
    int find(int x) {
        while (of_[static_cast<std::size_t>(x)] != x) x = of_[static_cast<std::size_t>(x)] = of_[static_cast<std::size_t>(of_[static_cast<std::size_t>(x)])];
        return x;
    }
    // Hanging the higher root under the lower keeps the root the lowest member, which
    // TogetherUnits and JoinSharedCars rely on. Joining a set with itself changes nothing.
    void join(int x, int y) {
        x = find(x);
        y = find(y);
        of_[static_cast<std::size_t>(std::max(x, y))] = std::min(x, y);
    }

private:
    std::vector<int> of_;
};

// The shares of classes (or sets) as parts: the part of (class, n) is the class's n-th share, n
// counting the drivers of the entrant's car met in the class before it. A car of one driver is
// always its class's first share, so only shared cars are counted.
class Shares {
public:
    Shares(std::size_t classCount, const std::vector<int>& carOf)
        : carOf_(carOf), drivers_(DriversPerCar(carOf)), firstOf_(classCount, NoPart) {}

    // Entrant i of class cls into its share's part, a new part of parts for a share not met.
    void add(int cls, std::size_t i, std::vector<Part>& parts) {
        const int car = carOf_[i];
        // The count before the increment is the share: the first driver of a shared car met in the
        // class gets 0, the second 1.
        const int share = drivers_[static_cast<std::size_t>(car)] > 1 ? driversSoFar_[{cls, car}]++ : 0;
        // A reference to the slot, so that the new part's index written below is remembered. Both
        // kinds of slot start as NoPart.
        std::size_t& at = share == 0 ? firstOf_[static_cast<std::size_t>(cls)]
                                     : laterOf_.try_emplace({cls, share}, NoPart).first->second;
        if (at == NoPart) {
            // Taken before the push, when the size is the index the new part will get.
            at = parts.size();
            parts.push_back({{}, cls});
        }
        parts[at].entrants.push_back(i);
    }

private:
    static constexpr std::size_t NoPart = static_cast<std::size_t>(-1);
    // Held by reference, so the caller's vector must outlive this object.
    const std::vector<int>& carOf_;
    const std::vector<int> drivers_;
    std::vector<std::size_t> firstOf_;                    // class -> the part of its first share
    std::map<std::pair<int, int>, std::size_t> laterOf_;  // (class, n) -> the part of a later share
    std::map<std::pair<int, int>, int> driversSoFar_;     // (class, shared car) -> drivers met
};

}  // namespace

std::vector<int> CarsOfEntrants(const std::vector<EntrantRecord>& entrants, const std::vector<std::string>& classItems) {
    return CarSharing(entrants, classItems).carOf();
}

std::vector<int> DriversPerCar(const std::vector<int>& carOf) {
    // Cars are numbered from 0, so the highest number plus one is their count. An empty roster has
    // no highest element to read.
    const std::size_t cars =
        carOf.empty() ? 0 : static_cast<std::size_t>(*std::max_element(carOf.begin(), carOf.end())) + 1;
    std::vector<int> drivers(cars);
    for (int car : carOf) ++drivers[static_cast<std::size_t>(car)];
    return drivers;
}

std::vector<std::vector<std::size_t>> DriversOfCars(const std::vector<int>& carOf) {
    std::vector<std::vector<std::size_t>> drivers(DriversPerCar(carOf).size());
    for (std::size_t i = 0; i < carOf.size(); ++i) drivers[static_cast<std::size_t>(carOf[i])].push_back(i);
    return drivers;
}

int ClassOf(const EntrantRecord& entrant, std::size_t classCount) {
    const int idx = entrant.ClassIdx;
    return idx >= 0 && static_cast<std::size_t>(idx) < classCount ? idx : NoClass;
}

// With 6 classes and the sets {1, 3} and {3, 5}, the second set's anchor 3 already stands under 1,
// so 5 goes there too and the result is {0, 1, 2, 1, 4, 1}.
std::vector<int> TogetherUnits(std::size_t classCount, const std::vector<std::vector<int>>& together) {
    Joined joined(classCount);
    for (const std::vector<int>& set : together) {
        int anchor = -1;
        for (int c : set) {
            if (c < 0 || static_cast<std::size_t>(c) >= classCount) continue;
            if (anchor < 0) anchor = c;
            joined.join(anchor, c);
        }
    }
    std::vector<int> unit(classCount);
    for (std::size_t c = 0; c < classCount; ++c) unit[c] = joined.find(static_cast<int>(c));
    return unit;
}

int UnitOf(const EntrantRecord& entrant, const std::vector<int>& units) {
    // units has one entry per class, so its size serves as the class count.
    const int cls = ClassOf(entrant, units.size());
    return cls == NoClass ? NoClass : units[static_cast<std::size_t>(cls)];
}

// If entrants 0, 1 and 2 are of one class and 0 and 2 share a car, the parts are {0, 1} and {2}. A
// part is created when its first entrant is met, so the list needs no sorting.
std::vector<Part> WholeClassParts(const std::vector<EntrantRecord>& entrants, const std::vector<int>& units,
                                  const std::vector<int>& carOf) {
    std::vector<Part> parts;
    Shares shares(units.size(), carOf);
    for (std::size_t i = 0; i < entrants.size(); ++i) {
        const int cls = UnitOf(entrants[i], units);
        if (cls == NoClass) {
            parts.push_back({{i}, NoClass});
            continue;
        }
        shares.add(cls, i, parts);
    }
    return parts;
}

std::vector<Part> EntrantParts(const std::vector<EntrantRecord>& entrants, const std::vector<int>& units,
                               const std::vector<int>& carOf) {
    std::vector<int> classesOfUnit(units.size(), 0);
    // Counts the classes standing behind each unit: {0, 1, 2, 1, 4, 1} gives {1, 3, 1, 0, 1, 0},
    // so only unit 1 is kept together below.
    for (int u : units) ++classesOfUnit[static_cast<std::size_t>(u)];
    std::vector<Part> parts;
    // A set's n-th share, as WholeClassParts makes them.
    Shares shares(units.size(), carOf);
    for (std::size_t i = 0; i < entrants.size(); ++i) {
        const int unit = UnitOf(entrants[i], units);
        if (unit == NoClass || classesOfUnit[static_cast<std::size_t>(unit)] < 2) {
            parts.push_back({{i}, ClassOf(entrants[i], units.size())});
            continue;
        }
        shares.add(unit, i, parts);
    }
    return parts;
}

// With parts {0, 1}, {2}, {3} and cars {0, 1, 1, 2}, car 1 links the first two and the result is
// {0, 1, 2}, {3}.
std::vector<Part> JoinSharedCars(const std::vector<Part>& parts, const std::vector<int>& carOf) {
    // Each car to the first part holding one of its drivers; parts joined through a car, one.
    Joined joined(parts.size());
    std::vector<int> partOfCar(DriversPerCar(carOf).size(), -1);
    for (std::size_t p = 0; p < parts.size(); ++p) {
        for (std::size_t i : parts[p].entrants) {
            int& first = partOfCar[static_cast<std::size_t>(carOf[i])];
            if (first < 0) first = static_cast<int>(p);
            joined.join(first, static_cast<int>(p));
        }
    }
    std::vector<Part> out;
    std::vector<int> outOf(parts.size(), -1);
    for (std::size_t p = 0; p < parts.size(); ++p) {
        // The root is the lowest position in its set, so it is met before the others. The merged
        // part takes the root's class, even where parts of other classes join it.
        const int root = joined.find(static_cast<int>(p));
        if (outOf[static_cast<std::size_t>(root)] < 0) {
            outOf[static_cast<std::size_t>(root)] = static_cast<int>(out.size());
            out.push_back({{}, parts[static_cast<std::size_t>(root)].classIdx});
        }
        // Bound after the push above, which may reallocate out and would leave an earlier
        // reference dangling.
        std::vector<std::size_t>& into = out[static_cast<std::size_t>(outOf[static_cast<std::size_t>(root)])].entrants;
        into.insert(into.end(), parts[p].entrants.begin(), parts[p].entrants.end());
    }
    // Appending part by part can leave entrants out of order: {0, 3} joined with {1} gives 0, 3,
    // 1. The next sort reads front(), so this one comes first, and no input part may be empty.
    for (Part& part : out) std::sort(part.entrants.begin(), part.entrants.end());
    std::stable_sort(out.begin(), out.end(),
                     [](const Part& x, const Part& y) { return x.entrants.front() < y.entrants.front(); });
    return out;
}

std::vector<Part> LoosenCoDrivers(const std::vector<Part>& parts, const std::vector<int>& chosen,
                                  const std::vector<int>& carOf) {
    // Counted over the whole roster, so a driver is taken out even when the co-driver sits in
    // another part.
    const std::vector<int> drivers = DriversPerCar(carOf);
    std::vector<Part> out;
    for (std::size_t p = 0; p < parts.size(); ++p) {
        // A binary search, so chosen must be ascending or chosen parts may be missed.
        if (!std::binary_search(chosen.begin(), chosen.end(), static_cast<int>(p))) {
            out.push_back(parts[p]);
            continue;
        }
        Part rest{{}, parts[p].classIdx};
        std::vector<Part> loose;
        for (std::size_t i : parts[p].entrants) {
            if (drivers[static_cast<std::size_t>(carOf[i])] > 1) loose.push_back({{i}, parts[p].classIdx});
            else rest.entrants.push_back(i);
        }
        // Nothing stays when all entrants of the part drive shared cars; an empty part would break
        // the front() calls in the sort below.
        if (!rest.entrants.empty()) out.push_back(std::move(rest));
        for (Part& part : loose) out.push_back(std::move(part));
    }
    // Drivers taken out may come later in the roster than the next part's first entrant: {0, 5}
    // loosened before {2} puts 5 ahead of 2.
    std::stable_sort(out.begin(), out.end(),
                     [](const Part& x, const Part& y) { return x.entrants.front() < y.entrants.front(); });
    return out;
}

std::vector<std::vector<int>> PartsApart(const std::vector<Part>& parts, const std::vector<int>& carOf) {
    // Only a car of several drivers keeps parts apart.
    const std::vector<int> drivers = DriversPerCar(carOf);
    std::vector<std::vector<int>> partsOfCar(drivers.size());
    for (std::size_t p = 0; p < parts.size(); ++p) {
        for (std::size_t i : parts[p].entrants) {
            const auto car = static_cast<std::size_t>(carOf[i]);
            // A part is listed once per driver it holds, so it can appear twice for one car.
            if (drivers[car] > 1) partsOfCar[car].push_back(static_cast<int>(p));
        }
    }
    std::vector<std::vector<int>> apart(parts.size());
    for (const std::vector<int>& holding : partsOfCar) {
        for (int p : holding) {
            for (int q : holding) {
                // Skips the part itself, as a part holding two drivers of a car would otherwise be
                // apart from itself. Drivers in parts 0, 2 and 2 give 0 the list {2, 2} and 2 the
                // list {0, 0}.
                if (q != p) apart[static_cast<std::size_t>(p)].push_back(q);
            }
        }
    }
    for (std::vector<int>& list : apart) {
        std::sort(list.begin(), list.end());
        // Unique drops only neighbouring repeats, hence the sort before it. Repeats also arise
        // when two parts share several cars.
        list.erase(std::unique(list.begin(), list.end()), list.end());
    }
    return apart;
}

}  // namespace zemlok::balanced
