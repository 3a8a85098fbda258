#pragma once
// Drivers who share a car: the one rule the check, the sheets and the run groups read sharing by.
#include <cstdint>

#include "entrants/entrant_record.h"

namespace zemlok {

// Whether the number is one of the entrant's shared numbers (a shared number of 0 is none).
bool ListsSharedNumber(const EntrantRecord& entrant, std::int16_t number);

// Two entrants share a car when one lists the other's car number among its shared numbers.
bool ShareACar(const EntrantRecord& a, const EntrantRecord& b);

}  // namespace zemlok
