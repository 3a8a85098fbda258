// Import CSV: entrants from a CSV or tab-separated file appended to the roster in use, as
// zemlok-roster's import --append does it: all or none, at most 200 in all, classes only from the
// class file the program read at start-up.
#include <algorithm>
#include <new>
#include <optional>

#include "entrants/class_table.h"
#include "exchange/import_job.h"
#include "platform/file_error.h"
#include "platform/files.h"
#include "screens/alerts.h"
#include "sheetswin/job_support.h"
#include "sheetswin/jobs.h"
#include "sheetswin/result_list.h"

namespace zemlok {

namespace {

constexpr const char* NothingImported = "Nothing was imported; the data file is unchanged.";

// The list after an import: what became of it on the first row, so that no one scrolls to learn
// whether it worked, then the lines that tell more.
void ShowOutcome(const SheetsWindow& window, std::vector<std::string> outcome, const std::vector<std::string>& details) {
    outcome.insert(outcome.end(), details.begin(), details.end());
    ShowResult(window.results, outcome);
}

// The main window as after an add: the list rebuilt, the last imported entrant selected with its
// details, the Edit menu's items shown and the sort label hidden.
void ShowImportedInMainWindow(const EntrantRoster& roster, const MainList& list) {
    list.show({.rows = RowsChange::Rebuilt, .row = roster.RosterCount() - 1, .menus = MenusChange::Shown,
               .sortLabel = SortLabelChange::Hidden, .detail = DetailChange::Selected});
}

// The CSV file's bytes, or nothing once the list says why there are none: the data file itself
// chosen, a data file holding records the roster lacks, a file error, a file too large. `lines`
// names the file.
std::optional<std::string> ReadFileToImport(const SheetsWindow& window, const std::string& path,
                                            const std::vector<std::string>& lines) {
    const std::string& dataFile = window.state.roster.DataFileName();
    if (platform::SameFile(path, dataFile)) {
        ShowOutcome(window, {"That is the data file, not a CSV file.  Nothing was imported."}, lines);
        return std::nullopt;
    }
    // The import writes the data file in use; that must not be the class file (opened with
    // File/Open), which would then hold records.
    const platform::KeptFile classFile{ClassFileName, "class file"};
    if (platform::KeptFileNamedBy(dataFile, {&classFile, 1})) {
        ShowOutcome(window, {dataFile + " is the class file itself, not a data file.  Nothing was imported."}, lines);
        return std::nullopt;
    }
    std::optional<std::string> bytes;
    try {
        // Records of the data file that File/Open did not take refuse the import: writing the
        // roster back would drop them.
        std::vector<std::string> refusal = RecordsTheRosterLacks(window.state.roster);
        if (!refusal.empty()) {
            refusal.insert(refusal.begin(), lines.begin(), lines.end());
            refusal.push_back("Appending would drop those records.");
            ShowOutcome(window, {NothingImported}, refusal);
            return std::nullopt;
        }
        bytes = platform::ReadFileUpTo(path, exchange::MaxImportBytes);
    } catch (const platform::FileError& e) {
        ShowJobError(window, e.path(), e.what(), {NothingImported});
        return std::nullopt;
    } catch (const std::bad_alloc&) {
        ShowJobError(window, path, platform::OutOfMemoryMessage, {NothingImported});
        return std::nullopt;
    }
    if (!bytes) {
        std::vector<std::string> details = lines;
        details.push_back(exchange::TooLargeToImportText);
        ShowOutcome(window, {NothingImported}, details);
    }
    return bytes;
}

// Whether the import's entrants are to be stored: it succeeded, gave entrants, and any car
// numbers it shares with others were accepted, with one question for the whole import. When not,
// the list has said why. `lines` names the file and sums the import up.
bool AcceptImport(const SheetsWindow& window, const exchange::ImportResult& result, const std::vector<std::string>& lines) {
    if (!result.succeeded()) {
        std::vector<std::string> details = lines;
        for (std::string& line : FirstLines(exchange::ErrorLines(result))) details.push_back(std::move(line));
        if (!result.unknownClasses.empty())
            details.push_back(std::string("The classes come from ") + ClassFileName +
                              ", read at start-up: add them there and start ZEMLOK again, or import "
                              "with zemlok-roster import --append --add-classes.");
        ShowOutcome(window, {exchange::ClosingLine(result), NothingImported}, details);
        return false;
    }
    if (result.imported == 0) {
        ShowOutcome(window, {exchange::ClosingLine(result)}, lines);
        return false;
    }
    if (result.duplicates.empty()) return true;
    // While the question is asked, the list's first rows, which the box leaves in view, name the
    // car numbers it is about; the rest of the summary follows without them.
    const std::vector<std::string> duplicates = exchange::DuplicateLines(result);
    std::vector<std::string> rest;
    for (const std::string& line : lines)
        if (std::find(duplicates.begin(), duplicates.end(), line) == duplicates.end()) rest.push_back(line);
    ShowOutcome(window, duplicates, rest);
    if (window.tk.messageBox(screens::DuplicateCarNumberQuestion, screens::ProblemAlertTitle, forms::MsgButtons::YesNo,
                      forms::MsgResult::No) == forms::MsgResult::Yes)
        return true;
    ShowOutcome(window, {exchange::ClosingLine(result, exchange::ImportOutcome::NotWritten), NothingImported}, lines);
    return false;
}

// The imported entrants into the slots after the held ones, and the data file replaced whole by
// the roster. Returns whether the roster holds them; when not, the list and a box have said why.
// What the list must say beside the outcome goes into `notes`.
bool StoreImported(const SheetsWindow& window, const exchange::ImportResult& result,
                   std::vector<std::string>& notes) {
    EntrantRoster& roster = window.state.roster;
    const RosterSlots before = roster.Roster();
    const int countBefore = roster.RosterCount();
    for (std::size_t k = static_cast<std::size_t>(countBefore); k < result.roster.size(); ++k)
        roster.SetSlot(static_cast<int>(k + 1), result.roster[k]);
    roster.SetRosterCount(static_cast<int>(result.roster.size()));
    const RosterWrite write = WriteChangedRoster(roster, before, countBefore);
    if (!write.stands) {
        ShowJobError(window, write.path, write.message,
                     {NothingImported, exchange::ClosingLine(result, exchange::ImportOutcome::NotWritten)});
        return false;
    }
    if (write.failed()) {
        notes.push_back(write.path + ": " + write.message);
        notes.push_back(NotSureOnDiskLine(write.path, "the imported entrants"));
        window.tk.messageBox(write.message, screens::FileAlertTitle);
    }
    return true;
}

// "3 entrants are not checked in.  Leave them out?"
std::string NotCheckedInQuestion(std::size_t count) {
    return count == 1 ? "1 entrant is not checked in.  Leave it out?"
                      : std::to_string(count) + " entrants are not checked in.  Leave them out?";
}

// Whether to import again without the entrants a Checkin column says are not checked in, asked
// while the list's first rows, below the question's box, name them; the rest of the summary
// follows without them.
bool LeaveOutNotCheckedIn(const SheetsWindow& window, const exchange::ImportResult& result,
                          const std::vector<std::string>& lines) {
    if (result.notCheckedIn.count == 0) return false;
    const std::vector<std::string> named = exchange::NotCheckedInLines(result);
    std::vector<std::string> rest;
    for (const std::string& line : lines)
        if (std::find(named.begin(), named.end(), line) == named.end()) rest.push_back(line);
    ShowOutcome(window, named, rest);
    return window.tk.messageBox(NotCheckedInQuestion(result.notCheckedIn.count), screens::ProblemAlertTitle,
                                forms::MsgButtons::YesNo, forms::MsgResult::No) == forms::MsgResult::Yes;
}

}  // namespace

void ImportCsvFile(const SheetsWindow& window, const std::string& path) {
    EntrantRoster& roster = window.state.roster;
    std::vector<std::string> lines = {"Import of " + path};
    const std::optional<std::string> bytes = ReadFileToImport(window, path, lines);
    if (!bytes) return;

    exchange::ImportRequest request;
    request.bytes = *bytes;
    request.classItems = window.state.classes.Items();
    request.held = HeldEntrants(roster);
    // A terminating signal that comes while a large file is read ends the reading: nothing is
    // written yet, and the program ends at once.
    request.stopRequested = [&window] { return window.tk.endRequested(); };
    exchange::ImportResult result = exchange::ImportEntrants(request);
    // The summary line and the first few hundred findings: a list a registrar can read.
    const auto summed = [&lines](const exchange::ImportResult& r) {
        std::vector<std::string> out = lines;
        for (std::string& line : FirstLines(exchange::SummaryLines(r), 1 + MaxShownFindings))
            out.push_back(std::move(line));
        return out;
    };
    if (LeaveOutNotCheckedIn(window, result, summed(result))) {
        request.checkedInOnly = true;
        result = exchange::ImportEntrants(request);
    }
    lines = summed(result);
    std::vector<std::string> outcome = {exchange::ClosingLine(result)};
    if (!AcceptImport(window, result, lines) || !StoreImported(window, result, outcome)) return;

    try {
        ShowImportedInMainWindow(roster, window.list);
    } catch (const platform::FileError& e) {
        // Only the detail panel is missing: the entrants are in the roster and in the file.
        outcome.push_back(e.path() + ": " + e.what());
        window.tk.messageBox(e.what(), screens::FileAlertTitle);
    }
    ShowOutcome(window, outcome, lines);
}

}  // namespace zemlok
