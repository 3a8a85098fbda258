#pragma once
// Registration of the file dialog's handlers and of the File menu items that show it.
#include <functional>
#include <string>

#include "entrants/roster.h"
#include "files/file_operations.h"
#include "forms/toolkit.h"

namespace zemlok {

// What OK runs in the mode "Import CSV File", with the text of the name box: the import of the
// window that shows the dialog in that mode, handed over by the program that installs both.
using ImportFileOperation = std::function<void(const std::string& path)>;

void RegisterFileDialogHandlers(forms::Toolkit& tk, EntrantRoster& roster, ImportFileOperation importFile = {});

// Shows the dialog modally in a mode: its caption set, its file list read again.
void ShowFileDialog(forms::Toolkit& tk, FileDialogMode mode);

}  // namespace zemlok
