// Windows and controls by name, loading, and handler delivery.
#include <stdexcept>

#include "forms/toolkit_impl.h"

namespace forms {

// Defined in this file because destroying the controls needs the whole Control type, which
// window_state.h only declares.
WindowState::~WindowState() = default;

namespace {
// A negative index means no array element: "Main", "Ok" and 2 give "Main.Ok(2)", while -1 gives
// "Main.Ok".
std::string ControlLabel(std::string_view window, std::string_view name, int index) {
    std::string s = std::string(window) + "." + std::string(name);
    if (index >= 0) s += "(" + std::to_string(index) + ")";
    return s;
}

const char* EventName(Event event) {
    switch (event) {
        case Event::Load: return "Load";
        case Event::Click: return "Click";
        case Event::DblClick: return "DblClick";
        case Event::Change: return "Change";
        case Event::Close: return "Close";
    }
    return "?";
}

// A menu item that can be chosen: an item of a top-level menu, not a separator. The menus
// themselves only open their drop-downs.
const MenuDef* FindChoosableItem(const std::vector<MenuDef>& menus, std::string_view name) {
    // Looks exactly one level below the top-level menus, so neither a top-level menu nor an item
    // nested deeper is found.
    for (const MenuDef& m : menus)
        for (const MenuDef& item : m.items)
            if (item.name == name && !item.separator) return &item;
    return nullptr;
}

// Depth first, a menu before its own items, so the first match in definition order wins. The
// pointer leads into the definition's vectors and holds until they change.
MenuDef* FindMenuIn(std::vector<MenuDef>& menus, std::string_view name) {
    for (auto& m : menus) {
        if (m.name == name) return &m;
        if (MenuDef* found = FindMenuIn(m.items, name)) return found;
    }
    return nullptr;
}
}  // namespace

WindowState& Toolkit::Impl::window(std::string_view name) {
    auto it = windows.find(name);
    if (it == windows.end()) throw UnknownControl("unknown window " + std::string(name));
    return *it->second;
}

Control* Toolkit::Impl::findControl(WindowState& w, std::string_view name, int index) {
    for (auto& c : w.controls)
        if (c->def.name == name && c->def.index == index) return c.get();
    return nullptr;
}

Control& Toolkit::Impl::control(WindowState& w, std::string_view name, int index) {
    if (Control* c = findControl(w, name, index)) return *c;
    throw UnknownControl("unknown control " + ControlLabel(w.def.name, name, index));
}

MenuDef* Toolkit::Impl::findMenu(WindowState& w, std::string_view name) {
    return FindMenuIn(w.def.menus, name);
}

void Toolkit::Impl::checkHandlerTarget(WindowState& w, std::string_view control, Event event) {
    const auto refuse = [&] {
        throw UnknownEvent(ControlLabel(w.def.name, control, -1) + " has no " + EventName(event) + " event");
    };
    // The empty name is the window itself: Load is accepted for every window, Close when it has a
    // control box, and the rest are refused.
    if (control.empty()) {
        if (event != Event::Load && !(event == Event::Close && w.def.controlBox)) refuse();
        return;
    }
    bool found = false;
    for (const auto& c : w.controls) {
        if (c->def.name != control) continue;
        found = true;  // every element of an array: a handler serves them all
        // One element that does not deliver the event refuses the whole array, even if the others
        // do.
        if (!c->delivers(event)) refuse();
    }
    if (found) return;
    // Menus are tried after the controls, so a control hides a menu of the same name. A top-level
    // menu or a separator is a known name without a Click, hence UnknownEvent and not
    // UnknownControl.
    if (findMenu(w, control)) {
        if (event != Event::Click || !FindChoosableItem(w.def.menus, control)) refuse();
        return;
    }
    throw UnknownControl("unknown control " + ControlLabel(w.def.name, control, -1));
}

void Toolkit::Impl::load(WindowState& w) {
    if (w.loaded) return;
    // Marked first, so that the load handler's own calls on the window do not load it again.
    w.loaded = true;
    // Controls first, so that the load handler finds them already filled.
    for (auto& c : w.controls) c->load();
    auto it = handlers.find({w.def.name, std::string(), Event::Load});
    if (it != handlers.end()) {
        // Copied for the same reason as in fireNamed: registering from inside the handler could
        // replace the function that is running.
        Handler h = it->second;
        h();
    }
}

// The toolkit's own boxes run the control's action on a Click and drop other events; they do not
// reach the registered handlers. Other windows go through fireNamed.
void Toolkit::Impl::deliver(Control& c, Event event) {
    WindowState& w = c.window();
    if (w.internal) {
        if (event == Event::Click && c.action) {
            auto action = c.action;
            action();
        }
        return;
    }
    fireNamed(w, c.def.name, c.def.index, event);
}

void Toolkit::Impl::fireNamed(WindowState& w, const std::string& controlName, int index, Event event) {
    auto it = handlers.find({w.def.name, controlName, event});
    if (it == handlers.end()) return;
    // A copy: the handler may register handlers itself.
    Handler h = it->second;
    // Restores the outer index even when the handler throws. If a handler running for element 2
    // sets off an event of element 0, eventIndex is 0 during the inner call and 2 again
    // afterwards.
    struct IndexScope {
        int& slot;
        int saved;
        ~IndexScope() { slot = saved; }
    } scope{eventIndex, eventIndex};
    eventIndex = index;
    h();
}

}  // namespace forms
