#pragma once
// The few terms every part of the grouping shares, in a header of their own so that the plan and
// the parts it is made of include it and not each other.
#include <cstdint>
#include <functional>
#include <span>

#include "entrants/novice_classes.h"

namespace zemlok::balanced {

// The group numbers the program counts as groups.
inline constexpr int MaxGroups = 10;

// Entrants with no class, or a class index outside the class file, form one set that may be
// split freely; this stands for it wherever classes are listed (after the real ones).
inline constexpr int NoClass = -1;

// The prefix of a novice class's name where the club gives none ("NOVCS" beside "CS").
using zemlok::DefaultNovicePrefix;

enum class CoDrivers {
    Apart,     // the drivers of one car in different groups (one car cannot be in two places)
    Together,  // in one group, one after the other
};

// How far groups are from meeting a club's rule over whole groups (say, that every working turn
// can staff its roles): 0 when met, more the further. It is given each entrant's group number
// (1 .. N, in roster order) as the plan would post them, only for whole groupings that keep every
// other rule, and must give the same answer for the same numbers.
using GroupRule = std::function<std::int64_t(std::span<const std::int16_t> groupOf)>;

}  // namespace zemlok::balanced
