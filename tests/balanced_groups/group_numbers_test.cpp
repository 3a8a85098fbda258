#include "balanced_groups/group_numbers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "grouping_fixtures.h"

namespace {

using zemlok::balanced::GroupNumbers;

// Calls visit with every numbering (each group's number), in ascending order of the numbers of
// the groups taken in `order`.
template <typename Visit>
void EveryNumbering(const std::vector<int>& order, Visit visit) {
    std::vector<int> numbers(order.size());
    std::iota(numbers.begin(), numbers.end(), 1);
    do {
        std::vector<int> numberOf(order.size());
        for (std::size_t k = 0; k < order.size(); ++k) numberOf[static_cast<std::size_t>(order[k])] = numbers[k];
        visit(numberOf);
    } while (std::next_permutation(numbers.begin(), numbers.end()));
}

int Kept(const std::vector<int>& groupOf, const std::vector<int>& before, const std::vector<int>& numberOf) {
    int kept = 0;
    for (std::size_t i = 0; i < groupOf.size(); ++i) kept += numberOf[static_cast<std::size_t>(groupOf[i])] == before[i];
    return kept;
}

// Against every numbering: as many entrants keep their number as any numbering keeps, and of
// those the one nearest the default order (by first entrant) is taken.
TEST(GroupNumbers, KeepTheMostNumbersAgainstEveryPermutation) {
    groupfix::Rng rng(3321);
    for (int round = 0; round < 400; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const int groups = rng.between(1, 7);
        const int entrants = rng.between(groups, 30);
        std::vector<int> groupOf, before;
        for (int i = 0; i < entrants; ++i) {
            groupOf.push_back(rng.below(groups));
            before.push_back(rng.below(3) == 0 ? 0 : rng.between(-1, groups + 1));
        }
        // The default: groups by first entrant, empty ones last.
        std::vector<int> order;
        for (int g : groupOf)
            if (std::find(order.begin(), order.end(), g) == order.end()) order.push_back(g);
        for (int g = 0; g < groups; ++g)
            if (std::find(order.begin(), order.end(), g) == order.end()) order.push_back(g);
        // The first numbering with the most is the nearest the default.
        int most = -1;
        std::vector<int> first;
        EveryNumbering(order, [&](const std::vector<int>& numberOf) {
            const int kept = Kept(groupOf, before, numberOf);
            if (kept > most) {
                most = kept;
                first = numberOf;
            }
        });
        const std::vector<int> found = GroupNumbers(groupOf, before, groups);
        EXPECT_EQ(Kept(groupOf, before, found), most);
        EXPECT_EQ(found, first);

        // A rule on the order: the group of entrant 0 numbered last. The numbering taken keeps
        // the most numbers among those the rule takes, nearest the default on a tie.
        const auto last = [&](const std::vector<int>& numberOf) { return numberOf[static_cast<std::size_t>(groupOf[0])] == groups; };
        int mostAccepted = -1;
        std::vector<int> firstAccepted;
        EveryNumbering(order, [&](const std::vector<int>& numberOf) {
            if (last(numberOf) && Kept(groupOf, before, numberOf) > mostAccepted) {
                mostAccepted = Kept(groupOf, before, numberOf);
                firstAccepted = numberOf;
            }
        });
        EXPECT_EQ(zemlok::balanced::AcceptedGroupNumbers(groupOf, before, groups, last), firstAccepted);
        EXPECT_EQ(zemlok::balanced::AcceptedGroupNumbers(groupOf, before, groups, [](const std::vector<int>&) { return false; }),
                  std::nullopt);
    }
}

TEST(GroupNumbers, TheDefaultWithoutNumbersBefore) {
    EXPECT_EQ(GroupNumbers({2, 0, 2, 1}, {}, 4), (std::vector<int>{2, 3, 1, 4}));
    EXPECT_EQ(GroupNumbers({2, 0, 2, 1}, {0, 0, 0, 0}, 4), (std::vector<int>{2, 3, 1, 4}));
    // The same groups under other numbers: they keep them.
    EXPECT_EQ(GroupNumbers({2, 0, 2, 1}, {4, 1, 4, 3}, 4), (std::vector<int>{1, 3, 4, 2}));
}

}  // namespace
