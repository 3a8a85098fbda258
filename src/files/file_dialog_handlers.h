#pragma once
// Registration of the file dialog's handlers and of the File menu items that show it.
#include <functional>
#include <string>

#include "entrants/program_state.h"
#include "files/file_dialog.h"
#include "forms/toolkit.h"
#include "mainlist/main_list.h"

namespace zemlok {

// What OK runs in the mode "Import CSV File", with the text of the name box: the import of the
// window that shows the dialog in that mode, handed over by the program that installs both.
using ImportFileOperation = std::function<void(const std::string& path)>;

// Shows the dialog modally in a mode: its caption set, its file list read again.
using ShowFileDialogInMode = std::function<void(FileDialogMode mode)>;

// Registers the handlers and returns how another window shows the dialog (the sheets window,
// for its import).
ShowFileDialogInMode RegisterFileDialogHandlers(forms::Toolkit& tk, ProgramState& state, const MainList& list,
                                                ImportFileOperation importFile = {});

}  // namespace zemlok
