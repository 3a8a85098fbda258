/*
 * Random problems from a seeded generator go through SearchGroups, and its answer is held against
 * references worked out here by other means. RandomProblem makes the weights and the mutual lists
 * of parts to keep apart, ExpectValid checks the form of an answer, and LargestLoad reduces it to
 * the number compared. Small problems are measured against full enumeration, larger ones between
 * LoadLowerBound and the greedy load. A last table pins LargestFirst and LoadLowerBound to fixed
 * answers.
 */
#include "balanced_groups/group_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <optional>

#include "grouping_fixtures.h"

namespace {

using namespace zemlok::balanced;
using groupfix::Rng;

// Reads x's list alone, so a pair must be entered in both lists, as RandomProblem and the table
// test do.
bool Apart(const PartsProblem& p, int x, int y) {
    const auto& list = p.apart[static_cast<std::size_t>(x)];
    return std::find(list.begin(), list.end(), y) != list.end();
}

// The yardstick, written out again: largest first (equal ones in index order), each into the
// lightest group it may join, the lower group on a tie. Its heaviest load, or nothing when stuck.
std::optional<std::int64_t> GreedyLargest(const PartsProblem& p) {
    std::vector<int> order(p.weights.size());
    std::iota(order.begin(), order.end(), 0);
    // Weights 3, 5, 3, 4 are taken in the order 1, 3, 0, 2. An unstable sort could swap parts 0
    // and 2, which can change the final load when they are kept apart from different parts.
    std::stable_sort(order.begin(), order.end(), [&](int x, int y) { return p.weights[x] > p.weights[y]; });
    std::vector<int> groupOf(p.weights.size(), -1);
    std::vector<std::int64_t> loads(static_cast<std::size_t>(p.groups), 0);
    for (int part : order) {
        int best = -1;
        for (int g = 0; g < p.groups; ++g) {
            bool open = true;
            for (std::size_t q = 0; q < groupOf.size(); ++q)
                if (groupOf[q] == g && Apart(p, part, static_cast<int>(q))) open = false;
            if (open && (best < 0 || loads[g] < loads[best])) best = g;
        }
        // No earlier part is moved to make room, so being stuck here does not prove that no
        // placement exists.
        if (best < 0) return std::nullopt;
        groupOf[part] = best;
        loads[best] += p.weights[part];
    }
    return *std::max_element(loads.begin(), loads.end());
}

// Every placement, up to the names of the groups: the lightest heaviest group, or nothing.
std::optional<std::int64_t> BruteForceOptimum(const PartsProblem& p) {
    const int n = static_cast<int>(p.weights.size());
    std::vector<int> groupOf(p.weights.size(), -1);
    std::vector<std::int64_t> loads(static_cast<std::size_t>(p.groups), 0);
    std::optional<std::int64_t> best;
    auto visit = [&](auto&& self, int part, int used) -> void {
        if (part == n) {
            const std::int64_t heaviest = *std::max_element(loads.begin(), loads.end());
            if (!best || heaviest < *best) best = heaviest;
            return;
        }
        // A part may join an opened group or open the next one, since groups differ by number
        // alone. Three parts in three groups then give 5 placements instead of 27; 12 parts in 4
        // groups give at most 700,075 instead of 16,777,216.
        for (int g = 0; g < std::min(used + 1, p.groups); ++g) {
            bool open = true;
            for (int q = 0; q < part; ++q)
                if (groupOf[q] == g && Apart(p, part, q)) open = false;
            if (!open) continue;
            groupOf[part] = g;
            loads[g] += p.weights[part];
            self(self, part + 1, std::max(used, g + 1));
            // Taken back before the next group is tried; otherwise the weight would stay in a
            // group the part has left and later loads would be too high.
            loads[g] -= p.weights[part];
            groupOf[part] = -1;
        }
    };
    visit(visit, 0, 0);
    return best;
}

PartsProblem RandomProblem(Rng& rng, int parts, int groups) {
    PartsProblem p;
    p.groups = groups;
    // One kind of weight holds for the whole problem. The last kind reaches 1,000,000,999, so
    // three such parts together pass the 32-bit range.
    const int kind = rng.below(3);
    for (int i = 0; i < parts; ++i) {
        p.weights.push_back(kind == 0   ? rng.between(1, 100)
                            : kind == 1 ? rng.between(1, 3)  // many ties
                                        : std::int64_t(rng.between(1, 1000000)) * 1000 + rng.below(1000));
    }
    p.apart.resize(static_cast<std::size_t>(parts));
    const int links = rng.below(parts + 1);
    for (int k = 0; k < links; ++k) {
        const int x = rng.below(parts), y = rng.below(parts);
        // A part linked to itself would fail ExpectValid whatever its group, as it would be
        // compared with itself.
        if (x == y || Apart(p, x, y)) continue;
        p.apart[x].push_back(y);
        p.apart[y].push_back(x);
    }
    for (auto& list : p.apart) std::sort(list.begin(), list.end());
    return p;
}

void ExpectValid(const PartsProblem& p, const Assignment& a) {
    ASSERT_EQ(a.size(), p.weights.size());
    for (std::size_t x = 0; x < a.size(); ++x) {
        ASSERT_TRUE(a[x] >= 0 && a[x] < p.groups);
        for (int y : p.apart[x]) EXPECT_NE(a[x], a[static_cast<std::size_t>(y)]) << "parts " << x << ", " << y;
    }
}

// Small problems (up to 12 parts, up to 4 groups): the search finds the optimum, keeps the parts
// apart, is never worse than largest first, and reports a knot exactly when there is no way.
TEST(GroupSearch, SmallProblemsGetTheOptimum) {
    Rng rng(20240523);
    for (int round = 0; round < 3000; ++round) {
        const int parts = round % 100 == 0 ? 12 : rng.between(1, 9);
        const PartsProblem p = RandomProblem(rng, parts, rng.between(1, 4));
        SCOPED_TRACE("round " + std::to_string(round));
        const SearchOutcome found = SearchGroups(p);
        const std::optional<std::int64_t> optimum = BruteForceOptimum(p);
        if (!optimum) {
            EXPECT_FALSE(found.tangled.empty());
            EXPECT_TRUE(found.assignment.empty());
            continue;
        }
        ASSERT_TRUE(found.tangled.empty());
        ExpectValid(p, found.assignment);
        // Loads are compared, not assignments, because several placements can share the lowest
        // heaviest load.
        EXPECT_EQ(LargestLoad(p, found.assignment), *optimum);
        if (const auto greedy = GreedyLargest(p)) {
            EXPECT_LE(LargestLoad(p, found.assignment), *greedy);
        }
    }
}

// Larger problems: the parts apart, never worse than largest first, never below what is possible.
TEST(GroupSearch, LargerProblemsAreNeverWorseThanLargestFirst) {
    Rng rng(77);
    for (int round = 0; round < 1000; ++round) {
        const PartsProblem p = RandomProblem(rng, rng.between(13, 120), rng.between(2, 10));
        SCOPED_TRACE("round " + std::to_string(round));
        const SearchOutcome found = SearchGroups(p);
        const std::optional<std::int64_t> greedy = GreedyLargest(p);
        // With at least 13 parts an empty assignment means a knot. Nothing is enumerated at this
        // size, so the check is that largest first is stuck too: its success would disprove the
        // knot.
        if (found.assignment.empty()) {
            EXPECT_FALSE(greedy.has_value()) << "a knot reported where largest first finds a way";
            continue;
        }
        ExpectValid(p, found.assignment);
        const std::int64_t heaviest = LargestLoad(p, found.assignment);
        if (greedy) {
            EXPECT_LE(heaviest, *greedy);
        }
        EXPECT_GE(heaviest, LoadLowerBound(p));
    }
}

TEST(GroupSearch, TheYardstickAndTheBound) {
    const struct {
        std::string what;
        std::vector<std::int64_t> weights;
        std::vector<std::pair<int, int>> apart;
        int groups;
        // The group of each part, or nothing when stuck. In the second case 5 goes to group 0 and
        // 4 to group 1; 3 may not join 4, so it goes to group 0, which ends at 8.
        std::optional<Assignment> greedy;
        // The even share rounded up, or the heaviest part if that is more: 15 over 2 groups gives
        // 8, while 12 over 3 gives 4 and the part of 10 raises it to 10. Links do not count, so
        // the stuck case still has a bound of 2.
        std::int64_t bound;
    } cases[] = {
        {"largest first, lower group on a tie", {3, 5, 3, 4}, {}, 2, Assignment{1, 0, 0, 1}, 8},
        {"a part kept from the lighter group", {5, 4, 3}, {{1, 2}}, 2, Assignment{0, 1, 0}, 6},
        {"stuck: three parts apart, two groups", {1, 1, 1}, {{0, 1}, {1, 2}, {0, 2}}, 2, std::nullopt, 2},
        {"a part heavier than the even share", {10, 1, 1}, {}, 3, Assignment{0, 1, 2}, 10},
    };
    for (const auto& c : cases) {
        PartsProblem p;
        p.groups = c.groups;
        p.weights = c.weights;
        p.apart.resize(c.weights.size());
        for (const auto& [x, y] : c.apart) {
            p.apart[x].push_back(y);
            p.apart[y].push_back(x);
        }
        EXPECT_EQ(LargestFirst(p), c.greedy) << c.what;
        EXPECT_EQ(LoadLowerBound(p), c.bound) << c.what;
    }
}

}  // namespace
