#pragma once
// The three operations the file dialog's OK runs, by its caption. Each reads what it needs from
// the dialog while it is still shown; a file error propagates as platform::FileError.
#include <string>

#include "forms/toolkit.h"

namespace zemlok {

// The dialog's mode captions, compared as exact texts.
inline constexpr const char* NewCaption = "Enter New File Name";
inline constexpr const char* OpenCaption = "Open File";
inline constexpr const char* SaveAsCaption = "Save File As";

// Dir1's path joined with File1's selected file name.
std::string DialogComposedPath(forms::Toolkit& tk);

// Starts an empty roster under the name in Text1; nothing is written until the first add.
void NewRoster(forms::Toolkit& tk);
// Backs up and loads the file the lists point at.
void OpenRoster(forms::Toolkit& tk);
// Writes the roster to the name in Text1 and makes it the data file.
void SaveRosterAs(forms::Toolkit& tk);

// Texts of the questions and messages.
inline constexpr const char* FileExistsQuestion =
    "File already exists.  Do you want to overwrite the old one?";
inline constexpr const char* FileAlertTitle = "File Alert";
inline constexpr const char* BackupExistsQuestion =
    "Backup file already exists.  Do you want to overwrite the old one?";
inline constexpr const char* BackupAlertTitle = "Backup File Alert";
inline constexpr const char* BadFileNameMessage = "Bad file name";
inline constexpr const char* RosterLimitMessage =
    "This file holds more than 200 entrants.  Only the first 200 were loaded.";

}  // namespace zemlok
