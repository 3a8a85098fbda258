#pragma once
// Input events as the toolkit sees them, whichever backend produced them.
#include <cstdint>

namespace forms {

enum class KeyCode {
    None,
    Char,  // a printable character in KeyEvent::ch
    Enter, Esc, Tab, BackTab, Backspace, Delete, Insert,
    Left, Right, Up, Down, Home, End, PgUp, PgDn,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
};

struct KeyEvent {
    KeyCode code = KeyCode::None;
    char32_t ch = 0;      // for KeyCode::Char (and the letter of Alt+letter, Ctrl+letter)
    bool alt = false;
    bool ctrl = false;
    bool shift = false;
};

enum class MouseKind { Press, Release, WheelUp, WheelDown };

struct MouseEvent {
    MouseKind kind = MouseKind::Press;
    int row = 0;
    int col = 0;
};

enum class EventType {
    Key,
    Mouse,
    Resize,  // the terminal changed size: draw again
    Quit,    // no more input (end of a test script, a terminating signal): the run ends
};

struct InputEvent {
    EventType type = EventType::Quit;
    KeyEvent key;
    MouseEvent mouse;
    std::int64_t timeMs = 0;  // when it arrived; clicks and double clicks are timed by it
};

}  // namespace forms
