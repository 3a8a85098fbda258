// Where a key goes: an open menu first, then what the focused control has opened, then the
// window-wide keys (F10, Alt+letter, shortcuts, the window's own keys), then focus movement and
// Enter for the default button, then the focused control.
#include <algorithm>
#include <vector>

#include "forms/captions.h"
#include "forms/toolkit_impl.h"

namespace forms {

// A hidden button is pressed by nothing: the default button only while it is shown.
Control* Toolkit::Impl::defaultButton(WindowState& w) {
    for (auto& c : w.controls)
        if (c->pressable() && c->def.isDefault && c->def.visible) return c.get();
    return nullptr;
}

bool Toolkit::Impl::pressButtonByLetter(WindowState& w, char32_t letter) {
    // The controls the letter reaches: a button, or the field a label names (which only takes the
    // focus).
    std::vector<int> matches;
    for (int i = 0; i < static_cast<int>(w.controls.size()); ++i) {
        const Control& c = *w.controls[static_cast<std::size_t>(i)];
        if (!c.def.visible || !SameLetter(AccessKey(c.def.text), letter)) continue;
        if (c.pressable()) {
            matches.push_back(i);
        } else if (!c.def.accessFor.empty()) {
            for (int t = 0; t < static_cast<int>(w.controls.size()); ++t)
                if (w.controls[static_cast<std::size_t>(t)]->def.name == c.def.accessFor &&
                    CanFocus(*w.controls[static_cast<std::size_t>(t)]))
                    matches.push_back(t);
        }
    }
    if (matches.empty()) return false;
    if (matches.size() == 1) {
        Control& c = *w.controls[static_cast<std::size_t>(matches.front())];
        if (CanFocus(c)) setFocus(w, matches.front());
        if (c.pressable()) c.activate();
        return true;
    }
    // Buttons that share the key: it only moves the focus to the next of them in tab order, and
    // Enter or Space presses the one chosen, so that an ambiguous key never runs the wrong job.
    const std::vector<int> order = tabOrder(w);
    const auto here = std::find(order.begin(), order.end(), w.focus);
    const auto isMatch = [&](int control) { return std::find(matches.begin(), matches.end(), control) != matches.end(); };
    auto next = here == order.end() ? order.end() : std::find_if(here + 1, order.end(), isMatch);
    if (next == order.end()) next = std::find_if(order.begin(), order.end(), isMatch);
    if (next != order.end()) setFocus(w, *next);
    return true;
}

void Toolkit::Impl::handleKey(const KeyEvent& k) {
    WindowState* w = active();
    if (!w) return;
    if (menuOpen()) {
        menuKey(k);
        return;
    }
    Control* f = w->focused();
    if (f && f->opened() && f->openedKey(k)) return;
    if (w->keyHook && w->keyHook(k)) return;

    if (k.code == KeyCode::F10 && !k.alt && !k.ctrl) {
        openFirstMenu(*w);
        return;
    }
    if (k.code == KeyCode::Char && k.alt) {
        if (!openMenuByLetter(*w, k.ch)) pressButtonByLetter(*w, k.ch);
        return;
    }
    if (menuShortcut(*w, k)) return;
    if (!w->internal && !k.alt && !k.ctrl) {
        auto it = keyHandlers.find({w->def.name, k.code});
        if (it != keyHandlers.end()) {
            Handler h = it->second;
            h();
            return;
        }
    }

    if (k.code == KeyCode::Tab || k.code == KeyCode::BackTab) {
        moveFocus(*w, k.code == KeyCode::Tab && !k.shift);
        return;
    }
    // A focused button presses itself; the directory and drive lists use Enter themselves (to
    // open a directory, to drop down).
    if (k.code == KeyCode::Enter && !(f && f->takesEnter())) {
        if (Control* d = defaultButton(*w)) {
            d->activate();
            return;
        }
    }
    if (f) f->key(k);
}

}  // namespace forms
