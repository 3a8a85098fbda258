// Labels: left-aligned text cut to the label's width; "&" is shown as written.
#include "forms/toolkit_impl.h"

namespace forms {

void DrawLabel(Painter& p, const Rect& r, const ControlState& c) {
    p.fill(r, U' ', c.def.bg, c.def.fg);
    p.text(r.top, r.left, c.def.text, c.def.bg, c.def.fg, r.width);
}

}  // namespace forms
