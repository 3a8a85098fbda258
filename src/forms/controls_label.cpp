// Labels: left-aligned text cut to the label's width; "&" is shown as written, except in the
// caption of a label that names a field, whose "&" marks the letter that reaches the field. A
// label never takes the focus and delivers no event.
#include "forms/handles.h"
#include "forms/control.h"

namespace forms {

namespace {

class LabelControl final : public Control {
public:
    using Control::Control;

    bool focusable() const override { return false; }
    void draw(Painter& p, const Rect& r, bool) const override {
        const Colours colours = ColoursOf(def.colours);
        p.fill(r, U' ', colours);
        if (def.accessFor.empty()) p.text(r.top, r.left, def.text, colours, r.width);
        else p.caption(r.top, r.left, def.text, colours, r.width);
    }
};

}  // namespace

std::unique_ptr<Control> MakeLabel(ControlDef def, WindowState& window, ControlHost& host) {
    return std::make_unique<LabelControl>(std::move(def), window, host);
}

std::string Label::text() const { return control().text(); }
void Label::setText(std::string text) const { control().setText(std::move(text)); }

}  // namespace forms
