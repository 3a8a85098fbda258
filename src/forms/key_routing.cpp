// Where a key goes: an open menu first, then the window-wide keys (F10, Alt+letter, shortcuts,
// the window's own keys), then focus movement and Enter, then the focused control.
#include <algorithm>
#include <vector>

#include "forms/captions.h"
#include "forms/toolkit_impl.h"

namespace forms {

ControlState* Toolkit::Impl::defaultButton(WindowState& w) {
    for (auto& c : w.controls)
        if (c.def.kind == ControlKind::Button && c.def.isDefault && c.def.visible) return &c;
    return nullptr;
}

bool Toolkit::Impl::pressButtonByLetter(WindowState& w, char32_t letter) {
    // The controls the letter reaches: a button, or the field a label names (which only takes the
    // focus).
    std::vector<int> matches;
    for (int i = 0; i < static_cast<int>(w.controls.size()); ++i) {
        const ControlState& c = w.controls[static_cast<std::size_t>(i)];
        if (!c.def.visible || !SameLetter(AccessKey(c.def.text), letter)) continue;
        if (c.def.kind == ControlKind::Button) {
            matches.push_back(i);
        } else if (c.def.kind == ControlKind::Label && !c.def.accessFor.empty()) {
            for (int t = 0; t < static_cast<int>(w.controls.size()); ++t)
                if (w.controls[static_cast<std::size_t>(t)].def.name == c.def.accessFor &&
                    CanFocus(w.controls[static_cast<std::size_t>(t)]))
                    matches.push_back(t);
        }
    }
    if (matches.empty()) return false;
    if (matches.size() == 1) {
        ControlState& c = w.controls[static_cast<std::size_t>(matches.front())];
        if (CanFocus(c)) setFocus(w, matches.front());
        if (c.def.kind == ControlKind::Button) pressButton(w, c);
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
    ControlState* f = focused(*w);
    if (f && f->dropped && droppedKey(*w, *f, k)) return;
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
    if (k.code == KeyCode::Enter) {
        if (f && f->def.kind == ControlKind::Button) {
            pressButton(*w, *f);
            return;
        }
        // The directory and drive lists use Enter themselves (to open a directory, to drop down).
        bool takesEnter = f && (f->def.kind == ControlKind::DirList || f->def.kind == ControlKind::DriveList);
        if (!takesEnter) {
            if (ControlState* d = defaultButton(*w)) {
                pressButton(*w, *d);
                return;
            }
        }
    }
    if (f) controlKey(*w, *f, k);
}

void Toolkit::Impl::controlKey(WindowState& w, ControlState& c, const KeyEvent& k) {
    switch (c.def.kind) {
        case ControlKind::Button:
            if (k.code == KeyCode::Char && k.ch == U' ' && !k.alt && !k.ctrl) pressButton(w, c);
            break;
        case ControlKind::TextBox:
            textBoxKey(w, c, k);
            break;
        case ControlKind::ListBox:
        case ControlKind::FileList:
            listKey(w, c, k);
            break;
        case ControlKind::DirList:
            dirKey(w, c, k);
            break;
        case ControlKind::DriveList:
            driveKey(w, c, k);
            break;
        case ControlKind::Label:
            break;
    }
}

}  // namespace forms
