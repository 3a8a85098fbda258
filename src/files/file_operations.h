#pragma once
// The three operations the file dialog's OK runs, by its mode. Each reads what it needs from
// the dialog while it is still shown; a file error propagates as platform::FileError.
#include <string>

#include "entrants/roster.h"
#include "forms/toolkit.h"

namespace zemlok {

// The dialog's mode, carried by its caption. ImportCsv picks a CSV file to import for the sheets
// window.
enum class FileDialogMode { None, New, Open, SaveAs, ImportCsv };
// The caption that shows a mode.
const char* FileDialogCaption(FileDialogMode mode);
// The mode the dialog's caption names, compared as an exact text; None for any other caption.
FileDialogMode FileDialogModeOf(forms::Toolkit& tk);
// The files a mode lists at first: every file ("*.*"), and for an import the CSV and
// tab-separated texts registrars bring ("*.csv;*.tsv;*.txt").
const char* FileDialogPattern(FileDialogMode mode);

// Dir1's path joined with File1's selected file name.
std::string DialogComposedPath(forms::Toolkit& tk);

// Starts an empty roster under the name in Text1; nothing is written until the first add.
void NewRoster(forms::Toolkit& tk, EntrantRoster& roster);
// Backs up and loads the file the lists point at.
void OpenRoster(forms::Toolkit& tk, EntrantRoster& roster);
// The same for the file `fileName` in `directory`: the lock, the question about a file that
// holds no entrant records, the backup beside it, the load, the main window.
void OpenRosterFile(forms::Toolkit& tk, EntrantRoster& roster, const std::string& directory,
                    const std::string& fileName);
// Opens the file at path (relative to the current directory or not) as OpenRoster opens the
// file the dialog names; a path where nothing exists is "File not found" (or "Path not found"),
// never a new empty file.
void OpenNamedRoster(forms::Toolkit& tk, EntrantRoster& roster, const std::string& path);
// Writes the roster to the name in Text1 and makes it the data file.
void SaveRosterAs(forms::Toolkit& tk, EntrantRoster& roster);

// Texts of the questions and messages.
inline constexpr const char* FileExistsQuestion =
    "File already exists.  Do you want to overwrite the old one?";
inline constexpr const char* FileAlertTitle = "File Alert";
inline constexpr const char* BackupExistsQuestion =
    "Backup file already exists.  Do you want to overwrite the old one?";
inline constexpr const char* BackupAlertTitle = "Backup File Alert";
inline constexpr const char* BadFileNameMessage = "Bad file name";
inline constexpr const char* NotEntrantRecordsQuestion =
    "This file does not hold entrant records.  Open it anyway?";
inline constexpr const char* RosterLimitMessage =
    "This file holds more than 200 entrants.  Only the first 200 were loaded.";

}  // namespace zemlok
