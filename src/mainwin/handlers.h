#pragma once
// Registration of each window's handlers; InstallProgram calls them all.
#include "forms/toolkit.h"

namespace zemlok {

void RegisterMainWindowHandlers(forms::Toolkit& tk);      // mainwin: start-up, menus, list, panel
void RegisterEntrantDialogHandlers(forms::Toolkit& tk);   // mainwin: add, edit, delete
void RegisterOrderingHandlers(forms::Toolkit& tk);        // ordering: sorts, groups
void RegisterFileDialogHandlers(forms::Toolkit& tk);      // files: dialog, New, Open, Save As
void RegisterSecondaryHandlers(forms::Toolkit& tk);       // secondary: About box, sorted view

}  // namespace zemlok
