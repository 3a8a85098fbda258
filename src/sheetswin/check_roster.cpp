// Check roster: what must be fixed before the event, in the window's list.
#include "balanced_groups/club_rules.h"
#include "exchange/data_file.h"
#include "platform/file_error.h"
#include "platform/files.h"
#include "roster_check/roster_check.h"
#include "sheetswin/job_support.h"
#include "sheetswin/jobs.h"
#include "sheetswin/result_list.h"

namespace zemlok {

void RunRosterCheck(const SheetsWindow& window) {
    const EntrantRoster& roster = window.state.roster;
    const std::vector<EntrantRecord> entrants = HeldEntrants(roster);
    // The file may hold records beyond the roster that File/Open did not take; a data file not
    // yet written (a New without entrants) holds none.
    exchange::DataFileRoster file;
    file.records = static_cast<std::int64_t>(entrants.size());
    if (platform::FileExists(roster.DataFileName())) {
        try {
            file = exchange::ReadDataFile(roster.DataFileName());
        } catch (const platform::FileError& e) {
            ShowJobError(window, e.path(), e.what(), {"The roster was not checked."});
            return;
        }
    }
    // Co-drivers in one group are no finding where the event's groups file runs them together; a
    // groups file that cannot be taken leads the list.
    check::CheckRules rules;
    std::vector<std::string> lines;
    try {
        const auto club = balanced::ReadClubRulesBeside(roster.DataFileName(), window.state.classes.Items());
        if (const auto* error = std::get_if<std::string>(&club))
            lines.push_back(balanced::ClubRulesFileBeside(roster.DataFileName()) + ": " + *error);
        else
            rules.coDriversTogether = std::get<balanced::ClubRules>(club).coDrivers == balanced::CoDrivers::Together;
    } catch (const platform::FileError& e) {
        lines.push_back(e.path() + ": " + e.what());
    }
    const std::vector<check::Finding> findings = check::CheckRosterOfFile(
        entrants, window.state.classes.Items(), file.records, file.endsAtBlankLastName, rules);
    if (findings.empty()) {
        lines.push_back("No findings");
        ShowResult(window.results, lines);
        return;
    }
    // How many first, then what they are.
    lines.push_back(check::ClosingLine(findings.size()));
    for (const check::Finding& f : findings) lines.push_back(f.text);
    ShowResult(window.results, lines);
}

}  // namespace zemlok
