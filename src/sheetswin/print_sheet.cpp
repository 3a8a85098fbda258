// The four print buttons: a sheet as a PDF file beside the data file, with the window's title and
// paper.
#include "jobs/print_job.h"
#include "sheetswin/job_view.h"
#include "sheetswin/jobs.h"
#include "sheetswin/output_paths.h"
#include "sheetswin/sheet_choices.h"

namespace zemlok {

void PrintSheet(const SheetsWindow& window, sheets::SheetKind kind) {
    jobs::HeldRosterStore store = StoreOf(window);
    const jobs::PrintRequest request{.kind = kind,
                                     .output = SheetPathFor(store.dataFile(), kind),
                                     .paper = ChosenPaper(window.paper),
                                     .title = ChosenTitle(window.title, store.dataFile()),
                                     .ask = AskerOf(window),
                                     .pdf = window.pdf};
    ShowOutcome(window, jobs::Run(request, store));
}

}  // namespace zemlok
