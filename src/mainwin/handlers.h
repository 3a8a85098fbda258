#pragma once
// Registration of the main window's and the entrant dialog's handlers. Each subsystem declares
// its own registration beside its handlers; InstallProgram calls them all with the program state
// and the main window's list.
#include <string>

#include "entrants/program_state.h"
#include "forms/toolkit.h"
#include "mainlist/main_list.h"

namespace zemlok {

// Start-up (with the data file to open after the About box, if any), Exit, the list, About.
void RegisterMainWindowHandlers(forms::Toolkit& tk, ProgramState& state, const MainList& list,
                                const std::string& dataFile = {});
// Add, edit, delete.
void RegisterEntrantDialogHandlers(forms::Toolkit& tk, ProgramState& state, const MainList& list);

}  // namespace zemlok
