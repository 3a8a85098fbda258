// The keyboard focus: which controls take it, in which order, and where it goes when the
// focused control is hidden.
#include <algorithm>

#include "forms/toolkit_impl.h"

namespace forms {

std::vector<int> Toolkit::Impl::tabOrder(const WindowState& w) const {
    std::vector<int> order;
    for (int i = 0; i < static_cast<int>(w.controls.size()); ++i)
        if (CanFocus(*w.controls[static_cast<std::size_t>(i)])) order.push_back(i);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return w.controls[static_cast<std::size_t>(a)]->def.tabIndex <
               w.controls[static_cast<std::size_t>(b)]->def.tabIndex;
    });
    return order;
}

void Toolkit::Impl::focusFirst(WindowState& w) {
    auto order = tabOrder(w);
    setFocus(w, order.empty() ? -1 : order.front());
}

void Toolkit::Impl::setFocus(WindowState& w, int controlIndex, bool byPress) {
    if (w.focus != controlIndex) {
        if (Control* old = w.focused()) old->unfocused();
    }
    w.focus = controlIndex;
    if (Control* c = w.focused()) c->focused(byPress);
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

void Toolkit::Impl::hiding(Control& c) {
    WindowState& w = c.window();
    const int at = w.indexOf(c);
    if (w.focus != at) return;
    // Called while the control still counts: the focus goes on where Tab would take it, and to
    // none when it was the window's only control that takes the focus, so that no key ever
    // reaches a control that is not drawn.
    moveFocus(w, true);
    if (w.focus == at) setFocus(w, -1);
}

}  // namespace forms
