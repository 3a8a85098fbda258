// What every control shares, whatever its kind: its place, its focus, being shown or hidden.
#include "forms/control.h"

#include "forms/handles.h"
#include "forms/window_state.h"

namespace forms {

void Control::setVisible(bool visible) {
    // The focus moves on while the control still counts, so that it goes where Tab would.
    if (!visible && def.visible) host_.hiding(*this);
    def.visible = visible;
}

Rect Control::rect() const { return ControlRect(window_, def); }

bool Control::hasFocus() const { return window_.focused() == this; }

std::string Control::fullName() const {
    std::string name = window_.def.name + "." + def.name;
    if (def.index >= 0) name += "(" + std::to_string(def.index) + ")";
    return name;
}

void Control::showMessage(const std::string& text) const { host_.showMessage(text, window_.def.caption); }

bool ControlHandle::visible() const { return control().def.visible; }

void ControlHandle::setVisible(bool visible) const { control().setVisible(visible); }

}  // namespace forms
