// "About": six lines on the box's white surface and the OK button.
#include "screens/control_builders.h"
#include "screens/names.h"
#include "screens/windows.h"

namespace zemlok::screens {

namespace n = about_box;

forms::WindowDef AboutBox() {
    forms::WindowDef w = Window(n::Window, "About", 3, 28, 13, 36,
                                forms::BorderStyle::Sizable, /*minMaxButtons=*/false, 15, 0);

    // The leading spaces centre the lines by eye in the 30 columns; they are part of the text.
    const char* lines[6] = {
        "        ZEMLOK",
        "   Motor Club Roster Manager",
        "       Version 1.0",
        "  Written for the club's",
        "  registration table",
        "  (c) 2026 ZEMLOK team",
    };
    for (int i = 0; i < 6; ++i) w.controls.push_back(Element(Label("Label1", 1 + i, 2, 30, 15, 0, lines[i]), i));

    // The only focusable control; not the default button, so Enter presses it only as the focus.
    w.controls.push_back(Control(n::Command1, 8, 12, 3, 12, 7, 0, "OK", 0));
    return w;
}

}  // namespace zemlok::screens
