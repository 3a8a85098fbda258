#pragma once
// The members a roles file lists, matched to the entrants of the roster: by first and last name
// without regard to case and spaces, and by car number where the row gives one. A row that
// matches no entrant, or more than one, is listed and otherwise ignored.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "entrants/entrant_record.h"
#include "workers/roles.h"

namespace zemlok::workers {

// One row of a roles file, its names as a record stores them (so that a name cut to its field
// or a character without a code page 437 form compares as the entrant's does).
struct MemberRow {
    int line = 0;
    std::string first, last;             // stored bytes, as StoreText would put them in the fields
    std::optional<std::int16_t> number;  // when the row gives a car number
    RoleSet roles;
};

// A row listed: the entrants it matches (none, or two and more), in roster order.
struct UnmatchedRow {
    MemberRow row;
    std::vector<std::size_t> entrants;
};

struct MemberMatch {
    std::vector<RoleSet> rolesOf;          // for each entrant, in roster order: the roles of its rows
    std::vector<UnmatchedRow> unmatched;   // rows that match no entrant, in file order
    std::vector<UnmatchedRow> ambiguous;   // rows that match more than one, in file order
};

// A stored name as it is compared: fill and every other space dropped, letters in lower case
// (the accented capitals of code page 437 too: "MÜLLER" and "Müller" compare alike, "Muller"
// does not).
std::string NameKey(std::string_view storedBytes);

MemberMatch MatchMembers(const std::vector<EntrantRecord>& entrants, const std::vector<MemberRow>& rows);

// The rows listed, a line each: "line 7: Kim Lee (car 12) matches no entrant", "line 9: Max
// Weber matches 2 entrants: Max Weber (car 12), Max Weber (car 112)".
std::vector<std::string> MatchLines(const MemberMatch& match, const std::vector<EntrantRecord>& entrants);

}  // namespace zemlok::workers
