// The matching against a brute force over every way to give members roles, and the shortages.
#include "workers/staffing.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "balanced_groups/grouping_fixtures.h"

namespace {

using namespace zemlok::workers;

RoleCounts Needs(int instructor, int timing, int grid, int start, int captain) {
    return {instructor, timing, grid, start, captain};
}

// Every member's role checked: one of its own, and no role over its need.
void ExpectSound(const std::vector<RoleSet>& members, const RoleCounts& needs, const Staffing& s) {
    ASSERT_EQ(s.roleOf.size(), members.size());
    RoleCounts counted{};
    for (std::size_t m = 0; m < members.size(); ++m) {
        if (!s.roleOf[m]) continue;
        EXPECT_TRUE(members[m].has(*s.roleOf[m])) << "member " << m;
        ++counted[RoleIndex(*s.roleOf[m])];
    }
    int missing = 0;
    for (Role r : AllRoles) {
        EXPECT_EQ(counted[RoleIndex(r)], s.filled[RoleIndex(r)]);
        EXPECT_LE(counted[RoleIndex(r)], needs[RoleIndex(r)]);
        missing += needs[RoleIndex(r)] - counted[RoleIndex(r)];
    }
    EXPECT_EQ(missing, s.missing);
}

// The most slots any choice fills: each member none or one of its roles.
int BruteForceFilled(const std::vector<RoleSet>& members, const RoleCounts& needs, std::size_t m = 0,
                     RoleCounts used = {}) {
    if (m == members.size()) {
        int filled = 0;
        for (int u : used) filled += u;
        return filled;
    }
    int best = BruteForceFilled(members, needs, m + 1, used);
    for (Role r : members[m].roles()) {
        if (used[RoleIndex(r)] >= needs[RoleIndex(r)]) continue;
        RoleCounts more = used;
        ++more[RoleIndex(r)];
        best = std::max(best, BruteForceFilled(members, needs, m + 1, more));
    }
    return best;
}

int Missing(const std::vector<Shortage>& shortages) {
    int missing = 0;
    for (const Shortage& s : shortages) missing += s.missing;
    return missing;
}

TEST(StaffTurn, ARoleNobodyHoldsIsShortByItsWholeNeed) {
    const std::vector<RoleSet> members = {{Role::Timing}, {Role::Timing}, {}, {Role::Grid}, {Role::Grid}, {}};
    const RoleCounts needs = Needs(0, 2, 2, 1, 0);
    const Staffing s = StaffTurn(members, needs);
    ExpectSound(members, needs, s);
    EXPECT_EQ(s.missing, 1);
    EXPECT_EQ(s.filled[RoleIndex(Role::Start)], 0);
    EXPECT_FALSE(CanStaff(members, needs));
    const std::vector<Shortage> shortages = Shortages(members, needs);
    ASSERT_EQ(shortages.size(), 1u);
    EXPECT_EQ(shortages[0].roles, RoleSet{Role::Start});
    EXPECT_EQ(shortages[0].needed, 1);
    EXPECT_EQ(shortages[0].holders, 0);
    EXPECT_EQ(shortages[0].missing, 1);
}

TEST(StaffTurn, OneMemberFillsOneRoleOfTwo) {
    // Ann holds Timing and Grid; each needs one: alone she cannot fill both.
    const RoleCounts needs = Needs(0, 1, 1, 0, 0);
    const std::vector<RoleSet> ann = {{Role::Timing, Role::Grid}};
    const Staffing alone = StaffTurn(ann, needs);
    EXPECT_EQ(alone.roleOf[0], Role::Timing);
    EXPECT_EQ(alone.missing, 1);
    const std::vector<Shortage> shortages = Shortages(ann, needs);
    ASSERT_EQ(shortages.size(), 1u);
    EXPECT_EQ(shortages[0].roles, (RoleSet{Role::Timing, Role::Grid}));
    EXPECT_EQ(shortages[0].needed, 2);
    EXPECT_EQ(shortages[0].holders, 1);
    // With Bob, who holds Timing only, after her: she moves on to Grid.
    const std::vector<RoleSet> both = {{Role::Timing, Role::Grid}, {Role::Timing}};
    const Staffing s = StaffTurn(both, needs);
    EXPECT_EQ(s.roleOf[0], Role::Grid);
    EXPECT_EQ(s.roleOf[1], Role::Timing);
    EXPECT_TRUE(s.complete());
    EXPECT_TRUE(CanStaff(both, needs));
    EXPECT_TRUE(Shortages(both, needs).empty());
}

TEST(StaffTurn, TiesGoByMemberOrder) {
    const std::vector<RoleSet> members = {{Role::Timing}, {Role::Timing}, {Role::Timing}, {Role::Timing, Role::Start}};
    const Staffing s = StaffTurn(members, Needs(0, 2, 0, 1, 0));
    EXPECT_EQ(s.roleOf, (std::vector<std::optional<Role>>{Role::Timing, Role::Timing, std::nullopt, Role::Start}));
}

TEST(Shortages, RolesSharingMembersAreShortTogether) {
    // Timing needs 2 and only Ann holds it; Grid needs 2, held by Ann and Bob. Timing alone is
    // one short, but with Grid two slots stay empty: the two are told as one.
    const std::vector<RoleSet> members = {{Role::Timing, Role::Grid}, {Role::Grid}, {}};
    const RoleCounts needs = Needs(0, 2, 2, 0, 0);
    const std::vector<Shortage> s = Shortages(members, needs);
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(s[0].roles, (RoleSet{Role::Timing, Role::Grid}));
    EXPECT_EQ(s[0].needed, 4);
    EXPECT_EQ(s[0].holders, 2);
    EXPECT_EQ(s[0].missing, 2);
    EXPECT_EQ(StaffTurn(members, needs).missing, 2);
}

TEST(Shortages, RolesWithoutSharedMembersAreToldApart) {
    // Nobody instructs or starts; Timing is short one; Grid is staffed and so not named.
    const std::vector<RoleSet> members = {{Role::Timing}, {Role::Grid}, {Role::Grid, Role::Captain}, {}};
    const std::vector<Shortage> s = Shortages(members, Needs(3, 2, 2, 1, 0));
    ASSERT_EQ(s.size(), 3u);
    EXPECT_EQ(s[0].roles, RoleSet{Role::Instructor});
    EXPECT_EQ(s[0].missing, 3);
    EXPECT_EQ(s[1].roles, RoleSet{Role::Timing});
    EXPECT_EQ(s[1].holders, 1);
    EXPECT_EQ(s[1].missing, 1);
    EXPECT_EQ(s[2].roles, RoleSet{Role::Start});
    EXPECT_EQ(s[2].missing, 1);
}

TEST(StaffTurn, FillsAsManySlotsAsAnyChoiceAndTheShortagesAccountForTheRest) {
    groupfix::Rng rng(34);
    for (int round = 0; round < 3000; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const std::size_t count = rng.next() % 8;
        std::vector<RoleSet> members;
        // Most members hold nothing or one role, as on a real field.
        for (std::size_t m = 0; m < count; ++m) {
            const std::uint64_t draw = rng.next();
            members.push_back(draw % 3 == 0 ? RoleSet{} : RoleSet::OfBits(static_cast<std::uint8_t>(draw >> 8)));
        }
        RoleCounts needs{};
        for (int& n : needs) n = static_cast<int>(rng.next() % 3);
        const Staffing s = StaffTurn(members, needs);
        ExpectSound(members, needs, s);
        int total = 0;
        for (int n : needs) total += n;
        EXPECT_EQ(total - s.missing, BruteForceFilled(members, needs));
        EXPECT_EQ(CanStaff(members, needs), s.complete());
        EXPECT_EQ(MissingSlots(TallyOf(members), needs), s.missing);
        const std::vector<Shortage> shortages = Shortages(members, needs);
        EXPECT_EQ(Missing(shortages), s.missing);
        for (const Shortage& sh : shortages) {
            EXPECT_GT(sh.missing, 0);
            EXPECT_EQ(sh.missing, sh.needed - sh.holders);
        }
        // The same members give the same matching.
        EXPECT_EQ(StaffTurn(members, needs).roleOf, s.roleOf);
    }
}

}  // namespace
