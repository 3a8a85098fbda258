// Check roster: what must be fixed before the event, in the window's list.
#include "jobs/check_job.h"
#include "sheetswin/job_view.h"
#include "sheetswin/jobs.h"

namespace zemlok {

void RunRosterCheck(const SheetsWindow& window) {
    jobs::HeldRosterStore store = StoreOf(window);
    ShowOutcome(window, jobs::Run(jobs::CheckRequest{}, store));
}

}  // namespace zemlok
