// Command buttons: a framed box with the caption centred (double frame when focused), or a
// one-row "[ caption ]"; pressed by a click released over it, Space, Enter or its access key.
#include "forms/captions.h"
#include "forms/control.h"
#include "forms/handles.h"

namespace forms {

namespace {

class ButtonControl final : public Control {
public:
    using Control::Control;

    bool delivers(Event e) const override { return e == Event::Click; }
    bool pressable() const override { return true; }
    void activate() override { fire(Event::Click); }
    bool takesEnter() const override { return true; }

    void key(const KeyEvent& k) override {
        if (k.code == KeyCode::Enter || (k.code == KeyCode::Char && k.ch == U' ' && !k.alt && !k.ctrl)) activate();
    }

    void draw(Painter& p, const Rect& r, bool hasFocus) const override {
        const Colours colours = ColoursOf(def.colours);
        p.fill(r, U' ', colours);
        int captionWidth = CellWidth(StripAccess(def.text));
        int room = r.width - 2;
        int col = r.left + 1 + (room > captionWidth ? (room - captionWidth) / 2 : 0);
        if (r.height >= 3) {
            p.frame(r, hasFocus ? FrameLines::Double : FrameLines::Single, colours);
            p.caption(r.top + r.height / 2, col, def.text, colours, room);
        } else {
            // One row: the brackets mark the button, and turn into arrows while it has the focus.
            p.put(r.top, r.left, hasFocus ? U'►' : U'[', colours);
            p.put(r.top, r.right(), hasFocus ? U'◄' : U']', colours);
            p.caption(r.top, col, def.text, colours, room);
        }
    }
};

}  // namespace

std::unique_ptr<Control> MakeButton(ControlDef def, WindowState& window, ControlHost& host) {
    return std::make_unique<ButtonControl>(std::move(def), window, host);
}

std::string Button::text() const { return control().text(); }
void Button::setText(std::string caption) const { control().setText(std::move(caption)); }

}  // namespace forms
