// "About": six lines on the box's white surface and the OK button.
#include "screens/control_builders.h"
#include "screens/names.h"
#include "screens/windows.h"

namespace zemlok::screens {

namespace n = about_box;

forms::WindowDef AboutBox() {
    forms::WindowDef w{.name = n::Window, .caption = "About", .top = 3, .left = 28, .height = 13, .width = 36,
                       .border = forms::BorderStyle::Sizable, .colours = Palette::Notice};

    // The leading spaces centre the lines by eye in the 30 columns; they are part of the text.
    const char* lines[6] = {
        "        ZEMLOK",
        "   Motor Club Roster Manager",
        "       Version 1.0",
        "  Written for the club's",
        "  registration table",
        "  (c) 2026 ZEMLOK team",
    };
    for (int i = 0; i < 6; ++i)
        w.controls.push_back(
            Label("Label1", {.index = i, .top = 1 + i, .left = 2, .width = 30, .colours = Palette::Notice, .text = lines[i]}));

    // The only focusable control; not the default button, so Enter presses it only as the focus.
    w.controls.push_back(Control(n::Command1, {.top = 8, .left = 12, .height = 3, .width = 12, .colours = Palette::Button,
                                               .text = "OK", .tabIndex = 0}));
    return w;
}

}  // namespace zemlok::screens
