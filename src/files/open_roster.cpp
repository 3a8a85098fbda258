// File/Open: back the file up, then load it into the roster and the list.
#include <cerrno>
#include <filesystem>
#include <system_error>

#include "files/file_operations.h"
#include "files/file_paths.h"
#include "platform/file_error.h"
#include "platform/file_lock.h"
#include "platform/files.h"
#include "platform/path_parts.h"

namespace zemlok {

namespace {

// The backup comes before anything is read, and an existing one is replaced only after a Yes.
// A copy that fails leaves no new backup and the open goes on.
void MakeBackup(forms::Toolkit& tk, const std::string& dataFile, const std::string& backup) {
    if (platform::FileExists(backup)) {
        // A file named like its own backup (ROSTER.bak) must never be copied onto itself.
        if (platform::SameFile(dataFile, backup)) return;
        if (tk.messageBox(BackupExistsQuestion, BackupAlertTitle, forms::MsgButtons::YesNo,
                          forms::MsgResult::Yes) != forms::MsgResult::Yes)
            return;
    }
    try {
        // The backup may be the data file another copy of the program has in use: its lock
        // refuses the copy, as any failed copy is passed over.
        const platform::FileLock backupLock(backup);
        platform::CopyFile(dataFile, backup);
    } catch (const platform::FileError&) {
        // As with a refused copy command: no backup, and the open goes on.
    }
}

}  // namespace

ViewChange OpenRoster(FileDialog& dialog) {
    return OpenRosterFile(dialog.tk, dialog.state, dialog.directories.path(), dialog.files.fileName());
}

ViewChange OpenNamedRoster(forms::Toolkit& tk, ProgramState& state, const std::string& path) {
    // The file dialog offers only files that exist; a name given elsewhere may be a typing
    // error, and an empty file made of it would only hide that.
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) platform::ThrowFileError(ec ? ec.value() : ENOENT, path);
    const std::filesystem::path absolute = std::filesystem::absolute(path, ec);
    const std::string full = (ec ? std::filesystem::path(path) : absolute).lexically_normal().string();
    return OpenRosterFile(tk, state, platform::ParentDirectory(full), platform::BaseName(full));
}

ViewChange OpenRosterFile(forms::Toolkit& tk, ProgramState& state, const std::string& directory,
                          const std::string& fileName) {
    EntrantRoster& roster = state.roster;
    const std::string path = platform::JoinPath(directory, fileName);
    // First of all: a file that another copy of the program has in use is neither backed up nor
    // read ("Permission denied"). The file in use here shares its own lock.
    platform::FileLock lock(path);
    // A text file taken for records would be written back as records by the next change, with no
    // backup of a name without a dot: a file that cannot be a data file is opened only after a
    // Yes. A No leaves everything as before, the lock just taken let go.
    if (!FileHoldsEntrantRecords(path) &&
        tk.messageBox(NotEntrantRecordsQuestion, FileDialogCaption(FileDialogMode::Open), forms::MsgButtons::YesNo,
                      forms::MsgResult::No) != forms::MsgResult::Yes)
        return {};
    roster.CreateRoster();
    roster.SetDataFileName(path);

    if (std::optional<std::string> backup = BackupPath(directory, fileName))
        MakeBackup(tk, roster.DataFileName(), *backup);

    const RosterLoad load = roster.LoadRosterFile();
    roster.KeepDataFileLock(std::move(lock));
    // Work files a killed run left beside this file would lie there for ever. Only under the
    // lock: those of another copy at work on the file are not leftovers.
    platform::RemoveLeftoverReplacements(roster.DataFileName());

    return {.rows = RowsChange::Rebuilt, .row = 0, .fileName = fileName, .menus = MenusChange::Shown,
            .detail = DetailChange::Selected, .notice = load.overLimit ? RosterLimitMessage : ""};
}

}  // namespace zemlok
