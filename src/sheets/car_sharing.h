#pragma once
// Drivers who share a car: one entrant lists another's car number among its shared numbers.
#include <cstdint>
#include <string>
#include <vector>

#include "entrants/entrant_record.h"

namespace sheets {

// For each entrant, the car numbers of the other entrants it shares its car with, in roster
// order, each once: entrants i and j share when j's car number is one of i's shared numbers or
// i's car number one of j's (a shared number of 0 is none).
std::vector<std::vector<std::int16_t>> SharedCarNumbers(
    const std::vector<zemlok::EntrantRecord>& entrants);

// "shares the car with #112", "shares the car with #12, #212"; empty for no numbers.
std::string ShareMark(const std::vector<std::int16_t>& numbers);

}  // namespace sheets
