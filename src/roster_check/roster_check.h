#pragma once
// What a registrar must fix before the event, found in a roster: the rules of the check. Pure:
// the caller reads the roster and shows the findings.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "entrants/entrant_record.h"

namespace zemlok::check {

enum class FindingKind {
    CarNumberTwice,      // two entrants with one car number
    SharedNumberClash,   // a shared number that is another entrant's car number, not shared back
    AmbiguousSharedNumber,  // a shared number held by several, none of whom the rule can name
    LikelyCoDrivers,     // one car text, numbers 100 apart (or equal in two classes), not linked
    CoDriversSameGroup,  // entrants sharing a car in the same run group
    DriverTwiceInGroup,  // one driver's name on two entrants of one run group
    ClassOutsideFile,    // no class, or a class index past the class file
    NoGroup,             // without a group while others have one
    EmptyLastName,       // a blank last name, in the roster or ending it in the file
    PastTheLimit,        // records of the file past the 200 a roster holds
};

struct Finding {
    FindingKind kind;
    std::string text;           // one line, naming the entrants
    std::vector<int> entrants;  // their positions in the roster, from 1
};

// What the club has ruled that the check must not report.
struct CheckRules {
    bool coDriversTogether = false;  // the drivers of one car run in one group (the groups file)
};

// The findings for the entrants (in roster order) against the class file's items (ClassIdx k is
// item k), grouped by kind in the order of FindingKind. Sharing is read by the rule of
// entrants/car_sharing.h.
std::vector<Finding> CheckRoster(const std::vector<EntrantRecord>& entrants, const std::vector<std::string>& classItems,
                                 const CheckRules& rules = {});

// The data file's records that File/Open does not take: those from a record with a blank last
// name on (taken + 1 is that record), or those past 200. Nothing when every record is taken.
std::vector<Finding> RecordsNotLoaded(std::int64_t records, std::size_t taken, bool endsAtBlankLastName);

// The whole check of a roster as its data file holds it: CheckRoster's findings for the entrants
// taken, then the file's records that File/Open does not take (RecordsNotLoaded).
std::vector<Finding> CheckRosterOfFile(const std::vector<EntrantRecord>& entrants,
                                       const std::vector<std::string>& classItems, std::int64_t records,
                                       bool endsAtBlankLastName, const CheckRules& rules = {});

// "N findings"
std::string ClosingLine(std::size_t findings);

}  // namespace zemlok::check
