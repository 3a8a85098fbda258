// The file dialog's handlers and the File menu items that show it.
#include "files/file_dialog_handlers.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "files/file_operations.h"
#include "files/file_paths.h"
#include "forms/mount_table.h"
#include "platform/path_parts.h"
#include "screens/names.h"

namespace zemlok {

namespace mw = screens::main_window;
namespace fd = screens::file_dialog;

namespace {

using forms::Event;

// What the dialog remembers between showings beyond its controls: the directory last shown on
// each drive, and the drive it is on, so that a drive that cannot be shown can be put back.
struct DialogState {
    std::map<std::string, std::string> lastDirectory;
    std::string drive;
};

std::vector<std::string> Drives(forms::Toolkit& tk) {
    std::vector<std::string> drives;
    const int count = tk.itemCount(fd::Window, fd::Drive1);
    for (int k = 0; k < count; ++k) drives.push_back(tk.item(fd::Window, fd::Drive1, k));
    return drives;
}

void ShowComposedPath(forms::Toolkit& tk) { tk.setText(fd::Window, fd::Text1, DialogComposedPath(tk)); }

// The name box of the import also takes a pattern such as "*.dat" or "/data/*.csv": OK then lists
// the files that match it (in that folder) instead of importing. Returns whether it did.
bool ListByTypedPattern(forms::Toolkit& tk) {
    const std::string typed = tk.text(fd::Window, fd::Text1);
    const std::string pattern = platform::BaseName(typed);
    if (pattern.find_first_of("*?") == std::string::npos) return false;
    if (typed.find('/') != std::string::npos) tk.setPath(fd::Window, fd::Dir1, platform::ParentDirectory(typed));
    tk.setFilePattern(fd::Window, fd::File1, pattern);
    tk.setText(fd::Window, fd::Text1, platform::JoinPath(tk.path(fd::Window, fd::Dir1), pattern));
    return true;
}

void RunModeOperation(forms::Toolkit& tk, EntrantRoster& roster, const ImportFileOperation& importFile) {
    switch (FileDialogModeOf(tk)) {
        case FileDialogMode::Open:
            OpenRoster(tk, roster);
            break;
        case FileDialogMode::SaveAs:
            SaveRosterAs(tk, roster);
            break;
        case FileDialogMode::New:
            NewRoster(tk, roster);
            break;
        case FileDialogMode::ImportCsv: {
            if (ListByTypedPattern(tk)) return;
            // The dialog goes first, so that the import's question comes over the window that
            // imports, whose list then shows the summary the question is about.
            const std::string path = tk.text(fd::Window, fd::Text1);
            tk.hide(fd::Window);
            if (importFile) importFile(path);
            break;
        }
        case FileDialogMode::None:
            break;
    }
    tk.hide(fd::Window);
}

void LoadDialog(forms::Toolkit& tk, EntrantRoster& roster, DialogState& state) {
    // The dialog is first shown by New or Open, before any file is in use; a roster already held
    // is never thrown away here.
    if (roster.RosterCount() == 0) roster.CreateRoster();
    // The lists start on the current directory and its drive.
    state = DialogState{};
    std::string current = tk.path(fd::Window, fd::Dir1);
    if (current.empty()) {
        std::error_code ec;
        current = std::filesystem::current_path(ec).string();
        tk.setPath(fd::Window, fd::Dir1, current);
    }
    state.drive = tk.drive(fd::Window, fd::Drive1);
    state.lastDirectory[state.drive] = current;
    tk.setPath(fd::Window, fd::File1, tk.path(fd::Window, fd::Dir1));
    ShowComposedPath(tk);
}

void DriveChanged(forms::Toolkit& tk, DialogState& state) {
    const std::string drive = tk.drive(fd::Window, fd::Drive1);
    if (drive == state.drive) return;
    auto known = state.lastDirectory.find(drive);
    const std::string target = known != state.lastDirectory.end() ? known->second : drive;
    const std::string before = tk.path(fd::Window, fd::Dir1);
    const std::string previousDrive = state.drive;
    // Set first, so that the directory change that follows is remembered for the new drive.
    state.drive = drive;
    tk.setPath(fd::Window, fd::Dir1, target);
    if (target != before && tk.path(fd::Window, fd::Dir1) == before) {
        // The drive could not be read (its message has been shown): back to the previous one.
        state.drive = previousDrive;
        tk.setDrive(fd::Window, fd::Drive1, previousDrive);
        return;
    }
    ShowComposedPath(tk);
}

void DirectoryChanged(forms::Toolkit& tk, DialogState& state) {
    const std::string directory = tk.path(fd::Window, fd::Dir1);
    state.lastDirectory[forms::LongestMountPrefix(directory, Drives(tk))] = directory;
    tk.setPath(fd::Window, fd::File1, directory);
    ShowComposedPath(tk);
}

void ShowDialog(forms::Toolkit& tk, FileDialogMode mode) {
    // Loaded first: its load handler puts the lists on the current directory before the caption
    // names the mode and the files are read again.
    tk.load(fd::Window);
    tk.setCaption(fd::Window, FileDialogCaption(mode));
    // A file saved or made since the last showing is listed at once.
    tk.refreshFiles(fd::Window, fd::File1);
    tk.setFilePattern(fd::Window, fd::File1, FileDialogPattern(mode));
    if (mode == FileDialogMode::ImportCsv) {
        // The data file in use, chosen last by Open, is never what to import.
        tk.setListIndex(fd::Window, fd::File1, -1);
        ShowComposedPath(tk);
    }
    tk.showModal(fd::Window);
}

}  // namespace

void ShowFileDialog(forms::Toolkit& tk, FileDialogMode mode) { ShowDialog(tk, mode); }

void RegisterFileDialogHandlers(forms::Toolkit& tk, EntrantRoster& roster, ImportFileOperation importFile) {
    auto state = std::make_shared<DialogState>();
    auto import = std::make_shared<ImportFileOperation>(std::move(importFile));
    forms::Toolkit* t = &tk;
    EntrantRoster* r = &roster;

    tk.on(fd::Window, "", Event::Load, [t, r, state] { LoadDialog(*t, *r, *state); });
    tk.on(fd::Window, fd::Drive1, Event::Change, [t, state] { DriveChanged(*t, *state); });
    tk.on(fd::Window, fd::Dir1, Event::Change, [t, state] { DirectoryChanged(*t, *state); });
    tk.on(fd::Window, fd::File1, Event::Click, [t] { ShowComposedPath(*t); });
    tk.on(fd::Window, fd::File1, Event::DblClick, [t, r, import] { RunModeOperation(*t, *r, *import); });
    tk.on(fd::Window, fd::Text1, Event::Change, [t] {
        // In Open mode the box always shows the lists' choice: any edit is replaced at once.
        if (FileDialogModeOf(*t) == FileDialogMode::Open) ShowComposedPath(*t);
    });
    tk.on(fd::Window, fd::OKcmd, Event::Click, [t, r, import] { RunModeOperation(*t, *r, *import); });
    tk.on(fd::Window, fd::Cancelcmd, Event::Click, [t] { t->hide(fd::Window); });

    tk.on(mw::Window, mw::FileNewmnu, Event::Click, [t] { ShowDialog(*t, FileDialogMode::New); });
    tk.on(mw::Window, mw::FileOpenmnu, Event::Click, [t] { ShowDialog(*t, FileDialogMode::Open); });
    tk.on(mw::Window, mw::FileAsmnu, Event::Click, [t] { ShowDialog(*t, FileDialogMode::SaveAs); });
}

}  // namespace zemlok
