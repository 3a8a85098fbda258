#pragma once
// Registration of the main window's and the entrant dialog's handlers. Each subsystem declares
// its own registration beside its handlers; InstallProgram calls them all.
#include <string>

#include "entrants/roster.h"
#include "forms/toolkit.h"

namespace zemlok {

// Start-up (with the data file to open after the About box, if any), Exit, the list, About.
void RegisterMainWindowHandlers(forms::Toolkit& tk, EntrantRoster& roster, const std::string& dataFile = {});
void RegisterEntrantDialogHandlers(forms::Toolkit& tk, EntrantRoster& roster);  // add, edit, delete

}  // namespace zemlok
