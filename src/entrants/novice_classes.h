#pragma once
// Which classes are novice classes: those whose name begins with the club's prefix, NOV unless it
// gives another ("NOVCS" beside "CS"). The one rule the run groups (novices spread) and the work
// assignments (instructors for the novices of the running group) count novices by.
#include <string>
#include <string_view>
#include <vector>

namespace zemlok {

inline constexpr const char* DefaultNovicePrefix = "NOV";

// For each class whether it is a novice class: its name (spaces trimmed) begins with the prefix,
// ASCII letters compared without case. An empty prefix makes none.
std::vector<bool> NoviceClasses(const std::vector<std::string>& classItems, std::string_view prefix);

}  // namespace zemlok
