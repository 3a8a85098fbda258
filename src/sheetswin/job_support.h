#pragma once
// What the window's jobs share: the roster and the classes as the library functions take them,
// and an output file written beside the data file.
#include <functional>
#include <string>
#include <vector>

#include "entrants/entrant_record.h"
#include "entrants/roster.h"
#include "forms/toolkit.h"

namespace zemlok {

// The entrants held, in roster order.
std::vector<EntrantRecord> HeldEntrants(const EntrantRoster& roster);

// The class file's items as the program read them at start-up, which the entrant dialog's class
// list holds: ClassIdx k names item k. UTF-8, whole, in file order.
std::vector<std::string> ProgramClassItems(forms::Toolkit& tk);

// A file error's message in a box over the window; the list shows the path with the message,
// then the lines after it.
void ShowFileError(forms::Toolkit& tk, const std::string& path, const std::string& message,
                   const std::vector<std::string>& after);

// Writes one output file of a job by `write` (which replaces the file whole or throws) and then
// shows `written` in the list. Never the data file itself; a file that exists only after a
// Yes to the File Alert. A file error, or a PDF module that cannot be loaded, shows its message;
// nothing else is changed.
void WriteOutputFile(forms::Toolkit& tk, const EntrantRoster& roster, const std::string& path,
                     const std::function<void()>& write, const std::vector<std::string>& written);

}  // namespace zemlok
