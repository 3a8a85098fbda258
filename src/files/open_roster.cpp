// File/Open: back the file up, then load it into the roster and the list.
#include <filesystem>
#include <optional>

#include "entrants/roster_file_content.h"
#include "files/file_operations.h"
#include "files/file_paths.h"
#include "platform/file_error.h"
#include "platform/file_system.h"
#include "platform/path_parts.h"

namespace zemlok {

namespace {

// The data file as Open reads it, once, for the question about a file that holds no records,
// the backup and the load: its start up to the records the roster can take (nothing when there
// is no file). A reading that failed leaves it unread: the check passes, and the backup and the
// load try the file again and tell why it fails.
struct OpenedFile {
    bool read = false;
    std::optional<platform::FileStart> start;
};

OpenedFile ReadOpenedFile(platform::FileSystem& files, const std::string& path) {
    try {
        return {true, files.readFileStartIfPresent(path, RosterFileLeadingBytes)};
    } catch (const platform::FileError&) {
        return {};
    }
}

// The backup comes before anything is loaded, and an existing one is replaced only after a Yes.
// A copy that fails leaves no new backup and the open goes on. It is written and renamed into
// place at once, but its waits for the disk (its flush and its folder's) are owed until the list
// is on the screen: until then, and until any file is changed, the data file itself holds what
// the backup holds, so a crash loses nothing. A flush that fails then is passed over as a failed
// copy is: the open has gone on.
void MakeBackup(forms::Toolkit& tk, platform::FileSystem& files, const std::string& dataFile,
                const std::string& backup, const OpenedFile& opened) {
    if (files.fileExists(backup)) {
        // A file named like its own backup (ROSTER.bak) must never be copied onto itself.
        if (files.sameFile(dataFile, backup)) return;
        if (tk.messageBox(BackupExistsQuestion, BackupAlertTitle, forms::MsgButtons::YesNo,
                          forms::MsgResult::Yes) != forms::MsgResult::Yes)
            return;
    }
    // No data file: nothing to copy, as a copy of a missing file makes none.
    if (opened.read && !opened.start) return;
    try {
        // The backup may be the data file another copy of the program has in use: its lock
        // refuses the copy, as any failed copy is passed over.
        const platform::FileLock backupLock = files.lock(backup);
        // From the bytes read already; the rest of a longer file from the file itself.
        const auto passedOver = [](const platform::FileError&) {};
        if (opened.read) files.copyFileFrom(*opened.start, dataFile, backup, passedOver);
        else files.copyFile(dataFile, backup, passedOver);
        if (files.flushesOwed()) tk.whenIdle([&files] { files.settlePending(); });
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
    platform::FileSystem& files = state.files();
    const platform::PathKind found = files.kindOf(path);
    if (found.kind == platform::PathKind::Missing) files.fail(found.error, path);
    const std::filesystem::path given(path);
    const std::string full =
        (given.is_absolute() ? given : std::filesystem::path(files.currentDirectory()) / given).lexically_normal().string();
    return OpenRosterFile(tk, state, platform::ParentDirectory(full), platform::BaseName(full));
}

ViewChange OpenRosterFile(forms::Toolkit& tk, ProgramState& state, const std::string& directory,
                          const std::string& fileName) {
    EntrantRoster& roster = state.roster;
    platform::FileSystem& files = state.files();
    const std::string path = platform::JoinPath(directory, fileName);
    // First of all: a file that another copy of the program has in use is neither backed up nor
    // read ("Permission denied"). The file in use here shares its own lock.
    platform::FileLock lock = files.lock(path);
    // A text file taken for records would be written back as records by the next change, with no
    // backup of a name without a dot: a file that cannot be a data file is opened only after a
    // Yes. A No leaves everything as before, the lock just taken let go.
    const OpenedFile opened = ReadOpenedFile(files, path);
    if (opened.read && !FileHoldsEntrantRecords(opened.start) &&
        tk.messageBox(NotEntrantRecordsQuestion, FileDialogCaption(FileDialogMode::Open), forms::MsgButtons::YesNo,
                      forms::MsgResult::No) != forms::MsgResult::Yes)
        return {};
    roster.CreateRoster();
    roster.SetDataFileName(path);

    if (std::optional<std::string> backup = BackupPath(directory, fileName))
        MakeBackup(tk, files, roster.DataFileName(), *backup, opened);

    const RosterLoad load = opened.read ? roster.LoadRosterFile(opened.start) : roster.LoadRosterFile();
    roster.KeepDataFileLock(std::move(lock));
    // Work files a killed run left beside this file would lie there for ever. Only under the
    // lock: those of another copy at work on the file are not leftovers.
    files.removeLeftoverReplacements(roster.DataFileName());

    return {.rows = RowsChange::Rebuilt, .row = 0, .fileName = fileName, .menus = MenusChange::Shown,
            .detail = DetailChange::Selected, .notice = load.overLimit ? RosterLimitMessage : ""};
}

}  // namespace zemlok
