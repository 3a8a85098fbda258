#include "balanced_groups/group_moves.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "grouping_fixtures.h"

namespace {

using namespace zemlok::balanced;
using groupfix::Rng;

struct Best {
    std::int64_t heaviest;
    int cost;
};

// Every placement within the budget that keeps the parts apart and is no further from the count
// than `now`: the lightest heaviest group below now's, and of those the cheapest; else now.
Best BruteForce(const MovesProblem& m) {
    const PartsProblem& p = m.parts;
    const std::size_t n = m.now.size();
    Best best{LargestLoad(p, m.now), 0};
    const std::int64_t unmet = Unmet(p, m.now);
    Assignment a(n, 0);
    for (;;) {
        int cost = 0;
        bool valid = true;
        for (std::size_t x = 0; x < n; ++x) {
            if (a[x] != m.now[x]) cost += m.cost[x];
            for (int y : p.apart[x]) valid = valid && a[x] != a[static_cast<std::size_t>(y)];
        }
        if (valid && cost <= m.budget && Unmet(p, a) <= unmet) {
            const std::int64_t heaviest = LargestLoad(p, a);
            if (heaviest < best.heaviest || (heaviest == best.heaviest && cost < best.cost)) best = {heaviest, cost};
        }
        std::size_t k = 0;
        while (k < n && ++a[k] == p.groups) a[k++] = 0;
        if (k == n) break;
    }
    return best;
}

// The fewest moves for the most gain, against every placement of small problems: the heaviest
// group as light as the budget allows, at the least cost, never further from a spread count,
// the parts apart; nothing moved where no move helps.
TEST(GroupMoves, TheFewestMovesForTheMostGainAgainstBruteForce) {
    Rng rng(3330);
    int improved = 0;
    for (int round = 0; round < 1500; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        MovesProblem m;
        PartsProblem& p = m.parts;
        p.groups = rng.between(2, 3);
        const int n = rng.between(1, 8);
        p.apart.resize(static_cast<std::size_t>(n));
        for (int x = 0; x < n; ++x) {
            p.weights.push_back(rng.below(2) ? rng.between(1, 6) : rng.between(1, 100));
            m.now.push_back(rng.below(p.groups));
            m.cost.push_back(rng.below(4) == 0 ? 0 : rng.between(1, 3));
        }
        for (int k = rng.below(3); k > 0; --k) {
            const int x = rng.below(n), y = rng.below(n);
            if (x == y || m.now[static_cast<std::size_t>(x)] == m.now[static_cast<std::size_t>(y)]) continue;
            p.apart[static_cast<std::size_t>(x)].push_back(y);
            p.apart[static_cast<std::size_t>(y)].push_back(x);
        }
        if (rng.below(3) == 0) {
            for (int x = 0; x < n; ++x) p.counts.push_back(rng.below(3));
            p.countSpread = rng.between(0, 2);
        }
        m.budget = rng.between(0, 4);
        const Best best = BruteForce(m);
        const MovesOutcome found = FewestMovesForMostGain(m, 1000000);
        ASSERT_EQ(found.assignment.size(), m.now.size());
        int cost = 0;
        for (std::size_t x = 0; x < m.now.size(); ++x) {
            if (found.assignment[x] != m.now[x]) cost += m.cost[x];
            for (int y : p.apart[x]) EXPECT_NE(found.assignment[x], found.assignment[static_cast<std::size_t>(y)]);
        }
        EXPECT_EQ(cost, found.cost);
        EXPECT_LE(Unmet(p, found.assignment), Unmet(p, m.now));
        EXPECT_EQ(LargestLoad(p, found.assignment), best.heaviest);
        EXPECT_EQ(found.cost, best.cost);
        if (best.heaviest == LargestLoad(p, m.now)) {
            EXPECT_EQ(found.assignment, m.now);
        } else {
            ++improved;
        }
    }
    EXPECT_GT(improved, 300);
}

}  // namespace
