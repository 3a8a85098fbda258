#pragma once
// What the window's printed sheets are made with, chosen in the window: the paper in its list and
// the title in its box.
#include <string>

#include "entrants/roster.h"
#include "forms/toolkit.h"
#include "sheets/sheets.h"

namespace zemlok {

// The paper list's rows, A4 and Letter, with the system's paper size chosen (the window's load).
void FillPaperList(forms::Toolkit& tk);
// The paper chosen in the list; the system's when no row is.
sheets::Paper ChosenPaper(forms::Toolkit& tk);
// The title box's text without the spaces around it; the data file's name when that leaves
// nothing, as the command line's title defaults to it.
std::string ChosenTitle(forms::Toolkit& tk, const EntrantRoster& roster);

}  // namespace zemlok
