// File/New: an empty roster under a new name.
#include <filesystem>
#include <system_error>

#include "files/file_operations.h"
#include "files/file_paths.h"
#include "platform/file_lock.h"
#include "platform/files.h"
#include "platform/path_parts.h"

namespace zemlok {

namespace {

// A name that could never receive an entrant: wildcards, a trailing "/", or something on disk
// that is not a plain file (a directory, a device).
bool IsBadNewName(const std::string& text) {
    if (NamesNoSingleFile(text)) return true;
    std::error_code ec;
    const auto status = std::filesystem::status(text, ec);
    return std::filesystem::exists(status) && !std::filesystem::is_regular_file(status);
}

}  // namespace

ViewChange NewRoster(FileDialog& dialog) {
    forms::Toolkit& tk = dialog.tk;
    EntrantRoster& roster = dialog.state.roster;
    const std::string name = dialog.name.text();
    if (IsBadNewName(name)) {
        tk.messageBox(BadFileNameMessage, FileAlertTitle);
        return {};
    }
    // A file that another copy of the program has in use is neither asked about nor deleted
    // ("Permission denied"). A name with no file yet is locked by the first write.
    platform::FileLock lock(name);
    // Records left in an old file of that name would come back at the next Open, mixed with the
    // new entrants, so the file goes first, and only with the registrar's consent. No is the
    // default: the box starts with the path of the file in use, and an Enter typed ahead must
    // not delete it.
    if (platform::FileExists(name)) {
        if (tk.messageBox(FileExistsQuestion, FileAlertTitle, forms::MsgButtons::YesNo,
                          forms::MsgResult::No) != forms::MsgResult::Yes)
            return {};
        platform::DeleteFile(name);
    }

    roster.SetDataFileName(name);
    roster.KeepDataFileLock(std::move(lock));
    roster.CreateRoster();
    roster.SetRosterCount(0);
    return {.rows = RowsChange::Cleared, .fileName = platform::BaseName(name), .menus = MenusChange::Shown,
            .detail = DetailChange::Cleared};
}

}  // namespace zemlok
