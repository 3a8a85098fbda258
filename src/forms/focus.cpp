// The keyboard focus: which controls take it, in which order, and what getting it does.
#include <algorithm>

#include "forms/toolkit_impl.h"

namespace forms {

bool Toolkit::Impl::CanFocus(const ControlState& c) {
    return c.def.visible && c.def.kind != ControlKind::Label && c.def.tabIndex >= 0;
}

std::vector<int> Toolkit::Impl::tabOrder(const WindowState& w) const {
    std::vector<int> order;
    for (int i = 0; i < static_cast<int>(w.controls.size()); ++i)
        if (CanFocus(w.controls[static_cast<std::size_t>(i)])) order.push_back(i);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return w.controls[static_cast<std::size_t>(a)].def.tabIndex <
               w.controls[static_cast<std::size_t>(b)].def.tabIndex;
    });
    return order;
}

ControlState* Toolkit::Impl::focused(WindowState& w) {
    if (w.focus < 0 || w.focus >= static_cast<int>(w.controls.size())) return nullptr;
    return &w.controls[static_cast<std::size_t>(w.focus)];
}

void Toolkit::Impl::focusFirst(WindowState& w) {
    auto order = tabOrder(w);
    setFocus(w, order.empty() ? -1 : order.front());
}

void Toolkit::Impl::focusLost(WindowState& w, int controlIndex) {
    if (controlIndex < 0 || controlIndex >= static_cast<int>(w.controls.size())) return;
    ControlState& c = w.controls[static_cast<std::size_t>(controlIndex)];
    c.dropped = false;
    if (c.def.kind == ControlKind::TextBox) textBoxUnfocused(c);
    // A directory list's highlight goes back to the directory it shows.
    if (c.def.kind == ControlKind::DirList) {
        c.index = c.currentRow;
        listScrollIntoView(c);
    }
}

void Toolkit::Impl::setFocus(WindowState& w, int controlIndex) {
    if (w.focus != controlIndex) focusLost(w, w.focus);
    w.focus = controlIndex;
    if (ControlState* c = focused(w)) {
        if (c->def.kind == ControlKind::TextBox) textBoxFocused(*c);
    }
}

void Toolkit::Impl::moveFocus(WindowState& w, bool forward) {
    auto order = tabOrder(w);
    if (order.empty()) return;
    auto it = std::find(order.begin(), order.end(), w.focus);
    int pos = it == order.end() ? (forward ? -1 : 0) : static_cast<int>(it - order.begin());
    int n = static_cast<int>(order.size());
    int next = ((pos + (forward ? 1 : -1)) % n + n) % n;
    setFocus(w, order[static_cast<std::size_t>(next)]);
}

}  // namespace forms
