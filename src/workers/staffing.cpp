// The matching by augmenting paths over the roles (members to roles with slots as capacities),
// and the shortages by the sets of roles, all 31 of them.
#include "workers/staffing.h"

#include <algorithm>
#include <bit>

namespace zemlok::workers {
namespace {

constexpr unsigned AllSets = 1u << RoleCount;

class Matcher {
public:
    Matcher(const std::vector<RoleSet>& members, const RoleCounts& needs)
        : members_(members), needs_(needs) {
        out_.roleOf.resize(members.size());
    }

    Staffing run() {
        for (std::size_t m = 0; m < members_.size(); ++m) {
            seen_.fill(false);
            place(m);
        }
        for (Role r : AllRoles) out_.missing += needs_[RoleIndex(r)] - out_.filled[RoleIndex(r)];
        return std::move(out_);
    }

private:
    // Gives member m a role of its own: the first with a slot free, else one whose holder can
    // move on to another role of theirs (found the same way). Each role is looked into once a
    // search, so the search goes no deeper than the roles.
    bool place(std::size_t m) {
        for (Role r : members_[m].roles()) {
            const std::size_t ri = RoleIndex(r);
            if (seen_[ri] || out_.filled[ri] >= needs_[ri]) continue;
            out_.roleOf[m] = r;
            ++out_.filled[ri];
            holders_[ri].push_back(m);
            return true;
        }
        for (Role r : members_[m].roles()) {
            const std::size_t ri = RoleIndex(r);
            if (seen_[ri]) continue;
            seen_[ri] = true;
            for (std::size_t& holder : holders_[ri]) {
                if (place(holder)) {
                    holder = m;
                    out_.roleOf[m] = r;
                    return true;
                }
            }
        }
        return false;
    }

    const std::vector<RoleSet>& members_;
    const RoleCounts& needs_;
    Staffing out_;
    std::array<std::vector<std::size_t>, RoleCount> holders_;  // the members filling each role
    std::array<bool, RoleCount> seen_{};
};

int Needed(const RoleCounts& needs, unsigned set) {
    int n = 0;
    for (Role r : AllRoles) {
        if (set & (1u << RoleIndex(r))) n += needs[RoleIndex(r)];
    }
    return n;
}

// For each set of roles, the members holding one of them: all members but those whose roles lie
// within the other roles (a sum over subsets, five passes over the 32 sets).
std::array<int, AllSets> HoldersBySet(const RoleTally& tally) {
    std::array<int, AllSets> within = tally;  // members whose roles lie within the set
    for (unsigned bit = 1; bit < AllSets; bit <<= 1) {
        for (unsigned set = 0; set < AllSets; ++set) {
            if (set & bit) within[set] += within[set ^ bit];
        }
    }
    std::array<int, AllSets> holders{};
    for (unsigned set = 0; set < AllSets; ++set) holders[set] = within[AllSets - 1] - within[(AllSets - 1) & ~set];
    return holders;
}

}  // namespace

Staffing StaffTurn(const std::vector<RoleSet>& members, const RoleCounts& needs) { return Matcher(members, needs).run(); }

RoleTally TallyOf(const std::vector<RoleSet>& members) {
    RoleTally tally{};
    for (const RoleSet& m : members) ++tally[m.bits()];
    return tally;
}

int MissingSlots(const RoleTally& tally, const RoleCounts& needs) {
    const std::array<int, AllSets> holders = HoldersBySet(tally);
    int missing = 0;
    for (unsigned set = 1; set < AllSets; ++set) missing = std::max(missing, Needed(needs, set) - holders[set]);
    return missing;
}

bool CanStaff(const std::vector<RoleSet>& members, const RoleCounts& needs) {
    return MissingSlots(TallyOf(members), needs) == 0;
}

std::vector<Shortage> Shortages(const std::vector<RoleSet>& members, const RoleCounts& needs) {
    const std::array<int, AllSets> holders = HoldersBySet(TallyOf(members));
    unsigned worst = 0;
    int worstMissing = 0;
    for (unsigned set = 1; set < AllSets; ++set) {
        const int missing = Needed(needs, set) - holders[set];
        if (missing > worstMissing ||
            (missing == worstMissing && missing > 0 && std::popcount(set) < std::popcount(worst))) {
            worst = set;
            worstMissing = missing;
        }
    }
    // The parts: the worst set's roles joined where a member holds two of them.
    std::array<unsigned, RoleCount> part{};
    for (Role r : AllRoles) part[RoleIndex(r)] = 1u << RoleIndex(r);
    for (const RoleSet& m : members) {
        const unsigned held = m.bits() & worst;
        unsigned joined = 0;
        for (unsigned p : part) {
            if (p & held) joined |= p;
        }
        for (unsigned& p : part) {
            if (p & joined) p = joined;
        }
    }
    std::vector<Shortage> out;
    unsigned told = 0;
    for (Role r : AllRoles) {
        const unsigned p = part[RoleIndex(r)] & worst;
        if (p == 0 || (p & told)) continue;
        told |= p;
        out.push_back({RoleSet::OfBits(static_cast<std::uint8_t>(p)), Needed(needs, p), holders[p],
                       Needed(needs, p) - holders[p]});
    }
    return out;
}

}  // namespace zemlok::workers
