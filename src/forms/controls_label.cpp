// Labels: left-aligned text cut to the label's width; "&" is shown as written, except in the
// caption of a label that names a field, whose "&" marks the letter that reaches the field.
#include "forms/toolkit_impl.h"

namespace forms {

void DrawLabel(Painter& p, const Rect& r, const ControlState& c) {
    p.fill(r, U' ', c.def.bg, c.def.fg);
    if (c.def.accessFor.empty()) p.text(r.top, r.left, c.def.text, c.def.bg, c.def.fg, r.width);
    else p.caption(r.top, r.left, c.def.text, c.def.bg, c.def.fg, AccentColour(c.def.fg), r.width);
}

}  // namespace forms
