/*
 * Prints the roster as a sheet file: checks and the replace question come first, the single write
 * last, so every early return leaves the output untouched.
 */
#include "jobs/print_job.h"

#include "jobs/failures.h"
#include "jobs/job_steps.h"
#include "platform/path_parts.h"

namespace zemlok::jobs {

namespace {

Outcome Print(const PrintRequest& r, RosterStore& store) {
    if (std::optional<Outcome> refused = KeptOutputRefusal(Job::Print, store, r.output)) return *refused;
    // Must stay ahead of store.entrants(): a bad date setting then ends the job before the roster
    // is read.
    const std::string date = sheets::SheetDateText();  // the PDF's creation date reads the same setting
    const std::vector<EntrantRecord> entrants = store.entrants();
    const ClassTable& classes = store.classes();
    Outcome out;
    TellRecordsLeftOut(Job::Print, store, out);
    // Asked only once the roster has been read, so a read error ends the job before any question;
    // a refusal returns its own outcome and drops what out has gathered.
    if (std::optional<Outcome> kept = ReplaceDeclined(store, r.output, r.ask)) return *kept;
    const sheets::SheetRequest request{
        .kind = r.kind,
        .paper = r.paper ? *r.paper : sheets::SystemPaper(),
        .title = r.title.empty() ? platform::BaseName(store.dataFile()) : r.title,
        .date = date,
    };
    WriteOutput(
        Job::Print, store,
        [&](auto kept) { sheets::WriteSheetFile(store.files(), r.output, request, {entrants, classes.Items()}, r.pdf, kept); },
        SheetPrinted{r.kind, entrants.size(), r.output}, out);
    return out;
}

}  // namespace

Outcome Run(const PrintRequest& request, RosterStore& store) {
    return Guarded(Unchanged{Job::Print, Cause::ReadFailed, store.dataFile()}, [&] { return Print(request, store); });
}

}  // namespace zemlok::jobs
