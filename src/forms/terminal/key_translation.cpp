// Single keys: control characters, printable characters and ncurses' key codes.
#include "forms/terminal/curses_api.h"
#include "forms/terminal/key_decoder.h"

namespace forms::terminal {

namespace {

KeyEvent Key(KeyCode code, bool shift = false, bool ctrl = false, bool alt = false) {
    KeyEvent k;
    k.code = code;
    k.shift = shift;
    k.ctrl = ctrl;
    k.alt = alt;
    return k;
}

KeyEvent CharKey(char32_t ch, bool ctrl = false) {
    KeyEvent k;
    k.code = KeyCode::Char;
    k.ch = ch;
    k.ctrl = ctrl;
    return k;
}

KeyCode FunctionKey(int n) { return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + n - 1); }

std::optional<KeyEvent> Character(int c) {
    // These codes must be taken before the control-letter range below, which covers 8, 9, 10 and
    // 13 as well: Ctrl+H, Ctrl+I, Ctrl+J and Ctrl+M therefore come out as Backspace, Tab and
    // Enter.
    switch (c) {
        case 9: return Key(KeyCode::Tab);
        case 10: case 13: return Key(KeyCode::Enter);
        case 8: case 127: return Key(KeyCode::Backspace);
        case 27: return Key(KeyCode::Esc);
        case 0: return CharKey(U' ', true);  // Ctrl+Space
        default: break;
    }
    // Control letters are reported in lower case: 3 gives 'a' + 3 - 1, which is Ctrl+c.
    if (c >= 1 && c <= 26) return CharKey(static_cast<char32_t>(U'a' + c - 1), true);
    if (c >= 28 && c <= 31) return CharKey(static_cast<char32_t>(c + 64), true);  // Ctrl+\ ] ^ _
    // Negative values, C1 controls, surrogate halves and values beyond Unicode are no characters.
    // The negative test has to work on the int, since the cast to char32_t would turn it into a
    // huge value.
    if (c < 0 || (c >= 0x80 && c < 0xA0) || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF)
        return std::nullopt;
    return CharKey(static_cast<char32_t>(c));
}

std::optional<KeyEvent> KeyCodeKey(int c) {
    // xterm numbers Shift+F1..F12 as F13..F24, Ctrl+ as F25..F36 and Alt+ as F49..F60.
    if (c >= KEY_F(1) && c <= KEY_F(60)) {
        int n = c - KEY_F(0);
        // The tests run upwards, each relying on the ones before: n = 3 is F3, 15 is Shift+F3 and
        // 27 is Ctrl+F3.
        if (n <= 12) return Key(FunctionKey(n));
        if (n <= 24) return Key(FunctionKey(n - 12), true);
        if (n <= 36) return Key(FunctionKey(n - 24), false, true);
        // Tested ahead of the last return, which is left with 37 to 48 as Shift+Ctrl: 51 is
        // Alt+F3, 39 is Shift+Ctrl+F3.
        if (n >= 49) return Key(FunctionKey(n - 48), false, false, true);
        return Key(FunctionKey(n - 36), true, true);
    }
    switch (c) {
        case KEY_UP: return Key(KeyCode::Up);
        case KEY_DOWN: return Key(KeyCode::Down);
        case KEY_LEFT: return Key(KeyCode::Left);
        case KEY_RIGHT: return Key(KeyCode::Right);
        // The scroll-backward and scroll-forward codes are taken as Shift+Up and Shift+Down.
        case KEY_SR: return Key(KeyCode::Up, true);
        case KEY_SF: return Key(KeyCode::Down, true);
        case KEY_SLEFT: return Key(KeyCode::Left, true);
        case KEY_SRIGHT: return Key(KeyCode::Right, true);
        // vt220 and xterm-mono call the keys that send ESC [ 1 ~ and ESC [ 4 ~ Find and Select.
        case KEY_HOME: case KEY_A1: case KEY_FIND: return Key(KeyCode::Home);
        case KEY_END: case KEY_C1: case KEY_SELECT: return Key(KeyCode::End);
        case KEY_SHOME: return Key(KeyCode::Home, true);
        case KEY_SEND: return Key(KeyCode::End, true);
        case KEY_PPAGE: case KEY_A3: return Key(KeyCode::PgUp);
        case KEY_NPAGE: case KEY_C3: return Key(KeyCode::PgDn);
        case KEY_SPREVIOUS: return Key(KeyCode::PgUp, true);
        case KEY_SNEXT: return Key(KeyCode::PgDn, true);
        case KEY_IC: return Key(KeyCode::Insert);
        case KEY_SIC: return Key(KeyCode::Insert, true);
        case KEY_DC: return Key(KeyCode::Delete);
        case KEY_SDC: return Key(KeyCode::Delete, true);
        case KEY_BACKSPACE: return Key(KeyCode::Backspace);
        case KEY_ENTER: return Key(KeyCode::Enter);
        // Shift is set here as it is for ESC [ Z in the sequence decoder, so both routes give the
        // same event.
        case KEY_BTAB: return Key(KeyCode::BackTab, true);
        default: return std::nullopt;
    }
}

}  // namespace

std::optional<KeyEvent> TranslateKey(RawKey raw) {
    // The flag has to decide, because the two number ranges overlap: 258 is KEY_DOWN as a key
    // code, but the letter U+0102 as a character.
    return raw.isKeyCode ? KeyCodeKey(raw.code) : Character(raw.code);
}

}  // namespace forms::terminal
