/*
 * Lets the window's caption carry the dialog's mode: one function turns a mode into its caption,
 * another reads the caption back and finds the mode. Both use the same constants, so a changed
 * text stays in step in both directions.
 */
#include "files/file_operations.h"
#include "screens/names.h"

namespace zemlok {

namespace fd = screens::file_dialog;

namespace {

// The captions, compared as exact texts.
constexpr const char* NewCaption = "Enter New File Name";
constexpr const char* OpenCaption = "Open File";
constexpr const char* SaveAsCaption = "Save File As";
constexpr const char* ImportCaption = "Import CSV File";

}  // namespace

const char* FileDialogCaption(FileDialogMode mode) {
    switch (mode) {
        case FileDialogMode::New: return NewCaption;
        case FileDialogMode::Open: return OpenCaption;
        case FileDialogMode::SaveAs: return SaveAsCaption;
        case FileDialogMode::ImportCsv: return ImportCaption;
        case FileDialogMode::None: break;
    }
    return "";
}

const char* FileDialogPattern(FileDialogMode mode) {
    return mode == FileDialogMode::ImportCsv ? "*.csv;*.tsv;*.txt" : "*.*";
}

// The match is exact, case included: "Open File" gives Open, while "Open file" or an empty caption
// gives None. The four captions must stay different, or the earlier comparison would win.
FileDialogMode FileDialogModeOf(forms::Toolkit& tk) {
    const std::string caption = tk.caption(fd::Window);
    if (caption == NewCaption) return FileDialogMode::New;
    if (caption == OpenCaption) return FileDialogMode::Open;
    if (caption == SaveAsCaption) return FileDialogMode::SaveAs;
    if (caption == ImportCaption) return FileDialogMode::ImportCsv;
    return FileDialogMode::None;
}

}  // namespace zemlok
