// Check roster: what must be fixed before the event, in the window's list.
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
    const std::vector<check::Finding> findings = check::CheckRosterOfFile(
        entrants, window.state.classes.Items(), file.records, file.endsAtBlankLastName);
    if (findings.empty()) {
        ShowResult(window.results, {"No findings"});
        return;
    }
    // How many first, then what they are.
    std::vector<std::string> lines = {check::ClosingLine(findings.size())};
    for (const check::Finding& f : findings) lines.push_back(f.text);
    ShowResult(window.results, lines);
}

}  // namespace zemlok
