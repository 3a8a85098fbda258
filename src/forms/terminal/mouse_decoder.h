#pragma once
// ncurses mouse reports to the toolkit's presses, releases and wheel turns. The toolkit makes
// clicks and double clicks from presses and releases itself, so ncurses' own click events (which
// it makes only with a click interval, not used here) are split back into a press and a release.
#include <cstdint>
#include <vector>

#include "forms/events.h"

namespace forms::terminal {

// state: MEVENT::bstate; row, col: the terminal cell. Motion and buttons other than the left one
// give nothing.
std::vector<MouseEvent> DecodeMouse(std::uint64_t state, int row, int col);

}  // namespace forms::terminal
