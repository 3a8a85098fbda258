#pragma once
// The order of a list by name: last name, then first name, without regard to case or accents, so
// that Ärger stands beside Arger and not after Zander.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "entrants/entrant_record.h"

namespace sheets {

// The stored bytes of a name folded for comparison: fill trimmed, lower case, accents dropped
// ("Müller" and "MULLER" fold alike).
std::string FoldedName(std::string_view storedBytes);

// Positions of the entrants in name order; equal names keep roster order.
std::vector<std::size_t> ByName(const std::vector<zemlok::EntrantRecord>& entrants,
                                const std::vector<std::size_t>& positions);

}  // namespace sheets
