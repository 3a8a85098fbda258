#pragma once
// The class view ("Sorted"): the entrants of one class, opened by F2 on the main window once a
// data file is in use. It only reads the roster and the class table.
#include "entrants/program_state.h"
#include "forms/toolkit.h"

namespace zemlok {

void RegisterClassViewHandlers(forms::Toolkit& tk, const ProgramState& state);

}  // namespace zemlok
