#pragma once
// The numbering rules of run groups, on roster slots 1..n: how existing groups are counted, how
// the answer for the group size is read, and which number each entrant gets.
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "entrants/entrant_record.h"

namespace zemlok {

// Only group numbers 1..10 count as existing groups when deciding whether to ask.
constexpr int CountedGroupLimit = 10;

struct ExistingGroups {
    int groups = 0;    // group numbers 1..10 held by at least one entrant
    int entrants = 0;  // entrants holding one of those numbers
};

ExistingGroups CountExistingGroups(std::span<const EntrantRecord> slots, int n);

// The average size of the existing groups, rounded down; 0 when there is none.
std::int16_t AverageGroupSize(const ExistingGroups& existing);

// The typed number of cars per group, rounded to the nearest whole number (a half to the even
// neighbour); empty when it is not from 1 to 32767 (empty text, not a number, zero, negative,
// too large).
std::optional<std::int16_t> GroupSizeFromAnswer(std::string_view answer);

// Fresh numbering: slots 1..N, N the entrants that fill whole groups, get 1, 1, ..., 2, 2, ...;
// the slots after N keep their numbers. groupSize must be at least 1.
void NumberFreshGroups(std::span<EntrantRecord> slots, int n, std::int16_t groupSize);

// The number of the c-th new group when `grouped` entrants already have groups:
// c + grouped / groupSize with the fraction kept, rounded to nearest, a half to the even one.
std::int16_t KeptGroupNumber(int c, int grouped, std::int16_t groupSize);

// Keep-groups numbering of the ungrouped entrants in slots 1..u: whole groups get
// KeptGroupNumber(c, grouped, groupSize); the rest keep their numbers.
void NumberNewGroups(std::span<EntrantRecord> slots, int u, int grouped, std::int16_t groupSize);

// Every entrant of slots 1..n leaves its group.
void ClearGroupNumbers(std::span<EntrantRecord> slots, int n);

}  // namespace zemlok
