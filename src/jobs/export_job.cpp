/*
 * Turns the roster into export text and either hands it back in the outcome or writes it to the
 * named file. Refusals of the output come before the roster is read, and the question about
 * replacing comes once the text is ready, just before writing.
 */
#include "jobs/export_job.h"

#include <cstdint>

#include "jobs/failures.h"
#include "jobs/job_steps.h"
#include "text/counted.h"

namespace zemlok::jobs {

namespace {

Outcome Export(const ExportRequest& r, RosterStore& store) {
    const bool toFile = !r.output.empty();
    if (toFile)
        if (std::optional<Outcome> refused = KeptOutputRefusal(Job::Export, store, r.output)) return *refused;
    const std::vector<EntrantRecord> entrants = store.entrants();
    const ClassTable& classes = store.classes();
    Outcome out;
    TellRecordsLeftOut(Job::Export, store, out);
    exchange::ExportResult result = exchange::ExportRoster(entrants, classes.Items(), r.format);
    // Told before the two ways part, so that text meant for standard output carries its warnings
    // too.
    if (!result.warnings.empty()) out.tellInBody(ExportWarnings{store.dataFile(), result.warnings});
    if (!toFile) {
        out.text = std::move(result.text);
        return out;
    }
    if (std::optional<Outcome> kept = ReplaceDeclined(store, r.output, r.ask)) return *kept;
    const std::string done =
        text::Counted(static_cast<std::int64_t>(entrants.size()), "entrant") + " exported to " + r.output;
    WriteOutput(
        Job::Export, store, [&](auto kept) { store.files().replaceFileContents(r.output, result.text, kept); },
        Report{{done}}, out);
    return out;
}

}  // namespace

// An error thrown while reading becomes a refused outcome here instead of leaving the job.
Outcome Run(const ExportRequest& request, RosterStore& store) {
    return Guarded(Unchanged{Job::Export, Cause::ReadFailed, store.dataFile()}, [&] { return Export(request, store); });
}

}  // namespace zemlok::jobs
