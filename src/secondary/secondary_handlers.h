#pragma once
// Registration of the secondary windows' handlers: the About box and the class view.
#include "entrants/roster.h"
#include "forms/toolkit.h"

namespace zemlok {

void RegisterSecondaryHandlers(forms::Toolkit& tk, const EntrantRoster& roster);

}  // namespace zemlok
