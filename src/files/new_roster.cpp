// File/New: an empty roster under a new name.
#include "files/file_operations.h"
#include "files/file_paths.h"
#include "platform/file_system.h"
#include "platform/path_parts.h"

namespace zemlok {

namespace {

// A name that could never receive an entrant: wildcards, a trailing "/", or something on disk
// that is not a plain file (a directory, a device).
bool IsBadNewName(platform::FileSystem& files, const std::string& text) {
    if (NamesNoSingleFile(text)) return true;
    const platform::PathKind::Kind kind = files.kindOf(text).kind;
    return kind == platform::PathKind::Folder || kind == platform::PathKind::Other;
}

}  // namespace

ViewChange NewRoster(FileDialog& dialog) {
    forms::Toolkit& tk = dialog.tk;
    EntrantRoster& roster = dialog.state.roster;
    platform::FileSystem& files = dialog.state.files();
    const std::string name = dialog.name.text();
    if (IsBadNewName(files, name)) {
        tk.messageBox(BadFileNameMessage, FileAlertTitle);
        return {};
    }
    // A file that another copy of the program has in use is neither asked about nor deleted
    // ("Permission denied"). A name with no file yet is locked by the first write.
    platform::FileLock lock = files.lock(name);
    // Records left in an old file of that name would come back at the next Open, mixed with the
    // new entrants, so the file goes first, and only with the registrar's consent. No is the
    // default: the box starts with the path of the file in use, and an Enter typed ahead must
    // not delete it.
    if (files.fileExists(name)) {
        if (tk.messageBox(FileExistsQuestion, FileAlertTitle, forms::MsgButtons::YesNo,
                          forms::MsgResult::No) != forms::MsgResult::Yes)
            return {};
        files.deleteFile(name);
    }

    roster.SetDataFileName(name);
    roster.KeepDataFileLock(std::move(lock));
    roster.CreateRoster();
    roster.SetRosterCount(0);
    return {.rows = RowsChange::Cleared, .fileName = platform::BaseName(name), .menus = MenusChange::Shown,
            .detail = DetailChange::Cleared};
}

}  // namespace zemlok
