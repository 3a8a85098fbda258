// The toolkit's own boxes, centred on the screen.
#include "forms/internal_window.h"

#include <algorithm>

namespace forms {

std::unique_ptr<WindowState> MakeBox(const std::string& name, const std::string& title, int innerHeight,
                                     int innerWidth) {
    auto box = std::make_unique<WindowState>();
    box->internal = true;
    box->loaded = true;
    WindowDef& d = box->def;
    d.name = name;
    d.caption = title;
    d.height = std::min(ScreenRows, innerHeight + 2);
    d.width = std::min(ScreenCols, innerWidth + 2);
    d.top = (ScreenRows - d.height) / 2;
    d.left = (ScreenCols - d.width) / 2;
    d.border = BorderStyle::Sizable;
    d.controlBox = false;
    d.colours = Palette::Window;
    return box;
}

int AddToBox(WindowState& box, ControlHost& host, ControlDef control) {
    control.colours = control.kind == ControlKind::Button    ? Palette::Button
                      : control.kind == ControlKind::Label ? Palette::Window
                                                           : Palette::Field;
    box.controls.push_back(MakeControl(std::move(control), box, host));
    return static_cast<int>(box.controls.size()) - 1;
}

}  // namespace forms
