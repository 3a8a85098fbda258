#pragma once
// Registration of the Sort and Group menus' handlers.
#include "entrants/roster.h"
#include "forms/toolkit.h"

namespace zemlok {

void RegisterOrderingHandlers(forms::Toolkit& tk, EntrantRoster& roster);

}  // namespace zemlok
