// Seeded random rosters with roles: a failure names its round, and the same run makes it again.
#include <gtest/gtest.h>

#include <cstdint>

#include "balanced_groups/grouping_fixtures.h"
#include "work_fixtures.h"
#include "workers/staffing.h"
#include "workers/staffing_rule.h"

namespace {

using namespace zemlok::workers;
using zemlok::EntrantRecord;

using groupfix::Rng;

const std::vector<std::string> kClasses = {"CS", "NOVCS", "STX", "NOVSTX"};

// On rosters of any size and shape (groups left out, entrants in none, few or many members with
// roles, novices): every entrant once, each turn staffed exactly when its members can staff it,
// what is missing adding up to the empty slots, which the staffing rule counts alike, and the
// same roster the same assignment.
TEST(WorkProperties, SeededRostersKeepEveryRule) {
    Rng rng(3434);
    int staffed = 0, short_ = 0;
    for (int round = 0; round < 400; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const int size = 2 + rng.below(199);
        const int groups = 1 + rng.below(6);
        const int withRoles = rng.below(101);  // percent
        std::vector<EntrantRecord> e;
        std::vector<RoleSet> roles;
        for (int i = 0; i < size; ++i) {
            EntrantRecord r = zemlok::ClearedRecord();
            zemlok::StoreText(r.NameLast, "L" + std::to_string(i));
            r.IDCar = static_cast<std::int16_t>(i + 1);
            r.ClassIdx = static_cast<std::int16_t>(rng.below(5));  // 4: outside the class file
            r.GroupNo = static_cast<std::int16_t>(rng.below(12) == 0 ? 0 : 1 + rng.below(groups) * (1 + round % 2));
            e.push_back(r);
            roles.push_back(rng.below(100) < withRoles ? RoleSet::OfBits(static_cast<std::uint8_t>(rng.next()))
                                                       : RoleSet{});
        }
        NeedsOptions o;
        o.stations = 1 + rng.below(8);
        const WorkOutcome out = AssignWork(e, roles, kClasses, o);
        std::vector<std::int16_t> groupOf;
        for (const EntrantRecord& r : e) groupOf.push_back(r.GroupNo);
        const std::int64_t ruled = StaffingRule(e, roles, kClasses, o)(groupOf);
        if (std::holds_alternative<WorkRefusal>(out)) {
            EXPECT_GT(ruled, 0) << "no one can work, yet the rule is met";
            continue;
        }
        const WorkAssignment& work = std::get<WorkAssignment>(out);
        std::int64_t empty = 0;
        workfix::ExpectEveryEntrantOnce(e, roles, work);
        for (const TurnWork& t : work.turns) {
            std::vector<RoleSet> members;
            for (std::size_t i : t.members) members.push_back(roles[i]);
            EXPECT_EQ(t.staffed(), CanStaff(members, t.needs));
            EXPECT_EQ(t.novices, NovicesAmong(e, [&] {
                          std::vector<std::size_t> running;
                          for (std::size_t i = 0; i < e.size(); ++i)
                              if (e[i].GroupNo == t.turn.running) running.push_back(i);
                          return running;
                      }(), zemlok::NoviceClasses(kClasses, zemlok::DefaultNovicePrefix)));
            int missing = 0, told = 0;
            for (Role r : AllRoles) missing += t.missing(r);
            empty += missing;
            for (const Shortage& s : t.shortages) told += s.missing;
            EXPECT_EQ(told, missing);
            std::size_t most = 0, least = SIZE_MAX;
            for (const auto& station : t.stations) {
                most = std::max(most, station.size());
                least = std::min(least, station.size());
            }
            EXPECT_LE(most - least, 1u) << "stations of uneven size";
            (t.staffed() ? staffed : short_)++;
        }
        // The rule a search of groups asks counts the same empty slots as the assignment leaves.
        EXPECT_EQ(ruled, empty);
        const WorkAssignment again = std::get<WorkAssignment>(AssignWork(e, roles, kClasses, o));
        for (std::size_t k = 0; k < work.turns.size(); ++k) {
            EXPECT_EQ(again.turns[k].filled, work.turns[k].filled);
            EXPECT_EQ(again.turns[k].stations, work.turns[k].stations);
        }
    }
    // The shapes give turns of both kinds: the rounds test something.
    EXPECT_GT(staffed, 50);
    EXPECT_GT(short_, 50);
}

}  // namespace
