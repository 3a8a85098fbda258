#pragma once
// The printed sheets of the roster as a PDF or text file (sheets/sheets.h): zemlok-roster print
// and the sheets window's print buttons.
#include <optional>
#include <string>

#include "jobs/outcome.h"
#include "jobs/roster_store.h"
#include "sheets/pdf_module.h"
#include "sheets/sheets.h"

namespace zemlok::jobs {

struct PrintRequest {
    sheets::SheetKind kind = sheets::SheetKind::All;
    std::string output;                  // .pdf or .txt, as sheets::SheetFormatOf takes it
    std::optional<sheets::Paper> paper;  // the system's paper when none is chosen
    std::string title;                   // the data file's name when empty
    Ask ask = AsRequested;                 // ReplaceOutput, when the output exists: No writes nothing
    sheets::PdfModule& pdf;                // what a PDF is made by: its owner's (zemlok-roster's run, the sheets window)
};

// The sheet written whole, dated by sheets::SheetDateText (a SOURCE_DATE_EPOCH that is no number
// of seconds ends the job with Status::BadSetting before anything is read), never over the data
// file or the class file under any name.
Outcome Run(const PrintRequest& request, RosterStore& store);

}  // namespace zemlok::jobs
