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
    // The frame takes 2 rows and the field, buttons and spacing take 8, the same 8 added for
    // MakeBox below. On 25 rows that leaves 15 prompt lines, and further lines are dropped.
    int maxLines = ScreenRows - 2 - 8;
    if (static_cast<int>(lines.size()) > maxLines) lines.resize(static_cast<std::size_t>(maxLines));
    int textWidth = 0;
    for (const auto& l : lines) textWidth = std::max(textWidth, CellWidth(l));
    int lineCount = static_cast<int>(lines.size());

    int innerWidth = std::max({textWidth + 4, 2 * ButtonWidth + ButtonGap + 4, CellWidth(title) + 10, 40});
    auto box = MakeBox("#InputBox", title, lineCount + 8, innerWidth);
    // MakeBox may cap the width to the screen, so the layout below uses what was really granted.
    innerWidth = box->def.width - 2;
    for (int i = 0; i < lineCount; ++i)
        AddToBox(*box, *this, ControlKind::Label, "Prompt", 1 + i, 2, 1, innerWidth - 4, lines[static_cast<std::size_t>(i)], -1);
    int field = AddToBox(*box, *this, ControlKind::TextBox, "Text", lineCount + 2, 2, 1, innerWidth - 4, "", 0);
    box->controls[static_cast<std::size_t>(field)]->def.borderStyle = 1;

    // With an inner width of 40, OK starts at (40 - 27) / 2 = 6 and Cancel at 21.
    int left = (innerWidth - (2 * ButtonWidth + ButtonGap)) / 2;
    int ok = AddToBox(*box, *this, ControlKind::Button, "OK", lineCount + 4, left, 3, ButtonWidth, "OK", 1);
    int cancel = AddToBox(*box, *this, ControlKind::Button, "Cancel", lineCount + 4, left + ButtonWidth + ButtonGap, 3,
                          ButtonWidth, "Cancel", 2);
    box->controls[static_cast<std::size_t>(ok)]->def.isDefault = true;

    WindowState* self = box.get();
    std::string answer;
    // The actions refer to the locals answer and box, so they must not run once this function has
    // returned.
    box->controls[static_cast<std::size_t>(ok)]->action = [this, self, field, &answer] {
        answer = self->controls[static_cast<std::size_t>(field)]->text();
        hideWindow(*self);
    };
    box->controls[static_cast<std::size_t>(cancel)]->action = [this, self, &answer] {
        answer.clear();
        hideWindow(*self);
    };
    // handleKey asks this hook before the focused control gets the key, so Esc cancels from the
    // field too.
    box->keyHook = [this, self, cancel](const KeyEvent& k) {
        if (k.code != KeyCode::Esc) return false;
        self->controls[static_cast<std::size_t>(cancel)]->activate();
        return true;
    };
    showModal(*box);
    // Cancel and OK on an empty field both give "", so the caller cannot tell them apart.
    return answer;
}

}  // namespace forms
