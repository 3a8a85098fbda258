// Mouse events for the active window only: an open menu or drop-down first, then the control box,
// then the control under the pointer. Buttons fire when the press is released over them; two
// presses on one cell within DoubleClickMs make a double click, and a press after a double click
// starts afresh, so a triple click is a double click and a click.
#include "forms/toolkit_impl.h"

namespace forms {

namespace {
constexpr std::int64_t DoubleClickMs = 500;

bool OnControlBox(const WindowState& w, int row, int col) {
    return w.def.controlBox && row == w.def.top && col >= w.def.left + 1 && col <= w.def.left + 3;
}
}  // namespace

int Toolkit::Impl::controlAt(WindowState& w, int row, int col) {
    if (!InnerRect(w).contains(row, col)) return -1;
    for (int i = static_cast<int>(w.controls.size()) - 1; i >= 0; --i) {
        const Control& c = *w.controls[static_cast<std::size_t>(i)];
        if (c.def.visible && c.rect().contains(row, col)) return i;
    }
    return -1;
}

void Toolkit::Impl::handleMouse(const MouseEvent& m, std::int64_t timeMs) {
    WindowState* w = active();
    if (!w) return;
    if (m.kind == MouseKind::WheelUp || m.kind == MouseKind::WheelDown) {
        int i = controlAt(*w, m.row, m.col);
        if (i >= 0) w->controls[static_cast<std::size_t>(i)]->wheel(m.kind == MouseKind::WheelUp);
        return;
    }

    if (m.kind == MouseKind::Release) {
        WindowState* pressedIn = pressWindow;
        int pressed = pressControl;
        bool onBox = pressOnControlBox;
        pressWindow = nullptr;
        pressControl = -1;
        pressOnControlBox = false;
        if (pressedIn != w) return;
        if (onBox && OnControlBox(*w, m.row, m.col)) {
            // The window's own close handler first, so that closing can do what its Cancel
            // does; then the window is hidden, which is all the control box itself does.
            if (!w->internal) fireNamed(*w, "", -1, Event::Close);
            hideWindow(*w);
            return;
        }
        if (pressed >= 0 && controlAt(*w, m.row, m.col) == pressed)
            w->controls[static_cast<std::size_t>(pressed)]->activate();
        return;
    }

    // A press.
    bool doubleClick = !lastPressWasDouble && m.row == lastPressRow && m.col == lastPressCol &&
                       timeMs - lastPressTime <= DoubleClickMs;
    lastPressRow = m.row;
    lastPressCol = m.col;
    lastPressTime = timeMs;
    lastPressWasDouble = doubleClick;
    pressWindow = nullptr;
    pressControl = -1;
    pressOnControlBox = false;

    if (menuPress(*w, m.row, m.col)) return;
    if (Control* f = w->focused(); f && f->opened()) {
        if (f->openedPress(m.row, m.col)) return;
        f->close();
    }
    if (!WindowRect(*w).contains(m.row, m.col)) return;
    if (OnControlBox(*w, m.row, m.col)) {
        pressWindow = w;
        pressOnControlBox = true;
        return;
    }
    int i = controlAt(*w, m.row, m.col);
    if (i < 0) return;
    Control& c = *w->controls[static_cast<std::size_t>(i)];
    if (CanFocus(c)) setFocus(*w, i, /*byPress=*/true);
    if (c.pressable()) {
        // Pressed when the button is released over it.
        pressWindow = w;
        pressControl = i;
    }
    c.press(m.row, m.col, doubleClick);
}

}  // namespace forms
