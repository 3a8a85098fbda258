#pragma once
// The strings of the terminal description ncurses has set up, as the screen output writes them.
#include <optional>

#include "forms/terminal/screen_output.h"

namespace forms::terminal {

// The codes of the current terminal; nothing where it lacks a string the screen output needs
// (a cursor address, the plain rendition, with colours both colour strings) or where a character
// in its last column would scroll it (a right margin that wraps at once): the screen is then
// drawn through ncurses.
std::optional<TerminalCodes> CodesOfTerminal(bool colours);

}  // namespace forms::terminal
