// Export CSV: the roster as CSV beside the data file, for timing and scoring software.
#include "exchange/export_writer.h"
#include "platform/files.h"
#include "sheetswin/job_support.h"
#include "sheetswin/jobs.h"
#include "sheetswin/output_paths.h"
#include "text/counted.h"

namespace zemlok {

// Builds the whole CSV text from the roster in memory before WriteOutputFile checks the path or
// asks about replacing a file.
void ExportCsv(const SheetsWindow& window) {
    const EntrantRoster& roster = window.state.roster;
    const std::string path = ExportPathFor(roster.DataFileName());
    const std::vector<EntrantRecord> entrants = HeldEntrants(roster);
    const exchange::ExportResult result = exchange::ExportRoster(entrants, window.state.classes.Items());
    std::vector<std::string> lines = result.warnings;
    // Says "exported" ahead of the write because WriteOutputFile shows these lines only when it
    // succeeds; inserted in front, so warnings follow it.
    lines.insert(lines.begin(), text::Counted(static_cast<std::int64_t>(entrants.size()), "entrant") + " exported to " + path);
    // Capturing by reference holds, as the callback runs before WriteOutputFile returns.
    WriteOutputFile(
        window, path, [&](auto kept) { platform::ReplaceFileContents(path, result.text, kept); }, lines);
}

}  // namespace zemlok
