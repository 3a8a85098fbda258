#pragma once
// The class view ("Sorted"): the entrants of one class, opened by F2 on the main window once a
// data file is in use. It only reads the roster.
#include "entrants/roster.h"
#include "forms/toolkit.h"

namespace zemlok {

// Name of the view's work file in the current directory.
inline constexpr const char* ClassViewWorkFile = "SORTCLAS.TMP";

void RegisterClassViewHandlers(forms::Toolkit& tk, const EntrantRoster& roster);

}  // namespace zemlok
