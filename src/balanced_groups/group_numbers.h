#pragma once
// The numbers a grouping's groups are posted under. By default each group is numbered by its
// first entrant in the roster (the groups left empty last); where entrants had numbers before,
// the groups are numbered to keep as many entrants as possible in the number they had: the best
// matching of groups to numbers, an assignment problem solved exactly over the sets of numbers
// (at most 2^groups x groups steps). Of numberings that keep as many, the one nearest the default
// order wins (each group in default order takes the lowest number it can), so a roster that had
// no numbers, or whose numbers the default order keeps, gets the default numbering.
#include <functional>
#include <optional>
#include <vector>

namespace zemlok::balanced {

// For each group (0 .. groups - 1) its number 1 .. groups. groupOf: each entrant's group, in
// roster order; before: each entrant's number before (1 .. groups count, any other none), as
// many as groupOf or none.
std::vector<int> GroupNumbers(const std::vector<int>& groupOf, const std::vector<int>& before, int groups);

// Numberings are tried one by one for up to this many groups (5040 of them).
inline constexpr int EveryNumberingUpTo = 7;

// Of the numberings `accept` takes (given each group's number), the one that keeps the most
// entrants in their number, nearest the default order on a tie: for up to EveryNumberingUpTo
// groups every numbering is tried, beyond only GroupNumbers' own. None when it takes none.
std::optional<std::vector<int>> AcceptedGroupNumbers(const std::vector<int>& groupOf, const std::vector<int>& before,
                                                     int groups,
                                                     const std::function<bool(const std::vector<int>&)>& accept);

}  // namespace zemlok::balanced
