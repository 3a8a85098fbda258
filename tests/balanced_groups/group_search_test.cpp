#include "balanced_groups/group_search.h"

#include <gtest/gtest.h>

#include "balanced_groups/exact_groups.h"

#include <algorithm>
#include <numeric>
#include <limits>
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

// Up to 20 parts the search finds the optimum: against every split into two groups, against
// every placement of 13 or 14 parts in three, and on fields made of groups of one load (the
// optimum is the bound), 16 to 20 parts in 3 to 10 groups.
TEST(GroupSearch, UpToTwentyPartsGetTheOptimum) {
    Rng rng(35);
    for (int round = 0; round < 60; ++round) {
        SCOPED_TRACE("two groups, round " + std::to_string(round));
        const PartsProblem p = RandomProblem(rng, rng.between(13, 20), 2);
        // Part 0 in the first group, every other part either side.
        const int n = static_cast<int>(p.weights.size());
        std::optional<std::int64_t> optimum;
        for (std::uint32_t set = 0; set < (1u << (n - 1)); ++set) {
            std::int64_t loads[2] = {0, 0};
            bool keeps = true;
            for (int x = 0; x < n && keeps; ++x) {
                const int gx = x == 0 ? 0 : (set >> (x - 1) & 1);
                loads[gx] += p.weights[static_cast<std::size_t>(x)];
                for (int y : p.apart[static_cast<std::size_t>(x)])
                    keeps = keeps && gx != (y == 0 ? 0 : static_cast<int>(set >> (y - 1) & 1));
            }
            if (keeps && (!optimum || std::max(loads[0], loads[1]) < *optimum)) optimum = std::max(loads[0], loads[1]);
        }
        const SearchOutcome found = SearchGroups(p);
        if (!optimum) {
            EXPECT_TRUE(found.assignment.empty());
            continue;
        }
        ExpectValid(p, found.assignment);
        EXPECT_EQ(LargestLoad(p, found.assignment), *optimum);
    }
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE("three groups, round " + std::to_string(round));
        const PartsProblem p = RandomProblem(rng, rng.between(13, 14), 3);
        const std::optional<std::int64_t> optimum = BruteForceOptimum(p);
        const SearchOutcome found = SearchGroups(p);
        ASSERT_EQ(found.assignment.empty(), !optimum);
        if (optimum) {
            EXPECT_EQ(LargestLoad(p, found.assignment), *optimum);
        }
    }
    for (int round = 0; round < 300; ++round) {
        PartsProblem p;
        p.groups = rng.between(3, 10);
        const int parts = rng.between(std::max(16, p.groups), 20);
        // Each group's load cut into pieces: every group can be made exactly `load`.
        const std::int64_t load = round % 2 ? rng.between(20, 60) : std::int64_t(rng.between(100000, 900000)) * 7;
        std::vector<int> pieces(static_cast<std::size_t>(p.groups), 1);
        for (int k = p.groups; k < parts; ++k) ++pieces[static_cast<std::size_t>(rng.below(p.groups))];
        for (int g = 0; g < p.groups; ++g) {
            std::int64_t left = load;
            for (int k = pieces[static_cast<std::size_t>(g)]; k > 1; --k) {
                const std::int64_t piece = 1 + static_cast<std::int64_t>(rng.next() % static_cast<std::uint64_t>(std::max<std::int64_t>(1, left - k)));
                p.weights.push_back(std::min(piece, left - (k - 1)));
                left -= p.weights.back();
            }
            p.weights.push_back(left);
        }
        for (std::size_t k = p.weights.size(); k > 1; --k) std::swap(p.weights[k - 1], p.weights[static_cast<std::size_t>(rng.below(static_cast<int>(k)))]);
        p.apart.resize(p.weights.size());
        SCOPED_TRACE("planted, round " + std::to_string(round));
        ASSERT_EQ(LoadLowerBound(p), load);
        const SearchOutcome found = SearchGroups(p);
        ExpectValid(p, found.assignment);
        EXPECT_EQ(LargestLoad(p, found.assignment), load);
    }
}

// Every assignment of a small problem, groups told apart: the least (unmet, heaviest) of those
// that keep the parts apart and in their allowed groups, or nothing.
std::optional<std::pair<std::int64_t, std::int64_t>> BruteForceBest(const PartsProblem& p) {
    const int n = static_cast<int>(p.weights.size());
    Assignment a(p.weights.size(), 0);
    std::optional<std::pair<std::int64_t, std::int64_t>> best;
    for (;;) {
        bool valid = true;
        for (int x = 0; x < n && valid; ++x) {
            if (!p.allowed.empty() && !(p.allowed[x] >> a[x] & 1)) valid = false;
            for (int y : p.apart[x]) valid = valid && a[x] != a[y];
        }
        if (valid) {
            const std::pair<std::int64_t, std::int64_t> score{Unmet(p, a), LargestLoad(p, a)};
            if (!best || score < *best) best = score;
        }
        int k = 0;
        while (k < n && ++a[k] == p.groups) a[k++] = 0;
        if (k == n) break;
    }
    return best;
}

// A random problem with loads already in the groups, allowed groups, and a count to spread.
PartsProblem PostedProblem(Rng& rng) {
    PartsProblem p = RandomProblem(rng, rng.between(1, 8), rng.between(2, 4));
    const int n = static_cast<int>(p.weights.size());
    if (rng.below(2)) {
        for (int g = 0; g < p.groups; ++g) p.base.push_back(rng.below(3) ? 0 : rng.between(0, 200));
    }
    if (rng.below(2)) {
        for (int x = 0; x < n; ++x) p.allowed.push_back(rng.below(3) ? (1u << p.groups) - 1 : 1u + rng.below((1 << p.groups) - 1));
    }
    if (rng.below(2)) {
        for (int x = 0; x < n; ++x) p.counts.push_back(rng.below(2) ? 0 : rng.between(1, 4));
        if (rng.below(2)) {
            for (int g = 0; g < p.groups; ++g) p.baseCounts.push_back(rng.below(3));
        }
        p.countSpread = rng.between(0, 2);
    }
    return p;
}

// Loads already placed, allowed groups and a spread count: the exact search finds the lightest
// placement that keeps the spread, and the whole search the best there is whenever some
// placement meets the spread; the least spread is the least there is.
TEST(GroupSearch, PostedLoadsAllowedGroupsAndASpreadCountAgainstBruteForce) {
    Rng rng(3302);
    for (int round = 0; round < 1500; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        PartsProblem p = PostedProblem(rng);
        const auto best = BruteForceBest(p);
        const SearchOutcome found = SearchGroups(p);
        if (!best) {
            EXPECT_TRUE(found.assignment.empty());
            continue;
        }
        ASSERT_FALSE(found.assignment.empty());
        ExpectValid(p, found.assignment);
        for (std::size_t x = 0; x < p.allowed.size(); ++x) EXPECT_TRUE(p.allowed[x] >> found.assignment[x] & 1) << x;
        if (best->first == 0) {
            EXPECT_EQ(Unmet(p, found.assignment), 0);
            EXPECT_EQ(LargestLoad(p, found.assignment), best->second);
            const ExactOutcome exact = ExactGroups(p, std::numeric_limits<std::int64_t>::max(), 1000000);
            EXPECT_TRUE(exact.proven);
            ASSERT_TRUE(exact.assignment.has_value());
            EXPECT_EQ(Unmet(p, *exact.assignment), 0);
            EXPECT_EQ(LargestLoad(p, *exact.assignment), best->second);
        }
        bool apartCounted = true;
        for (std::size_t x = 0; x < p.apart.size(); ++x) apartCounted = apartCounted && (p.apart[x].empty() || (x < p.counts.size() && p.counts[x] > 0));
        if (p.countSpread && apartCounted) {
            // With apart pairs only between counted parts, the least spread is the least at which
            // the brute force meets it.
            PartsProblem spread = p;
            int least = 0;
            for (;; ++least) {
                spread.countSpread = least;
                if (BruteForceBest(spread)->first == 0) break;
            }
            EXPECT_EQ(LeastCountSpread(p), least);
        }
    }
}

// A rule over whole groups: placements are ranked by it first, and on small problems the search
// finds the lightest that meets it; the rule is asked only about whole assignments.
TEST(GroupSearch, ARuleOverWholeGroupsIsKeptInEveryPhase) {
    Rng rng(3304);
    int met = 0;
    for (int round = 0; round < 600; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const bool longer = round % 4 == 0;
        PartsProblem p = RandomProblem(rng, longer ? 10 : rng.between(3, 8), longer ? 3 : rng.between(2, 4));
        // The toy rule: parts 0 and 1 in one group, part 2 in another, each broken pair counting 1.
        bool partial = false;
        p.rule = [&partial](const Assignment& a) -> std::int64_t {
            for (int g : a) partial = partial || g < 0;
            return (a[0] != a[1]) + (a[2] == a[0]);
        };
        const auto best = BruteForceBest(p);
        const SearchOutcome found = SearchGroups(p);
        EXPECT_FALSE(partial) << "the rule was asked about a partial assignment";
        if (!best) continue;
        ASSERT_FALSE(found.assignment.empty());
        ExpectValid(p, found.assignment);
        if (best->first == 0) {
            EXPECT_EQ(Unmet(p, found.assignment), 0);
            ++met;
            EXPECT_EQ(LargestLoad(p, found.assignment), best->second);
        }
    }
    EXPECT_GT(met, 300);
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
