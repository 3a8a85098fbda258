#pragma once
// Registration of the secondary windows' handlers: the About box and the class view.
#include "entrants/program_state.h"
#include "forms/toolkit.h"

namespace zemlok {

void RegisterSecondaryHandlers(forms::Toolkit& tk, const ProgramState& state);

}  // namespace zemlok
