// Import CSV: entrants from a CSV or tab-separated file appended to the roster in use, as
// zemlok-roster's import --append does it: all or none, at most 200 in all, classes only from the
// class file the program read at start-up.
#include "jobs/roster_import_job.h"
#include "sheetswin/job_view.h"
#include "sheetswin/jobs.h"

namespace zemlok {

void ImportCsvFile(const SheetsWindow& window, const std::string& path) {
    jobs::HeldRosterStore store = StoreOf(window);
    jobs::ImportFileRequest request;
    request.csvFile = path;
    request.mode = jobs::ImportMode::Append;
    request.ask = AskerOf(window);
    // A terminating signal that comes while a large file is read ends the reading: nothing is
    // written yet, and the program ends at once.
    request.stopRequested = [&window] { return window.tk.endRequested(); };
    const jobs::Outcome outcome = jobs::Run(request, store);
    // The main window as after an add: the list rebuilt, the last imported entrant selected with
    // its details, the Edit menu's items shown and the sort label hidden.
    ShowOutcome(window, outcome,
                {.rows = RowsChange::Rebuilt, .row = window.state.roster.RosterCount() - 1, .menus = MenusChange::Shown,
                 .sortLabel = SortLabelChange::Hidden, .detail = DetailChange::Selected});
}

}  // namespace zemlok
