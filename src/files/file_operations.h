#pragma once
// The three operations the file dialog's OK runs, by its mode, and the opening of a data file
// named elsewhere. Each reads what it needs from the dialog while it is still shown and returns
// what the main window must show of it (nothing after a No or a refusal); a file error propagates
// as platform::FileError.
#include <string>

#include "entrants/program_state.h"
#include "files/file_dialog.h"
#include "forms/toolkit.h"
#include "mainlist/view_change.h"
#include "screens/alerts.h"

namespace zemlok {

// Starts an empty roster under the name in Text1; nothing is written until the first add.
ViewChange NewRoster(FileDialog& dialog);
// Backs up and loads the file the lists point at.
ViewChange OpenRoster(FileDialog& dialog);
// The same for the file `fileName` in `directory`: the lock, the question about a file that
// holds no entrant records, the backup beside it, the load; the main window then shows the
// entrants loaded, the first selected, and says so when only part of the file was loaded.
ViewChange OpenRosterFile(forms::Toolkit& tk, ProgramState& state, const std::string& directory,
                          const std::string& fileName);
// Opens the file at path (relative to the working folder or not) as OpenRoster opens the
// file the dialog names; a path where nothing exists is "File not found" (or "Path not found"),
// never a new empty file.
ViewChange OpenNamedRoster(forms::Toolkit& tk, ProgramState& state, const std::string& path);
// Writes the roster to the name in Text1 and makes it the data file.
ViewChange SaveRosterAs(FileDialog& dialog);

// Texts of the questions and messages.
inline constexpr const char* FileExistsQuestion =
    "File already exists.  Do you want to overwrite the old one?";
using screens::FileAlertTitle;
inline constexpr const char* BackupExistsQuestion =
    "Backup file already exists.  Do you want to overwrite the old one?";
inline constexpr const char* BackupAlertTitle = "Backup File Alert";
inline constexpr const char* BadFileNameMessage = "Bad file name";
inline constexpr const char* NotEntrantRecordsQuestion =
    "This file does not hold entrant records.  Open it anyway?";
inline constexpr const char* RosterLimitMessage =
    "This file holds more than 200 entrants.  Only the first 200 were loaded.";

}  // namespace zemlok
