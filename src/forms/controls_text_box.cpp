// Single-line text boxes: editing with a caret, insert and overwrite, horizontal scrolling, and
// the change event after every change of the text.
#include <algorithm>

#include "forms/toolkit_impl.h"
#include "text/utf8.h"

namespace forms {

namespace {
bool Framed(const ControlState& c) { return c.def.borderStyle == 1 && c.def.height >= 3; }
bool Bracketed(const ControlState& c) { return c.def.borderStyle == 1 && c.def.height < 3; }

int TextRowOffset(const ControlState& c) { return Framed(c) ? c.def.height / 2 : 0; }

// Keeps the caret inside the shown part, and the shown part as full as the text allows. A
// bracketed box lets the caret rest on its closing bracket after the last character, so a text
// that exactly fills the box (a 20-character last name) is shown whole.
void FixScroll(ControlState& c, int length) {
    int width = TextBoxTextWidth(c);
    c.caret = std::clamp(c.caret, 0, length);
    if (width <= 0) {
        c.scroll = c.caret;
        return;
    }
    const bool restOnBracket = Bracketed(c);
    int lastCell = width - 1 + (restOnBracket && c.caret == length ? 1 : 0);
    if (c.caret < c.scroll) c.scroll = c.caret;
    if (c.caret > c.scroll + lastCell) c.scroll = c.caret - lastCell;
    c.scroll = std::clamp(c.scroll, 0, std::max(0, length - width + (restOnBracket ? 0 : 1)));
}
}  // namespace

int TextBoxTextLeft(const ControlState& c) { return c.def.borderStyle == 1 ? 1 : 0; }
int TextBoxTextWidth(const ControlState& c) {
    return c.def.borderStyle == 1 ? c.def.width - 2 : c.def.width;
}

void DrawTextBox(Painter& p, const Rect& r, const ControlState& c) {
    int bg = c.def.bg, fg = c.def.fg;
    p.fill(r, U' ', bg, fg);
    if (Framed(c)) p.frame(r, FrameLines::Single, bg, fg);
    int row = r.top + TextRowOffset(c);
    if (Bracketed(c)) {
        p.put(row, r.left, U'[', bg, fg);
        p.put(row, r.right(), U']', bg, fg);
    }
    std::u32string codes = text::DecodeUtf8(c.def.text);
    int width = TextBoxTextWidth(c);
    if (width <= 0 || c.scroll >= static_cast<int>(codes.size())) return;
    std::u32string shown = codes.substr(static_cast<std::size_t>(c.scroll), static_cast<std::size_t>(width));
    p.text(row, r.left + TextBoxTextLeft(c), text::EncodeUtf8(shown), bg, fg, width);
}

void Toolkit::Impl::textBoxFocused(ControlState& c) {
    int length = static_cast<int>(text::DecodeUtf8(c.def.text).size());
    c.caret = length;
    FixScroll(c, length);
}

// Without the focus a box shows the start of its text: its end alone can mislead (a car number
// -1234 in four cells would read "1234").
void Toolkit::Impl::textBoxUnfocused(ControlState& c) {
    c.caret = 0;
    c.scroll = 0;
}

void Toolkit::Impl::textBoxSet(WindowState& w, ControlState& c, std::string text) {
    // Equal text is no change: a change handler that sets its own box's text ends the chain.
    if (text == c.def.text) return;
    c.def.text = std::move(text);
    if (w.focus == static_cast<int>(&c - w.controls.data()))
        textBoxFocused(c);
    else
        textBoxUnfocused(c);
    fire(w, c, Event::Change);
}

void Toolkit::Impl::textBoxKey(WindowState& w, ControlState& c, const KeyEvent& k) {
    std::u32string codes = text::DecodeUtf8(c.def.text);
    int length = static_cast<int>(codes.size());
    c.caret = std::clamp(c.caret, 0, length);
    bool changed = false;
    auto at = [&](int i) { return codes.begin() + i; };
    switch (k.code) {
        case KeyCode::Left:
            if (c.caret > 0) --c.caret;
            break;
        case KeyCode::Right:
            if (c.caret < length) ++c.caret;
            break;
        case KeyCode::Home:
            c.caret = 0;
            break;
        case KeyCode::End:
            c.caret = length;
            break;
        case KeyCode::Backspace:
            if (c.caret > 0) {
                codes.erase(at(c.caret - 1));
                --c.caret;
                changed = true;
            }
            break;
        case KeyCode::Delete:
            if (c.caret < length) {
                codes.erase(at(c.caret));
                changed = true;
            }
            break;
        case KeyCode::Insert:
            c.overwrite = !c.overwrite;
            break;
        case KeyCode::Char:
            if (k.alt || k.ctrl || k.ch < 0x20 || k.ch == 0x7F) break;
            if (c.overwrite && c.caret < length)
                codes[static_cast<std::size_t>(c.caret)] = k.ch;
            else
                codes.insert(at(c.caret), k.ch);
            ++c.caret;
            changed = true;
            break;
        default:
            break;
    }
    FixScroll(c, static_cast<int>(codes.size()));
    if (changed) {
        c.def.text = text::EncodeUtf8(codes);
        fire(w, c, Event::Change);
    }
}

void Toolkit::Impl::textBoxClick(WindowState& w, ControlState& c, int col, int shownFrom) {
    Rect r = ControlRect(w, c);
    int length = static_cast<int>(text::DecodeUtf8(c.def.text).size());
    c.scroll = shownFrom;
    c.caret = std::clamp(c.scroll + col - (r.left + TextBoxTextLeft(c)), 0, length);
    FixScroll(c, length);
}

void TextBoxCursor(const WindowState& w, const ControlState& c, int& row, int& col) {
    Rect r = ControlRect(w, c);
    row = r.top + TextRowOffset(c);
    col = r.left + TextBoxTextLeft(c) + c.caret - c.scroll;
}

}  // namespace forms
