// Drawing the whole screen: the desktop, its hint rows, the shown windows in the order they were
// shown (the modal top last), then whatever is open over them (a menu, a dropped drive list).
#include <algorithm>
#include <optional>

#include "forms/captions.h"
#include "forms/toolkit_impl.h"

namespace forms {

void Toolkit::Impl::draw() {
    const Colours desktop = ColoursOf(Palette::Desktop), hint = ColoursOf(Palette::Hint);
    screen.fill(0, 0, ScreenRows, ScreenCols, U'░', desktop.bg, desktop.fg);
    for (const auto& [row, text] : desktopHints) {
        if (row < 0 || row >= ScreenRows) continue;
        screen.fill(row, 0, 1, ScreenCols, U' ', hint.bg, hint.fg);
        screen.text(row, 0, text, hint.bg, hint.fg);
    }
    WindowState* top = active();
    for (std::size_t i = 0; i < stack.size(); ++i) {
        WindowState* w = stack[i];
        // A window shown again from its own handler stands twice on the stack: draw it once.
        bool later = std::find(stack.begin() + static_cast<std::ptrdiff_t>(i) + 1, stack.end(), w) != stack.end();
        if (w->shown && !later) drawWindow(*w, w == top);
    }
    if (top) {
        if (Control* f = top->focused(); f && f->opened()) f->drawOpened(screen);
    }
    drawOpenMenu();
    placeCursor();
}

void Toolkit::Impl::drawWindow(WindowState& w, bool isActive) {
    const WindowDef& d = w.def;
    Rect whole = WindowRect(w);
    const Colours colours = ColoursOf(d.colours);
    Painter p(screen, whole);
    p.fill(whole, U' ', colours);
    if (d.border != BorderStyle::None)
        p.frame(whole, d.border == BorderStyle::Sizable ? FrameLines::Double : FrameLines::Single, colours);

    // The caption centred in the top frame row, kept between the marks at its ends: a long one
    // ("Filename is " and a long file name) moves aside, and what still does not fit is cut at
    // its end, so that neither its first letters nor the marks are lost.
    const int roomLeft = d.left + 1 + (d.controlBox ? 3 : 0);
    const int roomRight = d.left + d.width - 2 - (d.minButton ? 2 : d.maxButton ? 1 : 0);
    std::string title = " " + d.caption + " ";
    int titleWidth = CellWidth(title);
    int titleLeft = d.left + std::max(1, (d.width - titleWidth) / 2);
    titleLeft = std::max(roomLeft, std::min(titleLeft, roomRight - titleWidth + 1));
    Painter titleRow(screen, {d.top, d.left + 1, 1, d.width - 2});
    titleRow.text(d.top, titleLeft, title, colours, std::max(0, roomRight - titleLeft + 1));
    if (d.controlBox) titleRow.text(d.top, d.left + 1, "[■]", colours, 3);
    if (d.minButton) titleRow.put(d.top, d.left + d.width - 3, U'▼', colours);
    if (d.maxButton) titleRow.put(d.top, d.left + d.width - 2, U'▲', colours);

    if (HasMenuBar(w)) drawMenuBar(w);
    for (int i = 0; i < static_cast<int>(w.controls.size()); ++i) {
        const Control& c = *w.controls[static_cast<std::size_t>(i)];
        if (!c.def.visible) continue;
        const Rect r = c.rect();
        Painter controlPainter(screen, r.intersect(InnerRect(w)));
        c.draw(controlPainter, r, isActive && w.focus == i);
    }
}

void Toolkit::Impl::placeCursor() {
    screen.cursorVisible = false;
    WindowState* top = active();
    if (!top || menuOpen()) return;
    const Control* f = top->focused();
    if (!f || !f->def.visible) return;
    const std::optional<Spot> at = f->cursor();
    if (!at || !screen.inside(at->row, at->col) || !InnerRect(*top).contains(at->row, at->col)) return;
    screen.cursorRow = at->row;
    screen.cursorCol = at->col;
    screen.cursorVisible = true;
}

}  // namespace forms
