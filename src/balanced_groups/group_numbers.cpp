/*
 * Numbers groups by dynamic programming over sets of used numbers. MatchingOf counts how many
 * entrants each group would keep under each number, with the groups in order of first entrant.
 * GroupNumbers fills a table of the best total from the last group back to the first, then walks
 * it forward to read off the numbers. AcceptedGroupNumbers offers that result to the caller's test
 * and, when it is refused, lists the permutations, best total first.
 */
#include "balanced_groups/group_numbers.h"

#include <algorithm>
#include <cstdint>
#include <numeric>

namespace zemlok::balanced {
namespace {

// The groups in default order (by first entrant, empty ones last), and kept[k][j]: the entrants
// of the k-th group in that order who had number j + 1.
struct Matching {
    std::vector<int> order;
    std::vector<std::vector<int>> kept;
};

// Entries of groupOf index vectors unchecked, so they must lie in 0 .. groups - 1. With groupOf
// {2, 0, 2}, before {1, 3, 1} and 3 groups, order is {2, 0, 1}, kept[0][0] is 2 and kept[1][2] is
// 1.
Matching MatchingOf(const std::vector<int>& groupOf, const std::vector<int>& before, int groups) {
    const std::size_t n = static_cast<std::size_t>(groups);
    Matching m;
    std::vector<bool> seen(n, false);
    for (int g : groupOf) {
        if (!seen[static_cast<std::size_t>(g)]) {
            seen[static_cast<std::size_t>(g)] = true;
            m.order.push_back(g);
        }
    }
    for (std::size_t g = 0; g < n; ++g) {
        if (!seen[g]) m.order.push_back(static_cast<int>(g));
    }
    m.kept.assign(n, std::vector<int>(n, 0));
    // The inverse of order: from a group to its position, which is the row of kept.
    std::vector<int> rank(n);
    for (std::size_t k = 0; k < n; ++k) rank[static_cast<std::size_t>(m.order[k])] = static_cast<int>(k);
    for (std::size_t i = 0; i < groupOf.size() && i < before.size(); ++i) {
        if (before[i] >= 1 && before[i] <= groups)
            ++m.kept[static_cast<std::size_t>(rank[static_cast<std::size_t>(groupOf[i])])][static_cast<std::size_t>(before[i] - 1)];
    }
    return m;
}

}  // namespace

std::vector<int> GroupNumbers(const std::vector<int>& groupOf, const std::vector<int>& before, int groups) {
    const std::size_t n = static_cast<std::size_t>(groups);
    const Matching matching = MatchingOf(groupOf, before, groups);
    const std::vector<int>& order = matching.order;
    const std::vector<std::vector<int>>& kept = matching.kept;
    // most[used]: the most entrants the groups from popcount(used) on can keep with the numbers
    // not in `used`.
    const std::uint32_t all = (std::uint32_t{1} << n) - 1;
    // The full set keeps 0, as no group is left to number. The table has 2^groups entries and the
    // shifts are on 32 bits, so groups must stay below 32.
    std::vector<int> most(std::size_t{1} << n, 0);
    // Downwards, because adding a number to a set gives a larger value, whose entry must be final
    // already. The test comes before the decrement, so the first set handled is all - 1 and the
    // last is 0.
    for (std::uint32_t used = all; used-- > 0;) {
        const std::size_t k = static_cast<std::size_t>(__builtin_popcount(used));
        int best = 0;
        for (std::size_t j = 0; j < n; ++j) {
            if (!(used >> j & 1)) best = std::max(best, kept[k][j] + most[used | std::uint32_t{1} << j]);
        }
        most[used] = best;
    }
    std::vector<int> numberOf(n, 0);
    std::uint32_t used = 0;
    for (std::size_t k = 0; k < n; ++k) {
        for (std::size_t j = 0; j < n; ++j) {
            if (used >> j & 1) continue;
            // Some free number reaches the best total, so the first that does is the lowest and
            // costs nothing later. In the example above group 2 takes 1; group 0 passes over 2,
            // which would lose its one entrant, and takes 3; group 1 is left with 2.
            if (kept[k][j] + most[used | std::uint32_t{1} << j] == most[used]) {
                numberOf[static_cast<std::size_t>(order[k])] = static_cast<int>(j) + 1;
                used |= std::uint32_t{1} << j;
                break;
            }
        }
    }
    return numberOf;
}

std::optional<std::vector<int>> AcceptedGroupNumbers(const std::vector<int>& groupOf, const std::vector<int>& before,
                                                     int groups,
                                                     const std::function<bool(const std::vector<int>&)>& accept) {
    const std::vector<int> best = GroupNumbers(groupOf, before, groups);
    if (accept(best)) return best;
    if (groups > EveryNumberingUpTo) return std::nullopt;
    const Matching m = MatchingOf(groupOf, before, groups);
    const std::size_t n = static_cast<std::size_t>(groups);
    // Every numbering as the numbers of the groups in default order, in ascending order (the
    // nearest the default first), and then the most kept first.
    std::vector<std::pair<int, std::vector<int>>> all;
    std::vector<int> numbers(n);
    // Must start ascending: next_permutation returns false on wrapping round to this order, so a
    // later start would skip numberings.
    std::iota(numbers.begin(), numbers.end(), 1);
    do {
        int kept = 0;
        for (std::size_t k = 0; k < n; ++k) kept += m.kept[k][static_cast<std::size_t>(numbers[k] - 1)];
        all.emplace_back(kept, numbers);
    } while (std::next_permutation(numbers.begin(), numbers.end()));
    // Stable, so that equal totals stay in ascending order, which is the tie rule.
    std::stable_sort(all.begin(), all.end(), [](const auto& x, const auto& y) { return x.first > y.first; });
    for (const auto& [kept, inOrder] : all) {
        std::vector<int> numberOf(n);
        // From positions in default order back to group indices, the form accept and the caller
        // read.
        for (std::size_t k = 0; k < n; ++k) numberOf[static_cast<std::size_t>(m.order[k])] = inOrder[k];
        if (accept(numberOf)) return numberOf;
    }
    return std::nullopt;
}

}  // namespace zemlok::balanced
