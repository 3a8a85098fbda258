#pragma once
// The whole program on a toolkit: every window defined, every handler registered.
#include "forms/toolkit.h"

namespace zemlok {

void InstallProgram(forms::Toolkit& tk);

// Runs the program from the main window. A file error shows its message in a message box, is
// written to standard error as "zemlok: FILE: MESSAGE", and ends the run with status 1.
int RunProgram(forms::Toolkit& tk);

}  // namespace zemlok
