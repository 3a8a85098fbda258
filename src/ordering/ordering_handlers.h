#pragma once
// Registration of the Sort and Group menus' handlers.
#include "entrants/program_state.h"
#include "forms/toolkit.h"
#include "mainlist/main_list.h"

namespace zemlok {

void RegisterOrderingHandlers(forms::Toolkit& tk, ProgramState& state, const MainList& list);

}  // namespace zemlok
