#pragma once
// What a registrar must fix before the event (roster_check/roster_check.h), for the roster store:
// zemlok-roster check and the sheets window's Check roster.
#include "jobs/outcome.h"
#include "jobs/roster_store.h"

namespace zemlok::jobs {

struct CheckRequest {};

// The findings (the body) and their number (the head); Status::Found when there are any. The
// records of the data file that the roster does not take are findings too.
Outcome Run(const CheckRequest& request, RosterStore& store);

}  // namespace zemlok::jobs
