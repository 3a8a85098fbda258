#pragma once
// Balanced run groups for the roster store (balanced_groups/balanced_groups.h), as a plan and,
// when asked, stored: zemlok-roster groups and the sheets window's Balance groups....
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "balanced_groups/balanced_groups.h"
#include "jobs/outcome.h"
#include "jobs/roster_store.h"
#include "workers/work_turns.h"

namespace zemlok::jobs {

struct GroupsRequest {
    // The number of groups, asked once the roster is known to be one that can be grouped (and
    // stored): nothing when none is given, and the job ends with nothing to show.
    std::function<std::optional<int>()> groups;
    std::optional<balanced::Measure> measure;  // by default time when every entrant has an estimate, else count
    bool splitClasses = false;
    // Where some entrants already have one of the groups asked for, the job asks MovePosted: No
    // keeps every one of them in it and places only the others; Yes groups everyone afresh.
    // With the posted groups kept: how many posted entrants may move.
    int moves = 0;
    // The club's rules beside those of the event's groups file beside the data file: sets of
    // classes that run together, each by names separated by commas (a name the class file lacks
    // ends the job with Status::BadSetting); the co-driver rule (none: the file's, else apart).
    std::vector<std::string> together;
    std::optional<balanced::CoDrivers> coDrivers;
    bool spreadNovices = false;
    std::string novicePrefix = balanced::DefaultNovicePrefix;
    // The roles file: with one, every working turn of the groups must be able to staff its roles
    // from its members (workers/staffing_rule.h), the needs as given (their novices by
    // novicePrefix); the plan then shows each turn's staffing. A roles file that is missing or
    // holds no roles ends the job before the number of groups is asked. When no grouping staffs
    // every turn (or one group is asked for, so no one works), the job asks GroupWithoutRoles with
    // what the closest one lacks: No ends it so, Yes makes the groups without the rule, the plan
    // marking the turns that cannot be staffed.
    std::optional<std::string> roles;
    workers::NeedsOptions needs;
    // Whether the groups are to be stored: the data file is then held from the start, and
    // records the roster does not take refuse the job before anything is asked.
    bool write = false;
    // Asked (StoreGroups) with the plan shown, before it is stored: No stores nothing.
    Ask ask = AsRequested;
};

// The plan (the body: the entrants placed and moved first, then the groups), and with `write` the
// group numbers alone stored, the records in their order, the data file replaced whole. A number
// of groups that no grouping of this roster takes, and a roster without entrants, end the job
// with Status::AnswerRefused; a groups file that cannot be taken with Status::Refused, before the
// number of groups is asked.
Outcome Run(const GroupsRequest& request, RosterStore& store);

}  // namespace zemlok::jobs
