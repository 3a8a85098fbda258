// Print workers: the worker sheet as a PDF beside the data file, from the stored groups and the
// roles file beside it.
#include "exchange/roles_file.h"
#include "platform/files.h"
#include "sheets/sheet_date.h"
#include "sheets/worker_sheet.h"
#include "sheetswin/job_support.h"
#include "sheetswin/jobs.h"
#include "sheetswin/output_paths.h"
#include "sheetswin/result_list.h"
#include "sheetswin/sheet_choices.h"
#include "text/counted.h"
#include "workers/members.h"
#include "workers/work_assignment.h"
#include "workers/work_text.h"

namespace zemlok {

void PrintWorkerSheet(const SheetsWindow& window) {
    const EntrantRoster& roster = window.state.roster;
    const std::string rolesPath = exchange::DefaultRolesPath(roster.DataFileName());
    if (!platform::FileExists(rolesPath)) {
        ShowJobError(window, rolesPath, "There is no roles file beside the data file.",
                     {"The worker sheet takes who may fill each role from it: a row a member (First Name, Last "
                      "Name, and Number where two share a name), and a column for each role (Instructor, Timing, "
                      "Grid, Start, Captain) holding Yes, or a Roles column naming them.  Nothing was written."});
        return;
    }
    const exchange::RolesFile roles = exchange::ReadRolesFileAt(rolesPath);
    if (!roles.succeeded()) {
        std::vector<std::string> lines = exchange::RolesFileErrorLines(roles);
        const std::string first = lines.front();
        lines.erase(lines.begin());
        lines.push_back("Nothing was written.");
        ShowJobError(window, rolesPath, first, lines);
        return;
    }
    const std::vector<EntrantRecord> entrants = HeldEntrants(roster);
    const std::vector<std::string>& classes = window.state.classes.Items();
    const workers::MemberMatch match = workers::MatchMembers(entrants, roles.members);
    const workers::WorkOutcome outcome = workers::AssignWork(entrants, match.rolesOf, classes, {});
    if (const auto* refusal = std::get_if<workers::WorkRefusal>(&outcome)) {
        ShowJobError(window, "", "No worker sheet: " + workers::RefusalText(*refusal) + ".", {"Nothing was written."});
        return;
    }
    const workers::WorkAssignment& work = std::get<workers::WorkAssignment>(outcome);

    const std::string path = WorkerSheetPathFor(roster.DataFileName());
    std::int64_t unstaffed = 0;
    for (const workers::TurnWork& t : work.turns) unstaffed += t.staffed() ? 0 : 1;
    std::vector<std::string> lines = {
        "Worker sheet of " + text::Counted(static_cast<std::int64_t>(entrants.size()), "entrant") + " written to " +
        path};
    if (unstaffed > 0)
        lines.push_back(text::Counted(unstaffed, "turn") + " cannot be staffed: the sheet marks the empty slots NOT "
                                                            "STAFFED.");
    for (std::string& line : workers::StaffingLines(work)) lines.push_back(std::move(line));
    std::vector<std::string> found = exchange::RolesFileLines(roles);
    for (std::string& line : workers::MatchLines(match, entrants)) found.push_back(std::move(line));
    for (std::string& line : FirstLines(found)) lines.push_back(rolesPath + ": " + line);
    WriteOutputFile(
        window, path,
        [&](auto kept) {
            const sheets::WorkerSheetRequest request{.paper = ChosenPaper(window.paper),
                                                     .title = ChosenTitle(window.title, roster.DataFileName()),
                                                     .date = sheets::SheetDateText()};
            sheets::WriteWorkerSheetFile(path, request, {entrants, classes, work}, window.pdf, kept);
        },
        lines);
}

}  // namespace zemlok
