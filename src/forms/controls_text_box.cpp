// Single-line text boxes: editing with a caret, insert and overwrite, horizontal scrolling, and
// the change event after every change of the text.
#include <algorithm>

#include "forms/control.h"
#include "forms/handles.h"
#include "text/utf8.h"

namespace forms {

namespace {

class TextBoxControl final : public Control {
public:
    using Control::Control;

    bool delivers(Event e) const override { return e == Event::Change; }

    void draw(Painter& p, const Rect& r, bool) const override {
        const Colours colours = ColoursOf(def.colours);
        p.fill(r, U' ', colours);
        if (framed()) p.frame(r, FrameLines::Single, colours);
        int row = r.top + textRowOffset();
        if (bracketed()) {
            p.put(row, r.left, U'[', colours);
            p.put(row, r.right(), U']', colours);
        }
        std::u32string codes = text::DecodeUtf8(def.text);
        int width = textWidth();
        if (width <= 0 || scroll_ >= static_cast<int>(codes.size())) return;
        std::u32string shown = codes.substr(static_cast<std::size_t>(scroll_), static_cast<std::size_t>(width));
        p.text(row, r.left + textLeft(), text::EncodeUtf8(shown), colours, width);
    }

    std::optional<Spot> cursor() const override {
        Rect r = rect();
        return Spot{r.top + textRowOffset(), r.left + textLeft() + caret_ - scroll_};
    }

    // From the keys the caret goes to the end; a press places it where it was clicked.
    void focused(bool byPress) override {
        if (byPress) return;
        caret_ = length();
        fixScroll(caret_);
    }

    // Without the focus a box shows the start of its text: its end alone can mislead (a car
    // number -1234 in four cells would read "1234").
    void unfocused() override {
        caret_ = 0;
        scroll_ = 0;
    }

    void setText(std::string text) override {
        // Equal text is no change: a change handler that sets its own box's text ends the chain.
        if (text == def.text) return;
        def.text = std::move(text);
        if (hasFocus())
            focused(false);
        else
            unfocused();
        fire(Event::Change);
    }

    void key(const KeyEvent& k) override {
        std::u32string codes = text::DecodeUtf8(def.text);
        int n = static_cast<int>(codes.size());
        caret_ = std::clamp(caret_, 0, n);
        bool changed = false;
        auto at = [&](int i) { return codes.begin() + i; };
        switch (k.code) {
            case KeyCode::Left:
                if (caret_ > 0) --caret_;
                break;
            case KeyCode::Right:
                if (caret_ < n) ++caret_;
                break;
            case KeyCode::Home:
                caret_ = 0;
                break;
            case KeyCode::End:
                caret_ = n;
                break;
            case KeyCode::Backspace:
                if (caret_ > 0) {
                    codes.erase(at(caret_ - 1));
                    --caret_;
                    changed = true;
                }
                break;
            case KeyCode::Delete:
                if (caret_ < n) {
                    codes.erase(at(caret_));
                    changed = true;
                }
                break;
            case KeyCode::Insert:
                overwrite_ = !overwrite_;
                break;
            case KeyCode::Char:
                if (k.alt || k.ctrl || k.ch < 0x20 || k.ch == 0x7F) break;
                if (overwrite_ && caret_ < n)
                    codes[static_cast<std::size_t>(caret_)] = k.ch;
                else
                    codes.insert(at(caret_), k.ch);
                ++caret_;
                changed = true;
                break;
            default:
                break;
        }
        fixScroll(static_cast<int>(codes.size()));
        if (changed) {
            def.text = text::EncodeUtf8(codes);
            fire(Event::Change);
        }
    }

    // The caret goes on the character clicked, as the box shows it.
    void press(int, int col, bool) override {
        const int n = length();
        caret_ = std::clamp(scroll_ + col - (rect().left + textLeft()), 0, n);
        fixScroll(n);
    }

private:
    bool framed() const { return def.borderStyle == 1 && def.height >= 3; }
    bool bracketed() const { return def.borderStyle == 1 && def.height < 3; }
    int textRowOffset() const { return framed() ? def.height / 2 : 0; }
    int textLeft() const { return def.borderStyle == 1 ? 1 : 0; }
    int textWidth() const { return def.borderStyle == 1 ? def.width - 2 : def.width; }
    int length() const { return static_cast<int>(text::DecodeUtf8(def.text).size()); }

    // Keeps the caret inside the shown part, and the shown part as full as the text allows. A
    // bracketed box lets the caret rest on its closing bracket after the last character, so a
    // text that exactly fills the box (a 20-character last name) is shown whole.
    void fixScroll(int n) {
        int width = textWidth();
        caret_ = std::clamp(caret_, 0, n);
        if (width <= 0) {
            scroll_ = caret_;
            return;
        }
        const bool restOnBracket = bracketed();
        int lastCell = width - 1 + (restOnBracket && caret_ == n ? 1 : 0);
        if (caret_ < scroll_) scroll_ = caret_;
        if (caret_ > scroll_ + lastCell) scroll_ = caret_ - lastCell;
        scroll_ = std::clamp(scroll_, 0, std::max(0, n - width + (restOnBracket ? 0 : 1)));
    }

    // The caret and the first shown character, both in code points.
    int caret_ = 0;
    int scroll_ = 0;
    bool overwrite_ = false;
};

}  // namespace

std::unique_ptr<Control> MakeTextBox(ControlDef def, WindowState& window, ControlHost& host) {
    return std::make_unique<TextBoxControl>(std::move(def), window, host);
}

std::string TextBox::text() const { return control().text(); }
void TextBox::setText(std::string text) const { control().setText(std::move(text)); }

}  // namespace forms
