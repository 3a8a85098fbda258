// The input box: a wrapped prompt, an empty answer field, OK (Enter) and Cancel (Esc).
#include <algorithm>

#include "forms/captions.h"
#include "forms/internal_window.h"
#include "forms/text_wrap.h"

namespace forms {

namespace {
// Widest a prompt line may be after wrapping; the box itself can still come out wider or be cut to
// the screen.
constexpr int PromptWidth = 50;
constexpr int ButtonWidth = 12;
constexpr int ButtonGap = 3;
}  // namespace

std::string Toolkit::Impl::inputBox(const std::string& prompt, const std::string& title) {
    std::vector<std::string> lines = WrapText(prompt, PromptWidth);
    int maxLines = ScreenRows - 2 - 8;
    if (static_cast<int>(lines.size()) > maxLines) lines.resize(static_cast<std::size_t>(maxLines));
    int textWidth = 0;
    for (const auto& l : lines) textWidth = std::max(textWidth, CellWidth(l));
    int lineCount = static_cast<int>(lines.size());

    int innerWidth = std::max({textWidth + 4, 2 * ButtonWidth + ButtonGap + 4, CellWidth(title) + 10, 40});
    auto box = MakeBox("#InputBox", title, lineCount + 8, innerWidth);
    innerWidth = box->def.width - 2;
    for (int i = 0; i < lineCount; ++i)
        AddToBox(*box, *this,
                 {.name = "Prompt", .kind = ControlKind::Label, .top = 1 + i, .left = 2, .width = innerWidth - 4,
                  .text = lines[static_cast<std::size_t>(i)]});
    int field = AddToBox(*box, *this,
                         {.name = "Text", .kind = ControlKind::TextBox, .top = lineCount + 2, .left = 2,
                          .width = innerWidth - 4, .tabIndex = 0, .borderStyle = 1});

    int left = (innerWidth - (2 * ButtonWidth + ButtonGap)) / 2;
    int ok = AddToBox(*box, *this,
                      {.name = "OK", .kind = ControlKind::Button, .top = lineCount + 4, .left = left, .height = 3,
                       .width = ButtonWidth, .text = "OK", .tabIndex = 1, .isDefault = true});
    int cancel = AddToBox(*box, *this,
                          {.name = "Cancel", .kind = ControlKind::Button, .top = lineCount + 4,
                           .left = left + ButtonWidth + ButtonGap, .height = 3, .width = ButtonWidth,
                           .text = "Cancel", .tabIndex = 2});

    WindowState* self = box.get();
    std::string answer;
    box->controls[static_cast<std::size_t>(ok)]->action = [this, self, field, &answer] {
        answer = self->controls[static_cast<std::size_t>(field)]->text();
        hideWindow(*self);
    };
    box->controls[static_cast<std::size_t>(cancel)]->action = [this, self, &answer] {
        answer.clear();
        hideWindow(*self);
    };
    box->keyHook = [this, self, cancel](const KeyEvent& k) {
        if (k.code != KeyCode::Esc) return false;
        self->controls[static_cast<std::size_t>(cancel)]->activate();
        return true;
    };
    showModal(*box);
    return answer;
}

}  // namespace forms
