#pragma once
// What every assignment of work must keep, checked from the entrants and their roles alone.
#include <gtest/gtest.h>

#include <vector>

#include "workers/work_assignment.h"

namespace workfix {

using namespace zemlok::workers;
using zemlok::EntrantRecord;

// Every entrant exactly once: in the turn its group works, its role one of its own or none, a
// station for workers and captains; the turns' roles and stations add up to the groups.
inline void ExpectEveryEntrantOnce(const std::vector<EntrantRecord>& e, const std::vector<RoleSet>& roles,
                                   const WorkAssignment& work) {
    const std::vector<EntrantWork> of = WorkOfEntrants(work, e.size());
    ASSERT_EQ(of.size(), e.size());
    std::vector<int> seen(e.size(), 0);
    for (const TurnWork& t : work.turns) {
        for (std::size_t i : t.members) {
            ++seen[i];
            EXPECT_EQ(e[i].GroupNo, t.turn.working);
            EXPECT_EQ(of[i].worksDuring, t.turn.running);
        }
        std::size_t placed = 0;
        for (Role r : AllRoles) {
            EXPECT_LE(static_cast<int>(t.filled[RoleIndex(r)].size()), t.needs[RoleIndex(r)]);
            for (std::size_t i : t.filled[RoleIndex(r)]) {
                EXPECT_TRUE(roles[i].has(r));
                EXPECT_EQ(of[i].role, r);
            }
            placed += t.filled[RoleIndex(r)].size();
        }
        for (std::size_t s = 0; s < t.stations.size(); ++s) {
            for (std::size_t i : t.stations[s]) {
                EXPECT_FALSE(of[i].role);
                EXPECT_EQ(of[i].station, static_cast<int>(s) + 1);
            }
            placed += t.stations[s].size();
        }
        EXPECT_EQ(placed, t.members.size());
    }
    for (std::size_t i : work.ungrouped) {
        ++seen[i];
        EXPECT_FALSE(of[i].worksDuring);
        EXPECT_FALSE(of[i].role);
    }
    for (std::size_t i = 0; i < e.size(); ++i) EXPECT_EQ(seen[i], 1) << "entrant " << i;
}

}  // namespace workfix
