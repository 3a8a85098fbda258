#pragma once
// The checks made before the terminal is touched at all, and the reasons a terminal description
// is refused once ncurses has read it.
#include <optional>
#include <string>

namespace forms::terminal {

// Why the program cannot run here (standard input or output not a terminal, TERM unset), as the
// one line to print; nothing when it can go on to set the terminal up. Reads no description.
std::optional<std::string> TerminalProblem();

// Why ncurses could not set the terminal up (TERM unknown, a hardcopy terminal, no description
// database), as the one line to print; reads the description for it. Never lets ncurses print
// or exit by itself.
std::string DescriptionProblem();

// Whether the description ncurses has set up can place the cursor, and the line to print when
// it cannot.
bool CanPlaceCursor();
std::string CannotPlaceCursor();

}  // namespace forms::terminal
