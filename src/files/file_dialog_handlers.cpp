// The file dialog's handlers and the File menu items that show it.
#include "files/file_dialog_handlers.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "files/file_operations.h"
#include "files/file_paths.h"
#include "platform/mount_table.h"
#include "platform/path_parts.h"
#include "screens/names.h"

namespace zemlok {

namespace mw = screens::main_window;
namespace fd = screens::file_dialog;

namespace {

using forms::Event;

std::vector<std::string> Drives(const FileDialog& dialog) {
    std::vector<std::string> drives;
    const int count = dialog.drives.count();
    for (int k = 0; k < count; ++k) drives.push_back(dialog.drives.item(k));
    return drives;
}

void ShowComposedPath(const FileDialog& dialog) { dialog.name.setText(DialogComposedPath(dialog)); }

// The name box of the import also takes a pattern such as "*.dat" or "/data/*.csv": OK then lists
// the files that match it (in that folder) instead of importing. Returns whether it did.
bool ListByTypedPattern(const FileDialog& dialog) {
    const std::string typed = dialog.name.text();
    const std::string pattern = platform::BaseName(typed);
    if (pattern.find_first_of("*?") == std::string::npos) return false;
    if (typed.find('/') != std::string::npos) dialog.directories.setPath(platform::ParentDirectory(typed));
    dialog.files.setPattern(pattern);
    dialog.name.setText(platform::JoinPath(dialog.directories.path(), pattern));
    return true;
}

// The operation of the dialog's mode, and what the main window must show of it; nothing when the
// dialog stays (a typed pattern listed).
std::optional<ViewChange> RunModeOperation(FileDialog& dialog, const ImportFileOperation& importFile) {
    switch (dialog.mode) {
        case FileDialogMode::Open:
            return OpenRoster(dialog);
        case FileDialogMode::SaveAs:
            return SaveRosterAs(dialog);
        case FileDialogMode::New:
            return NewRoster(dialog);
        case FileDialogMode::ImportCsv: {
            if (ListByTypedPattern(dialog)) return std::nullopt;
            // The dialog goes first, so that the import's question comes over the window that
            // imports, whose list then shows the summary the question is about.
            const std::string path = dialog.name.text();
            dialog.tk.hide(fd::Window);
            if (importFile) importFile(path);
            return ViewChange{};
        }
        case FileDialogMode::None:
            break;
    }
    return ViewChange{};
}

// OK, or a double click on a file: the mode's operation, its change shown while the dialog is up
// (a notice about it comes over the dialog), then the dialog hidden.
void PressOK(FileDialog& dialog, const ImportFileOperation& importFile) {
    const std::optional<ViewChange> change = RunModeOperation(dialog, importFile);
    if (!change) return;
    dialog.list.show(*change);
    dialog.tk.hide(fd::Window);
}

void LoadDialog(FileDialog& dialog) {
    // The dialog is first shown by New or Open, before any file is in use; a roster already held
    // is never thrown away here.
    if (dialog.state.roster.RosterCount() == 0) dialog.state.roster.CreateRoster();
    // The lists start on the working folder and its drive.
    dialog.lastDirectory.clear();
    std::string current = dialog.directories.path();
    if (current.empty()) {
        current = dialog.state.files().currentDirectory();
        dialog.directories.setPath(current);
    }
    dialog.drive = dialog.drives.drive();
    dialog.lastDirectory[dialog.drive] = current;
    dialog.files.setPath(dialog.directories.path());
    ShowComposedPath(dialog);
}

void DriveChanged(FileDialog& dialog) {
    const std::string drive = dialog.drives.drive();
    if (drive == dialog.drive) return;
    auto known = dialog.lastDirectory.find(drive);
    const std::string target = known != dialog.lastDirectory.end() ? known->second : drive;
    const std::string before = dialog.directories.path();
    const std::string previousDrive = dialog.drive;
    // Set first, so that the directory change that follows is remembered for the new drive.
    dialog.drive = drive;
    dialog.directories.setPath(target);
    if (target != before && dialog.directories.path() == before) {
        // The drive could not be read (its message has been shown): back to the previous one.
        dialog.drive = previousDrive;
        dialog.drives.setDrive(previousDrive);
        return;
    }
    ShowComposedPath(dialog);
}

void DirectoryChanged(FileDialog& dialog) {
    const std::string directory = dialog.directories.path();
    dialog.lastDirectory[platform::LongestMountPrefix(directory, Drives(dialog))] = directory;
    dialog.files.setPath(directory);
    ShowComposedPath(dialog);
}

void ShowDialog(FileDialog& dialog, FileDialogMode mode) {
    // Loaded first: its load handler puts the lists on the current directory before the caption
    // names the mode and the files are read again.
    dialog.tk.load(fd::Window);
    dialog.mode = mode;
    dialog.tk.setCaption(fd::Window, FileDialogCaption(mode));
    // A file saved or made since the last showing is listed at once.
    dialog.files.refresh();
    dialog.files.setPattern(FileDialogPattern(mode));
    if (mode == FileDialogMode::ImportCsv) {
        // The data file in use, chosen last by Open, is never what to import.
        dialog.files.setIndex(-1);
        ShowComposedPath(dialog);
    }
    dialog.tk.showModal(fd::Window);
}

}  // namespace

ShowFileDialogInMode RegisterFileDialogHandlers(forms::Toolkit& tk, ProgramState& state, const MainList& list,
                                                ImportFileOperation importFile) {
    auto dialog = std::make_shared<FileDialog>(tk, state, list);
    auto import = std::make_shared<ImportFileOperation>(std::move(importFile));

    tk.on(fd::Window, "", Event::Load, [dialog] { LoadDialog(*dialog); });
    tk.on(fd::Drive1, Event::Change, [dialog] { DriveChanged(*dialog); });
    tk.on(fd::Dir1, Event::Change, [dialog] { DirectoryChanged(*dialog); });
    tk.on(fd::File1, Event::Click, [dialog] { ShowComposedPath(*dialog); });
    tk.on(fd::File1, Event::DblClick, [dialog, import] { PressOK(*dialog, *import); });
    tk.on(fd::Text1, Event::Change, [dialog] {
        // In Open mode the box always shows the lists' choice: any edit is replaced at once.
        if (dialog->mode == FileDialogMode::Open) ShowComposedPath(*dialog);
    });
    tk.on(fd::OKcmd, Event::Click, [dialog, import] { PressOK(*dialog, *import); });
    tk.on(fd::Cancelcmd, Event::Click, [&tk] { tk.hide(fd::Window); });

    tk.on(mw::FileNewmnu, Event::Click, [dialog] { ShowDialog(*dialog, FileDialogMode::New); });
    tk.on(mw::FileOpenmnu, Event::Click, [dialog] { ShowDialog(*dialog, FileDialogMode::Open); });
    tk.on(mw::FileAsmnu, Event::Click, [dialog] { ShowDialog(*dialog, FileDialogMode::SaveAs); });
    return [dialog](FileDialogMode mode) { ShowDialog(*dialog, mode); };
}

}  // namespace zemlok
