#pragma once
// What the terminal backend must redraw: the cells that changed since the last present, and the
// notice shown while the terminal is too small.
#include <string>
#include <vector>

#include "forms/cell_screen.h"

namespace forms::terminal {

struct CellPos {
    int row;
    int col;
    bool operator==(const CellPos&) const = default;
};

// The cells of next that differ from previous, row by row; every cell when there is no previous.
std::vector<CellPos> ChangedCells(const CellScreen* previous, const CellScreen& next);

bool FitsScreen(int cols, int lines);
// The one-line notice for a terminal smaller than the screen.
std::string SizeNotice(int cols, int lines);

// The character drawn for a cell: control characters as '?', and on a terminal without UTF-8
// box-drawing and other non-ASCII characters as their nearest ASCII form (double lines as '=' and
// '#', so that a focused frame still differs from a plain one).
char32_t GlyphFor(char32_t ch, bool utf8);

}  // namespace forms::terminal
