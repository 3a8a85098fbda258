#pragma once
// Fields for the club's rules and posted groups: seeded random events with novice classes, cars
// of two or three drivers and groups already posted (a grouping of the early entrants, the late
// ones appended without a group), and the checks every plan of them must pass.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "balanced_groups/balanced_groups.h"
#include "balanced_groups/club_rules.h"
#include "grouping_fixtures.h"

namespace groupfix {

struct ClubField {
    std::vector<EntrantRecord> entrants;
    std::vector<std::string> classes;  // the class file's items; every third is a novice class
};

// `early` entrants in classes of 1 to 6, cars of two drivers now and then (numbers 500 apart,
// in one class mostly), grouped fresh into `groups` and so posted; then `late` more appended
// with no group, some of them co-drivers of posted entrants.
inline ClubField PostedField(Rng& rng, int early, int late, int groups) {
    ClubField f;
    const int classCount = rng.between(4, 14);
    for (int c = 0; c < classCount; ++c) f.classes.push_back((c % 3 == 2 ? "NOV" : "C") + std::to_string(c));
    std::vector<Driver> drivers;
    auto add = [&](int count) {
        for (int k = 0; k < count; ++k) {
            Driver d;
            d.car = static_cast<std::int16_t>(drivers.size() + 1);
            d.cls = static_cast<std::int16_t>(rng.below(classCount));
            d.lap = 45.0f + static_cast<float>(rng.below(40000)) / 1000.0f;
            if (!drivers.empty() && rng.below(8) == 0) {
                Driver& other = drivers[static_cast<std::size_t>(rng.below(static_cast<int>(drivers.size())))];
                if (other.shared[0] == 0 && other.car < 500) {
                    d.car = static_cast<std::int16_t>(other.car + 500);
                    if (rng.below(4)) d.cls = other.cls;
                    other.shared[0] = d.car;
                }
            }
            drivers.push_back(d);
        }
    };
    add(early);
    f.entrants = Roster(drivers);
    for (EntrantRecord& e : f.entrants) e.GroupNo = 0;
    zemlok::balanced::GroupingOptions fresh;
    fresh.groups = groups;
    fresh.measure = zemlok::balanced::Measure::Time;
    const auto first = zemlok::balanced::BalanceGroups(f.entrants, f.classes.size(), fresh);
    if (const auto* plan = std::get_if<zemlok::balanced::GroupPlan>(&first)) f.entrants = WithGroups(f.entrants, *plan);
    add(late);
    const std::vector<EntrantRecord> all = Roster(drivers);
    for (std::size_t i = f.entrants.size(); i < all.size(); ++i) {
        EntrantRecord entrant = all[i];
        entrant.GroupNo = 0;
        f.entrants.push_back(entrant);
    }
    // Shared numbers named after the posting, as a registrar adds them at the table.
    for (std::size_t i = 0; i < f.entrants.size(); ++i) f.entrants[i].SN = drivers[i].shared;
    return f;
}

// Whether the drivers of each car keep the co-driver rule.
inline void ExpectCoDriverRule(const std::vector<EntrantRecord>& e, std::size_t classCount, const GroupPlan& plan,
                               zemlok::balanced::CoDrivers rule, const std::string& where) {
    SCOPED_TRACE(where);
    const std::vector<std::size_t> leader = CarLeaders(e, classCount);
    std::map<std::size_t, std::multiset<int>> groupsOfCar;
    for (std::size_t i = 0; i < e.size(); ++i) groupsOfCar[leader[i]].insert(plan.groupOf[i]);
    for (const auto& [car, groups] : groupsOfCar) {
        const std::set<int> distinct(groups.begin(), groups.end());
        if (rule == zemlok::balanced::CoDrivers::Apart)
            EXPECT_EQ(distinct.size(), groups.size()) << "car of entrant " << car;
        else
            EXPECT_EQ(distinct.size(), 1u) << "car of entrant " << car;
    }
}

}  // namespace groupfix
