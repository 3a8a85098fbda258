#pragma once
// Drivers who share a car: the one rule the check, the sheets and the run groups read sharing by.
//
// An entrant lists up to three shared numbers, the numbers under which its car runs again. Many
// clubs number cars per class, so one number may be held by several entrants; a shared number N
// of entrant X names, among the other entrants holding car number N:
//   1. the only one, when only one holds N;
//   2. else those that list X's own car number among their shared numbers (a mutual listing);
//   3. else those in X's class;
//   4. else those whose class has the name of X's class once a novice prefix (NovicePrefix) is
//      taken off the one or the other (NOVCS and CS);
//   5. else no one: the number is ambiguous, and the check says so.
// Two entrants share a car when either names the other; the drivers of one car are the entrants
// joined by sharing, directly or through other drivers of it (12 names 112, 112 names 212).
// Pure; a roster of n entrants costs a sort of n and a look at the holders of each listed
// number, never a look at every pair of entrants.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "entrants/entrant_record.h"

namespace zemlok {

// Whether the number is one of the entrant's shared numbers (a shared number of 0 is none).
bool ListsSharedNumber(const EntrantRecord& entrant, std::int16_t number);

// The class names' prefix of a novice variant: NOVCS is CS for novices. Any case.
inline constexpr std::string_view NovicePrefix = "NOV";

// The entrants of a roster by car number, so that the holders of a number are found without a
// look at every entrant (a look at every pair of 200 entrants was most of a check).
class CarNumberIndex {
public:
    explicit CarNumberIndex(std::span<const EntrantRecord> entrants);
    // The car numbers held, each once, from the lowest.
    std::vector<std::int16_t> numbers() const;
    // The positions (from 0, in roster order) of the entrants whose car number is number.
    std::span<const std::size_t> holders(std::int16_t number) const;

private:
    std::vector<std::int16_t> numbers_;    // ascending, one an entrant
    std::vector<std::size_t> positions_;  // the entrant of each
};

// Which step of the rule named the holders of a shared number.
enum class SharingStep {
    OnlyHolder,     // one other entrant holds the number
    MutualListing,  // those of its holders that list the entrant's car number
    SameClass,      // those of its holders in the entrant's class
    NoviceVariant,  // those whose class is the entrant's with or without the novice prefix
    Ambiguous,      // several hold it and nothing tells them apart: no one is named
};

// One shared number of one entrant, held by at least one other entrant.
struct SharedNumberLink {
    std::size_t entrant = 0;  // who lists the number (position from 0)
    std::int16_t number = 0;  // the shared number
    SharingStep step = SharingStep::OnlyHolder;
    // The holders it names, in roster order; for Ambiguous every other holder, none of them named.
    std::vector<std::size_t> holders;

    bool named() const { return step != SharingStep::Ambiguous; }
    bool operator==(const SharedNumberLink&) const = default;
};

// The rule applied to a roster once, for every reader of sharing.
class CarSharing {
public:
    // classItems: the class file's items in file order (ClassIdx k is item k); an entrant whose
    // ClassIdx is outside them has no class, which steps 3 and 4 never match.
    CarSharing(std::span<const EntrantRecord> entrants, std::span<const std::string> classItems);

    const CarNumberIndex& index() const { return index_; }
    // Every shared number that another entrant holds, each once an entrant: in roster order of
    // the entrants, then in the order they list them. A number of 0, one the entrant lists again
    // and one no other entrant holds give none.
    const std::vector<SharedNumberLink>& links() const { return links_; }
    // Every two entrants who share a car (one names the other), as positions (first, second) with
    // first < second, in roster order of the first, then of the second.
    const std::vector<std::pair<std::size_t, std::size_t>>& pairs() const { return pairs_; }
    // For each entrant the number of the car it drives, 0, 1, ... in the roster order of the
    // cars' first drivers; the drivers of one car are joined by pairs(), directly or not.
    const std::vector<int>& carOf() const { return carOf_; }

private:
    CarNumberIndex index_;
    std::vector<SharedNumberLink> links_;
    std::vector<std::pair<std::size_t, std::size_t>> pairs_;
    std::vector<int> carOf_;
};

}  // namespace zemlok
