#pragma once
// The terminal backend on ncurses. Only this folder includes ncurses.
#include <functional>

#include "forms/toolkit.h"

namespace forms {

// Checks that standard input and output are a usable terminal (else a one-line message on
// standard error and status 1), sets the terminal up, runs the program on a toolkit that draws
// into it and restores the terminal on every way out (normal end, error, SIGINT/SIGTERM/SIGHUP).
// The toolkit's lists read the folders through `directories`.
int RunInTerminal(DirectorySource& directories, const std::function<int(Toolkit&)>& program);

}  // namespace forms
