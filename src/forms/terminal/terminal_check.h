#pragma once
// The checks made before the terminal is touched at all.
#include <optional>
#include <string>

namespace forms::terminal {

// Why the program cannot run on this terminal (standard input or output not a terminal, TERM
// unset, unknown or unable to place the cursor), as the one line to print; nothing when it can.
// Never lets ncurses print or exit by itself.
std::optional<std::string> TerminalProblem();

}  // namespace forms::terminal
