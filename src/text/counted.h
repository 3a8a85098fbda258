#pragma once
// A count with its noun as English writes it: "1 entrant", "2 entrants", "0 findings".
#include <cstdint>
#include <string>
#include <string_view>

namespace text {

// The number, a space and the noun: the singular for exactly one, else the plural (the singular
// with "s" unless given).
std::string Counted(std::int64_t count, std::string_view singular, std::string_view plural = {});

}  // namespace text
