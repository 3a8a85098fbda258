#pragma once
// The main window's load handler: the program's start-up.
#include <string>

#include "entrants/program_state.h"
#include "forms/toolkit.h"
#include "mainlist/main_list.h"

namespace zemlok {

// Empty roster, the class table read from the class file into the program state and its items
// into the entrant dialog's class list (which loads that dialog), the About box shown modally;
// returns the working menus hidden. A missing class file ends the program through the FileError it
// raises. A dataFile named is opened as File/Open opens a file, once the main window is on the
// screen (the list shows it); a file error ends the program as Open's would.
ViewChange StartUp(forms::Toolkit& tk, ProgramState& state, const MainList& list, const forms::ListBox& classList,
                   const std::string& dataFile = {});

}  // namespace zemlok
