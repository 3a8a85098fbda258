#pragma once
// The whole program on a toolkit: every window defined, every handler registered.
#include <string>
#include <string_view>

#include "entrants/program_state.h"
#include "forms/toolkit.h"

namespace zemlok {

// Defines the windows and registers every handler, all working on `state`: the one door by which
// the handlers reach the roster, the classes and the files. Every control the handlers reach is
// resolved here, so a name of the wrong kind fails before any window shows. The state (main's,
// or a test's) must outlive the toolkit's run, whose lists read the folders through the state's
// file system. A dataFile named (the command line's) is opened after the About box, as
// File/Open opens a file. PDFs are made by the PDF module at pdfModule, by default the
// program's own.
void InstallProgram(forms::Toolkit& tk, ProgramState& state, const std::string& dataFile = {},
                    const std::string& pdfModule = {});

// Where the line of an error that ends the program goes, in pieces that need no memory of their
// own.
using ErrorOutput = void (*)(std::string_view text);

// Runs the program from the main window. An error that ends the program (platform::RunTimeError)
// shows its message in a message box, is written to writeError as "zemlok: FILE: MESSAGE\n",
// and ends the run with status 1; memory that runs out (std::bad_alloc), wherever it happens,
// ends it the same way with "Out of memory".
int RunProgram(forms::Toolkit& tk, ErrorOutput writeError);
// The same with the line on std::cerr (program_on_cerr.cpp: the program itself writes without
// the C++ streams, whose set-up is most of its start's memory, and links none of this).
int RunProgram(forms::Toolkit& tk);

}  // namespace zemlok
