#include "balanced_groups/group_parts.h"

#include <algorithm>
#include <map>
#include <numeric>

#include "balanced_groups/grouping_terms.h"
#include "entrants/car_sharing.h"

namespace zemlok::balanced {
namespace {

std::vector<int> DriversPerCar(const std::vector<int>& carOf) {
    std::vector<int> drivers;
    for (int car : carOf) {
        if (static_cast<std::size_t>(car) >= drivers.size()) drivers.resize(static_cast<std::size_t>(car) + 1, 0);
        ++drivers[static_cast<std::size_t>(car)];
    }
    return drivers;
}

// Sets joined one by one, each named by its lowest member.
class Joined {
public:
    explicit Joined(std::size_t n) : of_(n) { std::iota(of_.begin(), of_.end(), 0); }
    int find(int x) {
        while (of_[static_cast<std::size_t>(x)] != x) x = of_[static_cast<std::size_t>(x)] = of_[static_cast<std::size_t>(of_[static_cast<std::size_t>(x)])];
        return x;
    }
    void join(int x, int y) {
        x = find(x);
        y = find(y);
        of_[static_cast<std::size_t>(std::max(x, y))] = std::min(x, y);
    }

private:
    std::vector<int> of_;
};

}  // namespace

std::vector<int> CarsOfEntrants(const std::vector<EntrantRecord>& entrants, const std::vector<std::string>& classItems) {
    return CarSharing(entrants, classItems).carOf();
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
    const int cls = ClassOf(entrant, units.size());
    return cls == NoClass ? NoClass : units[static_cast<std::size_t>(cls)];
}

std::vector<Part> WholeClassParts(const std::vector<EntrantRecord>& entrants, const std::vector<int>& units,
                                  const std::vector<int>& carOf) {
    std::vector<Part> parts;
    // The part of (class, n): the class's n-th share, n counting the drivers of one car before.
    std::map<std::pair<int, int>, std::size_t> partOf;
    std::map<std::pair<int, int>, int> driversSoFar;  // (class, car) -> drivers met
    for (std::size_t i = 0; i < entrants.size(); ++i) {
        const int cls = UnitOf(entrants[i], units);
        if (cls == NoClass) {
            parts.push_back({{i}, NoClass});
            continue;
        }
        const int share = driversSoFar[{cls, carOf[i]}]++;
        const auto [at, added] = partOf.try_emplace({cls, share}, parts.size());
        if (added) parts.push_back({{}, cls});
        parts[at->second].entrants.push_back(i);
    }
    return parts;
}

std::vector<Part> EntrantParts(const std::vector<EntrantRecord>& entrants, const std::vector<int>& units,
                               const std::vector<int>& carOf) {
    std::vector<int> classesOfUnit(units.size(), 0);
    for (int u : units) ++classesOfUnit[static_cast<std::size_t>(u)];
    std::vector<Part> parts;
    // A set's n-th share, as WholeClassParts makes them.
    std::map<std::pair<int, int>, std::size_t> partOf;
    std::map<std::pair<int, int>, int> driversSoFar;
    for (std::size_t i = 0; i < entrants.size(); ++i) {
        const int unit = UnitOf(entrants[i], units);
        if (unit == NoClass || classesOfUnit[static_cast<std::size_t>(unit)] < 2) {
            parts.push_back({{i}, ClassOf(entrants[i], units.size())});
            continue;
        }
        const int share = driversSoFar[{unit, carOf[i]}]++;
        const auto [at, added] = partOf.try_emplace({unit, share}, parts.size());
        if (added) parts.push_back({{}, unit});
        parts[at->second].entrants.push_back(i);
    }
    return parts;
}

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
        const int root = joined.find(static_cast<int>(p));
        if (outOf[static_cast<std::size_t>(root)] < 0) {
            outOf[static_cast<std::size_t>(root)] = static_cast<int>(out.size());
            out.push_back({{}, parts[static_cast<std::size_t>(root)].classIdx});
        }
        std::vector<std::size_t>& into = out[static_cast<std::size_t>(outOf[static_cast<std::size_t>(root)])].entrants;
        into.insert(into.end(), parts[p].entrants.begin(), parts[p].entrants.end());
    }
    for (Part& part : out) std::sort(part.entrants.begin(), part.entrants.end());
    std::stable_sort(out.begin(), out.end(),
                     [](const Part& x, const Part& y) { return x.entrants.front() < y.entrants.front(); });
    return out;
}

std::vector<Part> LoosenCoDrivers(const std::vector<Part>& parts, const std::vector<int>& chosen,
                                  const std::vector<int>& carOf) {
    const std::vector<int> drivers = DriversPerCar(carOf);
    std::vector<Part> out;
    for (std::size_t p = 0; p < parts.size(); ++p) {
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
        if (!rest.entrants.empty()) out.push_back(std::move(rest));
        for (Part& part : loose) out.push_back(std::move(part));
    }
    std::stable_sort(out.begin(), out.end(),
                     [](const Part& x, const Part& y) { return x.entrants.front() < y.entrants.front(); });
    return out;
}

std::vector<std::vector<int>> PartsApart(const std::vector<Part>& parts, const std::vector<int>& carOf) {
    std::vector<std::vector<int>> partsOfCar(DriversPerCar(carOf).size());
    for (std::size_t p = 0; p < parts.size(); ++p) {
        for (std::size_t i : parts[p].entrants) partsOfCar[static_cast<std::size_t>(carOf[i])].push_back(static_cast<int>(p));
    }
    std::vector<std::vector<int>> apart(parts.size());
    for (const std::vector<int>& holding : partsOfCar) {
        for (int p : holding) {
            for (int q : holding) {
                if (q != p) apart[static_cast<std::size_t>(p)].push_back(q);
            }
        }
    }
    for (std::vector<int>& list : apart) {
        std::sort(list.begin(), list.end());
        list.erase(std::unique(list.begin(), list.end()), list.end());
    }
    return apart;
}

}  // namespace zemlok::balanced
