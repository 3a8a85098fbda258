#pragma once
// A window as the toolkit holds it: its definition, its controls, whether it is loaded and shown,
// where its focus is; and where it and its controls stand on the screen. Its controls are owned
// here but known only by name: a control reads its window's state (control.cpp), never the other
// way round, so this header needs nothing of control.h.
#include <functional>
#include <memory>
#include <vector>

#include "forms/definitions.h"
#include "forms/events.h"
#include "forms/painter.h"

namespace forms {

class Control;

struct WindowState {
    WindowState() = default;
    ~WindowState();  // where Control is complete (window_registry.cpp)
    WindowState(const WindowState&) = delete;
    WindowState& operator=(const WindowState&) = delete;

    WindowDef def;  // its controls live in `controls`
    std::vector<std::unique_ptr<Control>> controls;
    bool internal = false;  // one of the toolkit's own boxes
    bool loaded = false;
    bool shown = false;
    int focus = -1;  // index into controls, -1 for none
    // The toolkit's own boxes: keys they take before the usual routing (Y and N, Esc).
    std::function<bool(const KeyEvent&)> keyHook;

    Control* focused() const {
        return focus >= 0 && focus < static_cast<int>(controls.size()) ? controls[static_cast<std::size_t>(focus)].get()
                                                                       : nullptr;
    }
    int indexOf(const Control& c) const {
        for (std::size_t i = 0; i < controls.size(); ++i)
            if (controls[i].get() == &c) return static_cast<int>(i);
        return -1;
    }
};

// --- geometry (screen coordinates) -----------------------------------------------------------
inline bool HasMenuBar(const WindowState& w) { return !w.def.menus.empty(); }
inline int InnerTop(const WindowState& w) { return w.def.top + (HasMenuBar(w) ? 2 : 1); }
inline int InnerLeft(const WindowState& w) { return w.def.left + 1; }
inline Rect WindowRect(const WindowState& w) { return {w.def.top, w.def.left, w.def.height, w.def.width}; }
inline Rect InnerRect(const WindowState& w) {
    int top = InnerTop(w);
    return {top, InnerLeft(w), w.def.top + w.def.height - 1 - top, w.def.width - 2};
}
inline Rect ControlRect(const WindowState& w, const ControlDef& c) {
    return {InnerTop(w) + c.top, InnerLeft(w) + c.left, c.height, c.width};
}

}  // namespace forms
