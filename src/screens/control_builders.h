#pragma once
// Small builders that keep the window tables readable: one line per control, each setting named
// with forms::ControlDef's designated initialisers (.top, .left, .height, .width, .colours, .text,
// .tabIndex, ... in that order), every setting left out at the value most controls take. Colours
// are roles of the palette (forms/palette.h), never colour numbers.
#include <string>
#include <utility>
#include <vector>

#include "forms/definitions.h"
#include "forms/handles.h"

namespace zemlok::screens {

using forms::Palette;

// A control that the program reaches, declared under its typed name (names.h): its name and kind
// are the ones the name carries, so the definition and the code that resolves it cannot disagree.
template <class Handle>
forms::ControlDef Control(forms::ControlId<Handle> id, forms::ControlDef def) {
    def.name = id.name;
    def.kind = Handle::Kind;
    return def;
}

// A label, which never takes the focus; one that no code reaches is known by its name in the
// definition alone.
inline forms::ControlDef Label(std::string name, forms::ControlDef def) {
    def.name = std::move(name);
    def.kind = forms::ControlKind::Label;
    return def;
}
inline forms::ControlDef Label(forms::ControlId<forms::Label> id, forms::ControlDef def) {
    return Control(id, std::move(def));
}

// A caption beside a field or a list, in the caption colours in every window.
inline forms::ControlDef Caption(std::string name, forms::ControlDef def) {
    def.colours = Palette::Caption;
    return Label(std::move(name), std::move(def));
}
inline forms::ControlDef Caption(forms::ControlId<forms::Label> id, forms::ControlDef def) {
    def.colours = Palette::Caption;
    return Label(id, std::move(def));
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
