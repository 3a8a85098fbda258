#pragma once
// The file dialog ("Fileio") as the File menu and the import show it: its mode, kept in its state
// when it is shown and named by its caption, and its controls, resolved once.
#include <map>
#include <string>

#include "entrants/program_state.h"
#include "forms/toolkit.h"
#include "mainlist/main_list.h"

namespace zemlok {

// What the dialog was shown for. ImportCsv picks a CSV file to import for the sheets window.
enum class FileDialogMode { None, New, Open, SaveAs, ImportCsv };
// The caption that shows a mode.
const char* FileDialogCaption(FileDialogMode mode);
// The files a mode lists at first: every file ("*.*"), and for an import the CSV and
// tab-separated texts registrars bring ("*.csv;*.tsv;*.txt").
const char* FileDialogPattern(FileDialogMode mode);

// The dialog as its handlers see it: what it works on, its controls, the mode of its showing,
// and what it remembers between showings beyond its controls.
struct FileDialog {
    FileDialog(forms::Toolkit& tk, ProgramState& state, MainList list);

    forms::Toolkit& tk;
    ProgramState& state;
    MainList list;
    forms::DriveList drives;     // Drive1
    forms::DirList directories;  // Dir1
    forms::FileList files;       // File1
    forms::TextBox name;         // Text1, the complete path
    FileDialogMode mode = FileDialogMode::None;
    // The directory last shown on each drive, and the drive it is on, so that a drive that cannot
    // be shown can be put back.
    std::map<std::string, std::string> lastDirectory;
    std::string drive;
};

// Dir1's path joined with File1's selected file name.
std::string DialogComposedPath(const FileDialog& dialog);

}  // namespace zemlok
