/*
 * Resolves the dialog's controls once, at construction, for its handlers to share, and gives each
 * mode its caption and first file pattern. The composed path is read from the two lists at each
 * call, so it follows their current selection.
 */
#include "files/file_dialog.h"

#include "platform/path_parts.h"
#include "screens/names.h"

namespace zemlok {

namespace fd = screens::file_dialog;

// The toolkit and the program state are held by reference and must outlive the dialog.
FileDialog::FileDialog(forms::Toolkit& toolkit, ProgramState& programState, MainList mainList)
    : tk(toolkit),
      state(programState),
      list(mainList),
      drives(tk.control(fd::Drive1)),
      directories(tk.control(fd::Dir1)),
      files(tk.control(fd::File1)),
      name(tk.control(fd::Text1)) {}

const char* FileDialogCaption(FileDialogMode mode) {
    switch (mode) {
        case FileDialogMode::New: return "Enter New File Name";
        case FileDialogMode::Open: return "Open File";
        case FileDialogMode::SaveAs: return "Save File As";
        case FileDialogMode::ImportCsv: return "Import CSV File";
        case FileDialogMode::None: break;
    }
    // None has no caption of its own and ends up here.
    return "";
}

const char* FileDialogPattern(FileDialogMode mode) {
    return mode == FileDialogMode::ImportCsv ? "*.csv;*.tsv;*.txt" : "*.*";
}

std::string DialogComposedPath(const FileDialog& dialog) {
    return platform::JoinPath(dialog.directories.path(), dialog.files.fileName());
}

}  // namespace zemlok
