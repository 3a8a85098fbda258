#pragma once
// Entrants and fields for the tests of balanced groups, a seeded generator so that a failing
// field can be made again, and the rules every plan must keep, checked from the entrants alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "balanced_groups/balanced_groups.h"
#include "entrants/entrant_record.h"
#include "entrants/sharing_reference.h"

namespace groupfix {

using zemlok::EntrantRecord;
using zemlok::balanced::GroupPlan;

struct Driver {
    std::int16_t car = 0;
    std::int16_t cls = 0;
    float lap = 60;
    std::array<std::int16_t, 3> shared{};
};

// Every field filled, and distinct from entrant to entrant, so that a change to any byte but the
// group shows.
inline EntrantRecord Make(const Driver& d, std::size_t at) {
    EntrantRecord r = zemlok::ClearedRecord();
    zemlok::StoreText(r.NameFirst, "First" + std::to_string(at));
    zemlok::StoreText(r.NameLast, "Last" + std::to_string(at));
    zemlok::StoreText(r.ModCar, "Model " + std::to_string(at % 7));
    zemlok::StoreText(r.CarColor, "Colour" + std::to_string(at % 5));
    r.IDCar = d.car;
    r.ClassIdx = d.cls;
    r.GroupNo = static_cast<std::int16_t>(at % 3 == 0 ? 7 : 0);
    r.LapEst = d.lap;
    r.SN = d.shared;
    r.Lap = {static_cast<float>(at) + 0.25f, 61.5f, -1.0f};
    return r;
}

inline std::vector<EntrantRecord> Roster(const std::vector<Driver>& drivers) {
    std::vector<EntrantRecord> out;
    for (std::size_t i = 0; i < drivers.size(); ++i) out.push_back(Make(drivers[i], i));
    return out;
}

// splitmix64: the same numbers on every machine and library.
class Rng {
public:
    explicit Rng(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    int below(int n) { return static_cast<int>(next() % static_cast<std::uint64_t>(n)); }
    int between(int lo, int hi) { return lo + below(hi - lo + 1); }

private:
    std::uint64_t state_;
};

// The drivers of each car as the tests see them: entrants joined by sharing (the rule read
// plainly, with classes known by their count only), directly or through others; for each entrant
// the lowest position among the drivers of its car.
inline std::vector<std::size_t> CarLeaders(const std::vector<EntrantRecord>& e, std::size_t classCount) {
    return sharingref::CarLeaders(e, std::vector<std::string>(classCount));
}

inline int ClassKey(const EntrantRecord& r, std::size_t classCount) {
    return r.ClassIdx >= 0 && static_cast<std::size_t>(r.ClassIdx) < classCount ? r.ClassIdx : -1;
}

// The hard rules of a plan for these entrants: everyone placed in 1..N, no two drivers of one
// car in one group, every class whole unless drivers of one car run in it (and then, when all of
// its cars' drivers run in it, in exactly as many groups as the most drivers of one car in it),
// every split noted, and summaries that add up. Failures are reported with `where`.
inline void ExpectHardRules(const std::vector<EntrantRecord>& e, std::size_t classCount, int n, bool splitClasses,
                            const GroupPlan& plan, const std::string& where) {
    SCOPED_TRACE(where);
    ASSERT_EQ(plan.groupOf.size(), e.size());
    ASSERT_EQ(plan.groups.size(), static_cast<std::size_t>(n));
    for (std::int16_t g : plan.groupOf) ASSERT_TRUE(g >= 1 && g <= n) << "group " << g;

    const std::vector<std::size_t> leader = CarLeaders(e, classCount);
    std::map<std::size_t, std::set<int>> groupsOfCar;
    std::map<std::size_t, int> driversOfCar;
    for (std::size_t i = 0; i < e.size(); ++i) {
        EXPECT_TRUE(groupsOfCar[leader[i]].insert(plan.groupOf[i]).second)
            << "entrant " << i << " in group " << plan.groupOf[i] << " with another driver of its car";
        ++driversOfCar[leader[i]];
    }

    std::map<int, std::set<int>> groupsOfClass;
    std::map<int, std::map<std::size_t, int>> carDriversInClass;
    std::set<int> reachesOut;  // classes with a shared car whose drivers run in other classes too
    for (std::size_t i = 0; i < e.size(); ++i) {
        const int c = ClassKey(e[i], classCount);
        if (c < 0) continue;
        groupsOfClass[c].insert(plan.groupOf[i]);
        ++carDriversInClass[c][leader[i]];
    }
    for (auto& [c, cars] : carDriversInClass) {
        for (const auto& [car, count] : cars)
            if (count != driversOfCar[car]) reachesOut.insert(c);
    }
    std::map<int, std::vector<int>> noted;
    for (const auto& s : plan.splitForCoDrivers) noted[s.classIdx] = s.groups;
    for (const auto& [c, groups] : groupsOfClass) {
        if (splitClasses) continue;
        int most = 0;
        bool shared = false;
        for (const auto& [car, count] : carDriversInClass[c]) {
            most = std::max(most, count);
            shared = shared || driversOfCar[car] > 1;
        }
        if (!shared) {
            EXPECT_EQ(groups.size(), 1u) << "class " << c << " split without co-drivers";
        } else if (!reachesOut.count(c)) {
            EXPECT_EQ(groups.size(), static_cast<std::size_t>(most)) << "class " << c;
        }
        if (groups.size() > 1) {
            EXPECT_EQ(noted[c], std::vector<int>(groups.begin(), groups.end())) << "class " << c;
        } else {
            EXPECT_EQ(noted.count(c), 0u) << "class " << c << " noted as split";
        }
    }

    int cars = 0;
    for (std::size_t k = 0; k < plan.groups.size(); ++k) {
        const auto& g = plan.groups[k];
        EXPECT_EQ(g.number, static_cast<int>(k) + 1);
        EXPECT_EQ(g.cars, std::count(plan.groupOf.begin(), plan.groupOf.end(), g.number));
        cars += g.cars;
    }
    EXPECT_EQ(cars, static_cast<int>(e.size()));
}

// Whether a car of these entrants has more drivers than there are groups.
inline bool CarBeyond(const std::vector<EntrantRecord>& e, std::size_t classCount, int n) {
    std::map<std::size_t, int> drivers;
    for (std::size_t l : CarLeaders(e, classCount))
        if (++drivers[l] > n) return true;
    return false;
}

}  // namespace groupfix
