/*
 * Staffs each turn from the roster's entrants and a roles file, and writes the result as a CSV or
 * a sheet. Run passes the work to AssignWork inside Guarded. There the roles are read, matched to
 * entrants and turned into assignments, and the report lines gather in one Outcome. Every check
 * that can refuse, and the question about replacing an output, comes before the write.
 */
#include "jobs/workers_job.h"

#include <algorithm>

#include "exchange/roles_file.h"
#include "exchange/workers_export.h"
#include "jobs/failures.h"
#include "jobs/job_steps.h"
#include "platform/path_parts.h"
#include "sheets/worker_sheet.h"
#include "workers/members.h"
#include "workers/work_assignment.h"
#include "workers/work_text.h"

namespace zemlok::jobs {

namespace {

Outcome Refused(Message why) {
    Outcome out;
    out.status = Status::Refused;
    out.tellInHead(std::move(why));
    return out;
}

Outcome AssignWork(const WorkersRequest& r, RosterStore& store) {
    const std::string rolesPath = r.roles.empty() ? exchange::DefaultRolesPath(store.dataFile()) : r.roles;
    // Passed both to the refusal check here and to WriteOutput below, so that the two work from
    // the same list of files that the output must not replace.
    const std::vector<platform::KeptFile> alsoKept = {{rolesPath, "roles file"}};
    if (std::optional<Outcome> refused = KeptOutputRefusal(Job::Workers, store, r.output, alsoKept)) return *refused;
    const bool csv = IsWorkersCsv(r.output);
    // The sheet's date first, as the print's: a setting that names no day refuses before any work.
    const std::string date = csv ? std::string() : sheets::SheetDateText();
    // One copy of the entrants serves the matching, the assignment and the writers, so what match
    // and work say about entrants refers to the same list throughout.
    const std::vector<EntrantRecord> entrants = store.entrants();
    const ClassTable& classes = store.classes();
    Outcome out;
    TellRecordsLeftOut(Job::Workers, store, out);

    // Refused starts a fresh Outcome, so a refusal from here on carries its own message alone,
    // without the notes already gathered in out.
    if (!store.files().fileExists(rolesPath)) return Refused(NoRolesFile{rolesPath, r.roles.empty()});
    const exchange::RolesFile roles = exchange::ReadRolesFileAt(store.files(), rolesPath);
    if (!roles.succeeded()) return Refused(RolesFileErrors{rolesPath, exchange::RolesFileErrorLines(roles)});
    const workers::MemberMatch match = workers::MatchMembers(entrants, roles.members);
    const workers::WorkOutcome assigned = workers::AssignWork(entrants, match.rolesOf, classes.Items(), r.needs);
    if (const auto* refusal = std::get_if<workers::WorkRefusal>(&assigned))
        return Refused(WorkRefused{store.dataFile(), workers::RefusalText(*refusal)});
    // Refers into assigned, which must therefore stay alive until the write lambda has run.
    const workers::WorkAssignment& work = std::get<workers::WorkAssignment>(assigned);

    out.tellInBody(Report{workers::StaffingLines(work)});
    std::vector<std::string> read;
    for (std::string& line : exchange::RolesFileLines(roles)) read.push_back(rolesPath + ": " + line);
    for (std::string& line : workers::MatchLines(match, entrants)) read.push_back(rolesPath + ": " + line);
    out.tellInBody(Report{read, true});

    // Asked only once the staffing has succeeded, so nobody is asked to give up a file for a run
    // that would be refused.
    if (std::optional<Outcome> kept = ReplaceDeclined(store, r.output, r.ask)) return *kept;
    WriteOutput(
        Job::Workers, store,
        [&](auto kept) {
            if (csv) {
                store.files().replaceFileContents(r.output, exchange::WorkersCsv(entrants, classes.Items(), work), kept);
                return;
            }
            const sheets::WorkerSheetRequest request{
                .paper = r.paper ? *r.paper : sheets::SystemPaper(),
                .title = r.title.empty() ? platform::BaseName(store.dataFile()) : r.title,
                .date = date,
            };
            sheets::WriteWorkerSheetFile(store.files(), r.output, request, {entrants, classes.Items(), work}, r.pdf, kept);
        },
        WorkWritten{entrants.size(), r.output, !csv}, out, alsoKept);
    const auto unstaffed = static_cast<std::size_t>(
        std::count_if(work.turns.begin(), work.turns.end(), [](const workers::TurnWork& t) { return !t.staffed(); }));
    // The status changes only after a successful write; otherwise Found would hide the status of
    // an output that was not written. With 2 of 6 turns unstaffed, the file exists and the head
    // reports 2.
    if (out.written && unstaffed > 0) {
        out.status = Status::Found;
        out.tellInHead(TurnsNotStaffed{unstaffed, !csv});
    }
    return out;
}

}  // namespace

bool IsWorkersCsv(const std::string& path) {
    std::string lowered = path;
    // Lowers only A to Z, whatever the locale: "Run.CSV" becomes "run.csv" and matches, while
    // "run.csv.txt" does not.
    std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return lowered.ends_with(".csv");
}

Outcome Run(const WorkersRequest& request, RosterStore& store) {
    return Guarded(Unchanged{Job::Workers, Cause::ReadFailed, store.dataFile()},
                   [&] { return AssignWork(request, store); });
}

}  // namespace zemlok::jobs
