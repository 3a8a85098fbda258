#include "sheetswin/job_support.h"

#include <new>
#include <stdexcept>

#include "entrants/class_table.h"
#include "files/file_operations.h"
#include "platform/file_error.h"
#include "platform/files.h"
#include "platform/path_parts.h"
#include "screens/names.h"
#include "sheets/sheets.h"
#include "sheetswin/result_list.h"

namespace zemlok {

namespace ed = screens::entrant_dialog;

std::vector<EntrantRecord> HeldEntrants(const EntrantRoster& roster) {
    const auto held = roster.Entrants();
    return {held.begin(), held.end()};
}

std::vector<std::string> ProgramClassItems(forms::Toolkit& tk) {
    // Start-up fills the list; reading it loads nothing, so a print never runs the dialog's load.
    std::vector<std::string> items;
    const int count = tk.itemCount(ed::Window, ed::List1);
    for (int k = 0; k < count; ++k) items.push_back(tk.item(ed::Window, ed::List1, k));
    return items;
}

void ShowFileError(forms::Toolkit& tk, const std::string& path, const std::string& message,
                   const std::vector<std::string>& after) {
    std::vector<std::string> lines = {(path.empty() ? "" : path + ": ") + message};
    lines.insert(lines.end(), after.begin(), after.end());
    ShowResult(tk, lines);
    tk.messageBox(message, FileAlertTitle);
}

std::vector<platform::KeptFile> KeptByJobs(const EntrantRoster& roster) {
    return {{roster.DataFileName(), "data file"}, {ClassFileName, "class file"}};
}

void WriteOutputFile(forms::Toolkit& tk, const EntrantRoster& roster, const std::string& path,
                     const std::function<void(std::span<const platform::KeptFile> kept)>& write,
                     const std::vector<std::string>& written) {
    // A name the data file or the class file shares through a link would be replaced by a sheet.
    const std::vector<platform::KeptFile> kept = KeptByJobs(roster);
    if (const platform::KeptFile* k = platform::KeptFileNamedBy(path, kept)) {
        ShowResult(tk, {path + " is the " + k->role + " itself.  Nothing was written."});
        return;
    }
    // No is the default: an Enter typed ahead never replaces a file, which may be the very CSV
    // file the entrants came from. The question names it, as the window may write several.
    if (platform::FileExists(path) &&
        tk.messageBox(platform::BaseName(path) + " already exists.  Replace it?", FileAlertTitle,
                      forms::MsgButtons::YesNo, forms::MsgResult::No) != forms::MsgResult::Yes) {
        ShowResult(tk, {path + " is kept as it was.  Nothing was written."});
        return;
    }
    try {
        write(kept);
    } catch (const platform::FileError& e) {
        ShowFileError(tk, e.path().empty() ? path : e.path(), e.what(), {"Nothing was written."});
        return;
    } catch (const sheets::PdfUnavailable& e) {
        ShowFileError(tk, "", e.what(), {"Nothing was written."});
        return;
    } catch (const std::invalid_argument& e) {
        // A SOURCE_DATE_EPOCH that is no number of seconds: the sheet cannot be dated.
        ShowFileError(tk, "", e.what(), {"Nothing was written."});
        return;
    } catch (const std::bad_alloc&) {
        // The file is replaced whole or not at all: a job that runs out of memory leaves it.
        ShowFileError(tk, "", platform::OutOfMemoryMessage, {"Nothing was written."});
        return;
    }
    ShowResult(tk, written);
}

}  // namespace zemlok
