#pragma once
// The marks of drivers who share a car (by the entrants' rule, entrants/car_sharing.h).
#include <cstdint>
#include <string>
#include <vector>

#include "entrants/entrant_record.h"

namespace sheets {

// For each entrant, the car numbers of the other entrants it shares its car with (one names the
// other by the rule of entrants/car_sharing.h, against the class file's items), in roster order,
// each once.
std::vector<std::vector<std::int16_t>> SharedCarNumbers(
    const std::vector<zemlok::EntrantRecord>& entrants, const std::vector<std::string>& classItems);

// "shares the car with #112", "shares the car with #12, #212"; empty for no numbers.
std::string ShareMark(const std::vector<std::int16_t>& numbers);

}  // namespace sheets
