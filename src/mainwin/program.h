#pragma once
// The whole program on a toolkit: every window defined, every handler registered.
#include "entrants/roster.h"
#include "forms/toolkit.h"

namespace zemlok {

// Defines the windows and registers every handler, all working on `roster`: the one door by
// which the handlers reach the roster. The roster must outlive the toolkit's run.
void InstallProgram(forms::Toolkit& tk, EntrantRoster& roster);
// The same with the program's own roster, which lives for the whole run.
void InstallProgram(forms::Toolkit& tk);

// Runs the program from the main window. An error that ends the program (platform::RunTimeError)
// shows its message in a message box, is written to standard error as "zemlok: FILE: MESSAGE",
// and ends the run with status 1.
int RunProgram(forms::Toolkit& tk);

}  // namespace zemlok
