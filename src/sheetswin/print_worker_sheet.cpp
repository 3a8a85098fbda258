// Print workers: the worker sheet as a PDF beside the data file, from the stored groups and the
// roles file beside it.
#include "jobs/workers_job.h"
#include "sheetswin/job_view.h"
#include "sheetswin/jobs.h"
#include "sheetswin/output_paths.h"
#include "sheetswin/sheet_choices.h"

namespace zemlok {

void PrintWorkerSheet(const SheetsWindow& window) {
    jobs::HeldRosterStore store = StoreOf(window);
    const jobs::WorkersRequest request{.output = WorkerSheetPathFor(store.dataFile()),
                                       .paper = ChosenPaper(window.paper),
                                       .title = ChosenTitle(window.title, store.dataFile()),
                                       .ask = AskerOf(window),
                                       .pdf = window.pdf};
    ShowOutcome(window, jobs::Run(request, store));
}

}  // namespace zemlok
