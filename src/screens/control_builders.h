#pragma once
// Small builders that keep the window tables readable: one line per control, in the order
// top, left, height, width, background, text colour.
#include <string>
#include <utility>
#include <vector>

#include "forms/definitions.h"
#include "forms/handles.h"

namespace zemlok::screens {

// A window's settings: position and size with the frame, border, whether it has the minimize and
// maximize buttons (every window here has a control box), colours.
inline forms::WindowDef Window(std::string name, std::string caption, int top, int left, int height,
                               int width, forms::BorderStyle border, bool minMaxButtons, int bg,
                               int fg) {
    forms::WindowDef w;
    w.name = std::move(name);
    w.caption = std::move(caption);
    w.top = top;
    w.left = left;
    w.height = height;
    w.width = width;
    w.border = border;
    w.controlBox = true;
    w.minButton = minMaxButtons;
    w.maxButton = minMaxButtons;
    w.bg = bg;
    w.fg = fg;
    return w;
}

inline forms::ControlDef Control(forms::ControlKind kind, std::string name, int top, int left,
                                 int height, int width, int bg, int fg, std::string text = "",
                                 int tabIndex = -1) {
    forms::ControlDef c;
    c.name = std::move(name);
    c.kind = kind;
    c.top = top;
    c.left = left;
    c.height = height;
    c.width = width;
    c.bg = bg;
    c.fg = fg;
    c.text = std::move(text);
    c.tabIndex = tabIndex;
    return c;
}

// A control that the program reaches, declared under its typed name (names.h): its kind is the
// one the name carries, so the definition and the code that resolves it cannot disagree.
template <class Handle>
forms::ControlDef Control(forms::ControlId<Handle> id, int top, int left, int height, int width, int bg, int fg,
                          std::string text = "", int tabIndex = -1) {
    return Control(Handle::Kind, id.name, top, left, height, width, bg, fg, std::move(text), tabIndex);
}

// A label never takes the focus.
inline forms::ControlDef Label(std::string name, int top, int left, int width, int bg, int fg,
                               std::string text = "") {
    return Control(forms::ControlKind::Label, std::move(name), top, left, 1, width, bg, fg,
                   std::move(text));
}
inline forms::ControlDef Label(forms::ControlId<forms::Label> id, int top, int left, int width, int bg, int fg,
                               std::string text = "") {
    return Label(std::string(id.name), top, left, width, bg, fg, std::move(text));
}

// A caption beside a field or a list: white on black, in every window.
inline forms::ControlDef Caption(std::string name, int top, int left, int width, std::string text) {
    return Label(std::move(name), top, left, width, 0, 15, std::move(text));
}

inline forms::ControlDef Caption(forms::ControlId<forms::Label> id, int top, int left, int width, std::string text) {
    return Caption(std::string(id.name), top, left, width, std::move(text));
}

// One element of a control array.
inline forms::ControlDef Element(forms::ControlDef c, int index) {
    c.index = index;
    return c;
}

inline forms::MenuDef Menu(std::string name, std::string caption,
                           std::vector<forms::MenuDef> items = {}) {
    forms::MenuDef m;
    m.name = std::move(name);
    m.caption = std::move(caption);
    m.items = std::move(items);
    return m;
}

inline forms::MenuDef Menu(forms::ControlId<forms::MenuItem> id, std::string caption,
                           std::vector<forms::MenuDef> items = {}) {
    return Menu(std::string(id.name), std::move(caption), std::move(items));
}

inline forms::MenuDef Separator(std::string name) {
    forms::MenuDef m;
    m.name = std::move(name);
    m.separator = true;
    return m;
}

}  // namespace zemlok::screens
