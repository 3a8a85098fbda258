#pragma once
// A count with its noun as English writes it: "1 entrant", "2 entrants", "0 findings".
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace text {

// The number, a space and the noun: the singular for exactly one, else the plural (the singular
// with "s" unless given).
std::string Counted(std::int64_t count, std::string_view singular, std::string_view plural = {});

// The items as a list in a sentence: "A", "A and B", "A, B and C"; empty for none.
std::string Series(const std::vector<std::string>& items);

}  // namespace text
