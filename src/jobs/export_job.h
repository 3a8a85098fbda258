#pragma once
// The roster as CSV or tab-separated text for timing and scoring software (exchange/
// export_writer.h): zemlok-roster export and the sheets window's Export CSV.
#include <string>

#include "exchange/export_writer.h"
#include "jobs/outcome.h"
#include "jobs/roster_store.h"

namespace zemlok::jobs {

struct ExportRequest {
    std::string output;  // the file to write; empty: the text is the outcome's, for standard output
    exchange::ExportOptions format;
    Ask ask = AsRequested;  // ReplaceOutput, when the output exists: No writes nothing
};

// The output written whole, never the data file or the class file under any name; the head says
// "N entrants exported to FILE", the body what the text cannot carry exactly.
Outcome Run(const ExportRequest& request, RosterStore& store);

}  // namespace zemlok::jobs
