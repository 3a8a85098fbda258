#pragma once
// Drivers who share a car: the one rule the check, the sheets and the run groups read sharing by.
#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "entrants/entrant_record.h"

namespace zemlok {

// Whether the number is one of the entrant's shared numbers (a shared number of 0 is none).
bool ListsSharedNumber(const EntrantRecord& entrant, std::int16_t number);

// Two entrants share a car when one lists the other's car number among its shared numbers.
bool ShareACar(const EntrantRecord& a, const EntrantRecord& b);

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

// Every two entrants who share a car (ShareACar), as positions (first, second) with first <
// second, in roster order of the first, then of the second.
std::vector<std::pair<std::size_t, std::size_t>> SharingPairs(std::span<const EntrantRecord> entrants);

}  // namespace zemlok
