#pragma once
// Building the toolkit's own boxes (message box, input box) as windows that run through the
// same modal loop as the program's windows.
#include <memory>
#include <string>

#include "forms/toolkit_impl.h"

namespace forms {

// A centred box of the given inner size, double-framed, with no control box, in the colours of a
// window.
std::unique_ptr<WindowState> MakeBox(const std::string& name, const std::string& title, int innerHeight,
                                     int innerWidth);
// Adds a control to a box and returns its index. Its colours are those of its kind in a window:
// a button's, a field's, the window's own for a label.
int AddToBox(WindowState& box, ControlHost& host, ControlDef control);

}  // namespace forms
