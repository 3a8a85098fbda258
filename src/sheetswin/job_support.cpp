#include "sheetswin/job_support.h"

#include <algorithm>
#include <new>
#include <stdexcept>

#include "entrants/class_table.h"
#include "exchange/data_file.h"
#include "platform/file_error.h"
#include "platform/files.h"
#include "platform/path_parts.h"
#include "roster_check/roster_check.h"
#include "screens/alerts.h"
#include "sheetswin/result_list.h"

namespace zemlok {

std::vector<EntrantRecord> HeldEntrants(const EntrantRoster& roster) {
    const auto held = roster.Entrants();
    return {held.begin(), held.end()};
}

void ShowJobError(const SheetsWindow& window, const std::string& path, const std::string& message,
                   const std::vector<std::string>& after) {
    std::vector<std::string> lines = {(path.empty() ? "" : path + ": ") + message};
    lines.insert(lines.end(), after.begin(), after.end());
    ShowResult(window.results, lines);
    window.tk.messageBox(message, screens::FileAlertTitle);
}

void RunJob(const SheetsWindow& window, const std::function<void()>& job) {
    try {
        job();
    } catch (const platform::RunTimeError& e) {
        ShowJobError(window, e.path(), e.what(), {});
    } catch (const std::bad_alloc&) {
        ShowJobError(window, "", platform::OutOfMemoryMessage, {});
    }
}

std::vector<platform::KeptFile> KeptByJobs(const EntrantRoster& roster) {
    return {{roster.DataFileName(), "data file"}, {ClassFileName, "class file"}};
}

std::vector<std::string> RecordsTheRosterLacks(const EntrantRoster& roster) {
    std::vector<std::string> lines;
    if (!platform::FileExists(roster.DataFileName())) return lines;
    const exchange::DataFileRoster file = exchange::ReadDataFile(roster.DataFileName());
    for (const check::Finding& f : check::RecordsNotLoaded(file.records, file.entrants.size(), file.endsAtBlankLastName))
        lines.push_back(f.text);
    return lines;
}

RosterWrite WriteChangedRoster(EntrantRoster& roster, const RosterSlots& before, int countBefore,
                               std::span<const platform::KeptFile> kept) {
    try {
        roster.RewriteRosterFile(kept);
        return {};
    } catch (const platform::FileError& e) {
        RosterWrite out{true, e.path(), e.what()};
        if (!exchange::DataFileHolds(roster.DataFileName(), HeldEntrants(roster))) {
            roster.ChangeSlots([&](std::span<EntrantRecord> slots) { std::copy(before.begin(), before.end(), slots.begin()); });
            roster.SetRosterCount(countBefore);
            out.stands = false;
        }
        return out;
    }
}

std::string NotSureOnDiskLine(const std::string& path, const std::string& what) {
    return path + " holds " + what + ", but the system could not make sure that they are safe on disk.";
}

void WriteOutputFile(const SheetsWindow& window, const std::string& path,
                     const std::function<void(std::span<const platform::KeptFile> kept)>& write,
                     const std::vector<std::string>& written) {
    // A name the data file or the class file shares through a link would be replaced by a sheet.
    const std::vector<platform::KeptFile> kept = KeptByJobs(window.state.roster);
    if (const platform::KeptFile* k = platform::KeptFileNamedBy(path, kept)) {
        ShowResult(window.results, {path + " is the " + k->role + " itself.  Nothing was written."});
        return;
    }
    // No is the default: an Enter typed ahead never replaces a file, which may be the very CSV
    // file the entrants came from. The question names it, as the window may write several.
    if (platform::FileExists(path) &&
        window.tk.messageBox(platform::BaseName(path) + " already exists.  Replace it?", screens::FileAlertTitle,
                      forms::MsgButtons::YesNo, forms::MsgResult::No) != forms::MsgResult::Yes) {
        ShowResult(window.results, {path + " is kept as it was.  Nothing was written."});
        return;
    }
    try {
        write(kept);
    } catch (const platform::FileError& e) {
        ShowJobError(window, e.path().empty() ? path : e.path(), e.what(), {"Nothing was written."});
        return;
    } catch (const platform::RunTimeError& e) {
        // Any other failure of the job (a sheet that cannot be dated or made, a PDF module that
        // cannot be loaded): the file is replaced whole or not at all, so nothing is left
        // half-written and the program goes on.
        ShowJobError(window, e.path(), e.what(), {"Nothing was written."});
        return;
    } catch (const std::bad_alloc&) {
        // The file is replaced whole or not at all: a job that runs out of memory leaves it.
        ShowJobError(window, "", platform::OutOfMemoryMessage, {"Nothing was written."});
        return;
    }
    ShowResult(window.results, written);
}

}  // namespace zemlok
