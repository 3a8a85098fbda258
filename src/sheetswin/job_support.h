#pragma once
// What the window's jobs share: the roster and the classes as the library functions take them,
// and an output file written beside the data file.
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "entrants/entrant_record.h"
#include "entrants/roster.h"
#include "forms/toolkit.h"
#include "platform/files.h"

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

// The files a job of the window leaves as they are: the data file in use and the class file.
std::vector<platform::KeptFile> KeptByJobs(const EntrantRoster& roster);

// Writes one output file of a job by `write` (which replaces the file whole, never one of the
// kept files it is given, or throws) and then shows `written` in the list. Never the data file
// or the class file, under any name; a file that exists only after a Yes to the File Alert. A
// file error, or a PDF module that cannot be loaded, shows its message; nothing else is changed.
void WriteOutputFile(forms::Toolkit& tk, const EntrantRoster& roster, const std::string& path,
                     const std::function<void(std::span<const platform::KeptFile> kept)>& write,
                     const std::vector<std::string>& written);

}  // namespace zemlok
