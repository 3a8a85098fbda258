#pragma once
// Registration of the main window's and the entrant dialog's handlers. Each subsystem declares
// its own registration beside its handlers; InstallProgram calls them all.
#include "entrants/roster.h"
#include "forms/toolkit.h"

namespace zemlok {

void RegisterMainWindowHandlers(forms::Toolkit& tk, EntrantRoster& roster);     // start-up, Exit, list, About
void RegisterEntrantDialogHandlers(forms::Toolkit& tk, EntrantRoster& roster);  // add, edit, delete

}  // namespace zemlok
