#pragma once
// The few terms every part of the grouping shares, in a header of their own so that the plan and
// the parts it is made of include it and not each other.

namespace zemlok::balanced {

// The group numbers the program counts as groups.
inline constexpr int MaxGroups = 10;

// Entrants with no class, or a class index outside the class file, form one set that may be
// split freely; this stands for it wherever classes are listed (after the real ones).
inline constexpr int NoClass = -1;

}  // namespace zemlok::balanced
