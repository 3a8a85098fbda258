#include "balanced_groups/group_parts.h"

#include <algorithm>
#include <map>

#include "balanced_groups/balanced_groups.h"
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

std::vector<Part> WholeClassParts(const std::vector<EntrantRecord>& entrants, std::size_t classCount,
                                  const std::vector<int>& carOf) {
    std::vector<Part> parts;
    // The part of (class, n): the class's n-th share, n counting the drivers of one car before.
    std::map<std::pair<int, int>, std::size_t> partOf;
    std::map<std::pair<int, int>, int> driversSoFar;  // (class, car) -> drivers met
    for (std::size_t i = 0; i < entrants.size(); ++i) {
        const int cls = ClassOf(entrants[i], classCount);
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

std::vector<Part> EntrantParts(const std::vector<EntrantRecord>& entrants, std::size_t classCount) {
    std::vector<Part> parts;
    for (std::size_t i = 0; i < entrants.size(); ++i) parts.push_back({{i}, ClassOf(entrants[i], classCount)});
    return parts;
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
