#pragma once
// What the window's printed sheets are made with, chosen in the window: the paper in its list and
// the title in its box.
#include <string>

#include "forms/toolkit.h"
#include "sheets/sheets.h"

namespace zemlok {

// The paper list's rows, A4 and Letter, with the system's paper size chosen (the window's load).
void FillPaperList(const forms::ListBox& paper);
// The paper chosen in the list; the system's when no row is.
sheets::Paper ChosenPaper(const forms::ListBox& paper);
// The title box's text without the spaces around it; the data file's name when that leaves
// nothing, as the command line's title defaults to it.
std::string ChosenTitle(const forms::TextBox& title, const std::string& dataFile);

}  // namespace zemlok
