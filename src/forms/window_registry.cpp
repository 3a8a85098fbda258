// Windows and controls by name, loading at first use, and handler delivery.
#include <stdexcept>

#include "forms/toolkit_impl.h"

namespace forms {

namespace {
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

// The events the toolkit fires for each kind of control, and for no other kind.
bool Delivers(ControlKind kind, Event event) {
    switch (event) {
        case Event::Click:
            return kind == ControlKind::Button || kind == ControlKind::ListBox || kind == ControlKind::FileList;
        case Event::DblClick:
            return kind == ControlKind::ListBox || kind == ControlKind::FileList;
        case Event::Change:
            return kind == ControlKind::TextBox || kind == ControlKind::DriveList || kind == ControlKind::DirList;
        case Event::Load:
        case Event::Close:
            return false;
    }
    return false;
}

// A menu item that can be chosen: an item of a top-level menu, not a separator. The menus
// themselves only open their drop-downs.
const MenuDef* FindChoosableItem(const std::vector<MenuDef>& menus, std::string_view name) {
    for (const MenuDef& m : menus)
        for (const MenuDef& item : m.items)
            if (item.name == name && !item.separator) return &item;
    return nullptr;
}

MenuDef* FindMenuIn(std::vector<MenuDef>& menus, std::string_view name) {
    for (auto& m : menus) {
        if (m.name == name) return &m;
        if (MenuDef* found = FindMenuIn(m.items, name)) return found;
    }
    return nullptr;
}
}  // namespace

WindowState& Toolkit::Impl::windowNoLoad(std::string_view name) {
    auto it = windows.find(name);
    if (it == windows.end()) throw UnknownControl("unknown window " + std::string(name));
    return *it->second;
}

WindowState& Toolkit::Impl::window(std::string_view name) {
    WindowState& w = windowNoLoad(name);
    ensureLoaded(w);
    return w;
}

ControlState* Toolkit::Impl::findControl(WindowState& w, std::string_view name, int index) {
    for (auto& c : w.controls)
        if (c.def.name == name && c.def.index == index) return &c;
    return nullptr;
}

ControlState& Toolkit::Impl::control(WindowState& w, std::string_view name, int index) {
    if (ControlState* c = findControl(w, name, index)) return *c;
    throw UnknownControl("unknown control " + ControlLabel(w.def.name, name, index));
}

MenuDef* Toolkit::Impl::findMenu(WindowState& w, std::string_view name) {
    return FindMenuIn(w.def.menus, name);
}

void Toolkit::Impl::checkHandlerTarget(WindowState& w, std::string_view control, Event event) {
    const auto refuse = [&] {
        throw UnknownEvent(ControlLabel(w.def.name, control, -1) + " has no " + EventName(event) + " event");
    };
    if (control.empty()) {
        if (event != Event::Load && !(event == Event::Close && w.def.controlBox)) refuse();
        return;
    }
    bool found = false;
    for (const ControlState& c : w.controls) {
        if (c.def.name != control) continue;
        found = true;  // every element of an array: a handler serves them all
        if (!Delivers(c.def.kind, event)) refuse();
    }
    if (found) return;
    if (findMenu(w, control)) {
        if (event != Event::Click || !FindChoosableItem(w.def.menus, control)) refuse();
        return;
    }
    throw UnknownControl("unknown control " + ControlLabel(w.def.name, control, -1));
}

void Toolkit::Impl::ensureLoaded(WindowState& w) {
    if (w.loaded) return;
    // Marked first, so that the load handler's own calls on the window do not load it again.
    w.loaded = true;
    initialiseControls(w);
    auto it = handlers.find({w.def.name, std::string(), Event::Load});
    if (it != handlers.end()) {
        Handler h = it->second;
        h();
    }
}

void Toolkit::Impl::initialiseControls(WindowState& w) {
    // The lists start on the current directory. One that cannot be read starts empty: nobody
    // asked for it yet, so no message interrupts the loading.
    for (auto& c : w.controls) {
        try {
            switch (c.def.kind) {
            case ControlKind::DriveList:
                driveInit(c);
                break;
            case ControlKind::DirList:
                dirRead(c, directories.currentDirectory());
                break;
            case ControlKind::FileList:
                fileRead(c, directories.currentDirectory());
                break;
            default:
                break;
            }
        } catch (const DirectoryError&) {
        }
    }
}

void Toolkit::Impl::fire(WindowState& w, const ControlState& c, Event event) {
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
    struct IndexScope {
        int& slot;
        int saved;
        ~IndexScope() { slot = saved; }
    } scope{eventIndex, eventIndex};
    eventIndex = index;
    h();
}

}  // namespace forms
