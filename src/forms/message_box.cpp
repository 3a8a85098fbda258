// The message box: wrapped text, a title, OK or Yes and No. The default button starts with the
// focus, so Enter presses it; Y and N press Yes and No; Esc does nothing.
#include <algorithm>

#include "forms/captions.h"
#include "forms/internal_window.h"
#include "forms/text_wrap.h"

namespace forms {

namespace {
// Cells of text per line before wrapping; the box itself may be wider, for the margins, the
// buttons or a long title.
constexpr int MessageWidth = 50;
constexpr int ButtonWidth = 10;
constexpr int ButtonGap = 2;

struct BoxButton {
    const char* name;
    const char* caption;
    MsgResult result;
};
}  // namespace

// Wraps the text, sizes the box round it, adds one label per line and then the buttons, and runs
// the box through showModal. A button's action stores its result and hides the window; the value
// stored last is returned.
MsgResult Toolkit::Impl::messageBox(const std::string& text, const std::string& title, MsgButtons buttons,
                                    MsgResult defaultButton) {
    std::vector<std::string> lines = WrapText(text, MessageWidth);
    // Two rows go to the frame and five to what surrounds the text inside it: one blank row above,
    // one below, and three of buttons. Text beyond that is cut from the end.
    int maxLines = ScreenRows - 2 - 5;
    if (static_cast<int>(lines.size()) > maxLines) lines.resize(static_cast<std::size_t>(maxLines));
    int textWidth = 0;
    for (const auto& l : lines) textWidth = std::max(textWidth, CellWidth(l));

    std::vector<BoxButton> choices;
    if (buttons == MsgButtons::YesNo)
        choices = {{"Yes", "&Yes", MsgResult::Yes}, {"No", "&No", MsgResult::No}};
    else
        choices = {{"OK", "OK", MsgResult::OK}};
    int n = static_cast<int>(choices.size());
    // Two buttons take 2 * 10 + 2 = 22 cells, one takes 10.
    int buttonsWidth = n * ButtonWidth + (n - 1) * ButtonGap;

    int innerWidth = std::max({textWidth + 4, buttonsWidth + 4, CellWidth(title) + 10, 24});
    int lineCount = static_cast<int>(lines.size());
    auto box = MakeBox("#MessageBox", title, lineCount + 5, innerWidth);
    // Read back from the box, so that the labels and the centring follow the width it really has.
    innerWidth = box->def.width - 2;
    for (int i = 0; i < lineCount; ++i)
        AddToBox(*box, *this,
                 {.name = "Text", .kind = ControlKind::Label, .top = 1 + i, .left = 2, .width = innerWidth - 4,
                  .text = lines[static_cast<std::size_t>(i)]});

    MsgResult result = choices.front().result;
    int firstFocus = -1;
    // With an inner width of 24, two buttons start at column 1 and a single one at column 7.
    int left = (innerWidth - buttonsWidth) / 2;
    for (int k = 0; k < n; ++k) {
        int at = AddToBox(*box, *this,
                          {.name = choices[static_cast<std::size_t>(k)].name,
                           .kind = ControlKind::Button,
                           .top = lineCount + 2,
                           .left = left + k * (ButtonWidth + ButtonGap),
                           .height = 3,
                           .width = ButtonWidth,
                           .text = choices[static_cast<std::size_t>(k)].caption,
                           .tabIndex = k});
        MsgResult r = choices[static_cast<std::size_t>(k)].result;
        WindowState* self = box.get();
        // The action holds result by reference and the window by plain pointer, so it must not run
        // once this call has returned. r is copied, as it ends with each turn of the loop.
        box->controls[static_cast<std::size_t>(at)]->action = [this, self, r, &result] {
            result = r;
            hideWindow(*self);
        };
        // A default that the buttons do not offer falls back to the first button.
        if (k == 0 || r == defaultButton) firstFocus = at;
    }

    WindowState* self = box.get();
    box->keyHook = [this, self, buttons](const KeyEvent& k) {
        if (k.code == KeyCode::Esc) return true;  // no cancel button: Esc does nothing
        // A letter goes through the same activate() as a mouse click, so both ways store the
        // result and hide the box.
        if (buttons == MsgButtons::YesNo && k.code == KeyCode::Char && !k.ctrl) {
            for (auto& c : self->controls) {
                if (c->pressable() && SameLetter(AccessKey(c->def.text), k.ch)) {
                    c->activate();
                    return true;
                }
            }
        }
        return false;
    };
    showModal(*box, firstFocus);
    return result;
}

void Toolkit::Impl::showMessage(const std::string& text, const std::string& title) {
    messageBox(text, title, MsgButtons::OK, MsgResult::OK);
}

}  // namespace forms
