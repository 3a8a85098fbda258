// Command buttons: a framed box with the caption centred (double frame when focused), or a
// one-row "[ caption ]"; pressed by a click, Space, Enter or its access key.
#include "forms/captions.h"
#include "forms/toolkit_impl.h"

namespace forms {

void DrawButton(Painter& p, const Rect& r, const ControlState& c, bool hasFocus) {
    int bg = c.def.bg, fg = c.def.fg;
    p.fill(r, U' ', bg, fg);
    int captionWidth = CellWidth(StripAccess(c.def.text));
    if (r.height >= 3) {
        p.frame(r, hasFocus ? FrameLines::Double : FrameLines::Single, bg, fg);
        int room = r.width - 2;
        int col = r.left + 1 + (room > captionWidth ? (room - captionWidth) / 2 : 0);
        p.caption(r.top + r.height / 2, col, c.def.text, bg, fg, AccentColour(fg), room);
    } else {
        // One row: the brackets mark the button, and turn into arrows while it has the focus.
        p.put(r.top, r.left, hasFocus ? U'►' : U'[', bg, fg);
        p.put(r.top, r.right(), hasFocus ? U'◄' : U']', bg, fg);
        int room = r.width - 2;
        int col = r.left + 1 + (room > captionWidth ? (room - captionWidth) / 2 : 0);
        p.caption(r.top, col, c.def.text, bg, fg, AccentColour(fg), room);
    }
}

void Toolkit::Impl::pressButton(WindowState& w, ControlState& c) { fire(w, c, Event::Click); }

}  // namespace forms
