#pragma once
// The main window's load handler: the program's start-up.
#include <string>

#include "entrants/roster.h"
#include "forms/toolkit.h"

namespace zemlok {

// Empty roster, classes read into ClassTable and the entrant dialog's class list (which loads
// that dialog), working menus hidden, the About box shown modally. A missing class file ends the
// program through the FileError it raises. A dataFile named is opened as File/Open opens a file,
// once the main window is on the screen; a file error ends the program as Open's would.
void StartUp(forms::Toolkit& tk, EntrantRoster& roster, const std::string& dataFile = {});

}  // namespace zemlok
