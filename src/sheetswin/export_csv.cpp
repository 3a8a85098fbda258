// Export CSV: the roster as CSV beside the data file, for timing and scoring software.
#include "jobs/export_job.h"
#include "sheetswin/job_view.h"
#include "sheetswin/jobs.h"
#include "sheetswin/output_paths.h"

namespace zemlok {

void ExportCsv(const SheetsWindow& window) {
    jobs::HeldRosterStore store = StoreOf(window);
    const jobs::ExportRequest request{.output = ExportPathFor(store.dataFile()), .ask = AskerOf(window)};
    ShowOutcome(window, jobs::Run(request, store));
}

}  // namespace zemlok
