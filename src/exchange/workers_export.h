#pragma once
// The work of each entrant as CSV (RFC 4180, UTF-8, CRLF), one row an entrant, for the chief of
// workers' own lists: by turn, the roles first (in role order, captains by station), then the
// workers station by station; the entrants in no group last. Texts go through the export's
// rules, a text a spreadsheet would run as a formula behind an apostrophe.
#include <string>
#include <vector>

#include "entrants/entrant_record.h"
#include "workers/work_assignment.h"

namespace zemlok::exchange {

inline constexpr const char* WorkersHeader = "Works during,Role,Station,First Name,Last Name,Number,Class";
// The Role of an entrant without one, and of an entrant in no group (which has no turn either).
inline constexpr const char* WorkerRoleText = "Worker";
inline constexpr const char* NotGroupedRoleText = "Not grouped";

// classItems: the class file's items, UTF-8, in file order.
std::string WorkersCsv(const std::vector<EntrantRecord>& entrants, const std::vector<std::string>& classItems,
                       const workers::WorkAssignment& work);

}  // namespace zemlok::exchange
