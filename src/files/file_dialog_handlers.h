#pragma once
// Registration of the file dialog's handlers and of the File menu items that show it.
#include "entrants/roster.h"
#include "forms/toolkit.h"

namespace zemlok {

void RegisterFileDialogHandlers(forms::Toolkit& tk, EntrantRoster& roster);

}  // namespace zemlok
