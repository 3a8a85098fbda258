#pragma once
// Building the toolkit's own boxes (message box, input box) as windows that run through the
// same modal loop as the program's windows.
#include <memory>
#include <string>

#include "forms/toolkit_impl.h"

namespace forms {

struct BoxColours {
    static constexpr int bg = 7;
    static constexpr int fg = 0;
};

// A centred box of the given inner size, double-framed, with no control box.
std::unique_ptr<WindowState> MakeBox(const std::string& name, const std::string& title, int innerHeight,
                                     int innerWidth);
// Adds a control to a box and returns its index.
int AddToBox(WindowState& box, ControlHost& host, ControlKind kind, std::string name, int top, int left,
             int height, int width, std::string text, int tabIndex);

}  // namespace forms
