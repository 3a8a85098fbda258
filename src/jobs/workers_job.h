#pragma once
// Who works where in each turn, from the groups the roster holds and the roles file beside it
// (workers/work_assignment.h), as the workers CSV or the worker sheet: zemlok-roster workers and
// the sheets window's Print workers.
#include <optional>
#include <string>

#include "jobs/outcome.h"
#include "jobs/roster_store.h"
#include "sheets/pdf_module.h"
#include "sheets/sheets.h"
#include "workers/work_turns.h"

namespace zemlok::jobs {

struct WorkersRequest {
    std::string output;                  // .csv for the workers CSV, .pdf or .txt for the worker sheet
    std::string roles;                   // the roles file; empty: NAME-roles.csv beside the data file NAME.DAT
    workers::NeedsOptions needs;         // the stations and the needs given
    std::optional<sheets::Paper> paper;  // the sheet's; the system's paper when none is chosen
    std::string title;                   // the sheet's; the data file's name when empty
    Ask ask = AsRequested;               // ReplaceOutput, when the output exists: No writes nothing
    sheets::PdfModule& pdf;              // what a PDF is made by: its owner's
};

// Whether a path names the workers CSV (".csv" in any case); else it is a sheet's (.pdf, .txt).
bool IsWorkersCsv(const std::string& path);

// The output written whole, never over the data file, the class file or the roles file under any
// name, after the staffing of every turn (the body, with how the roles file was read and its rows
// that match no entrant or two). A turn that cannot be staffed is written all the same, its empty
// slots marked on the sheet, and the job ends with Status::Found. A roles file that is missing or
// holds no roles, and groups that leave no one to work, write nothing (Status::Refused).
Outcome Run(const WorkersRequest& request, RosterStore& store);

}  // namespace zemlok::jobs
