#pragma once
// The colours of the screen by role. A window's or a control's definition names the role it is
// drawn in, and the toolkit's drawing names the roles of what it adds (the desktop, a focused
// list's selected row, an open menu), as a Turbo Vision view asks its palette for the colour of a
// role instead of naming colours. Each role's colours are set here, once.
#include <cstdint>

namespace forms {

// The 16 colours of the PC text palette, as the cells hold them (cell_screen.h).
namespace pc {
inline constexpr std::uint8_t Black = 0, Blue = 1, Red = 4, LightGrey = 7, LightRed = 12, Yellow = 14, White = 15;
}  // namespace pc

// What a role draws with: the background, the text, and the access letter of a caption ("&File")
// drawn in it. An accent equal to the text colour marks no letter.
struct Colours {
    std::uint8_t bg = pc::LightGrey;
    std::uint8_t fg = pc::Black;
    std::uint8_t accent = pc::Red;
    bool operator==(const Colours&) const = default;
};

enum class Palette : std::uint8_t {
    Desktop,   // the pattern under the windows
    Hint,      // the desktop's rows of text (the keys that work)
    Window,    // a window's surface: its frame, title row and menu bar, its dropped menus, the
               // toolkit's boxes and their text
    Notice,    // a window that only informs (the About box), and its lines
    Caption,   // a label that names a field or a list
    Value,     // a label that shows a value (the main window's detail panel)
    Warning,   // a label that warns (the class view's "Data Invalid, Re-sort")
    Button,    // a command button
    Field,     // a text box, a list
    Selected,  // the selected row of a focused list, the drive of a focused drive list
    MenuLit,   // an open menu's title in the menu bar, the lit item of a dropped menu
};

constexpr Colours ColoursOf(Palette role) {
    switch (role) {
        case Palette::Desktop: return {pc::Blue, pc::LightGrey, pc::LightGrey};
        case Palette::Hint: return {pc::LightGrey, pc::Black};
        case Palette::Window: return {pc::LightGrey, pc::Black};
        case Palette::Notice: return {pc::White, pc::Black};
        case Palette::Caption: return {pc::Black, pc::White};
        case Palette::Value: return {pc::White, pc::Black};
        case Palette::Warning: return {pc::LightRed, pc::Yellow};
        case Palette::Button: return {pc::LightGrey, pc::Black};
        case Palette::Field: return {pc::LightGrey, pc::Black};
        case Palette::Selected: return {pc::Blue, pc::White, pc::White};
        case Palette::MenuLit: return {pc::Black, pc::White};
    }
    return {};
}

// The colours swapped: a selected or marked row of a list without the focus.
constexpr Colours Inverse(Colours c) { return {c.fg, c.bg, c.accent}; }
// The same colours with no access letter marked: an open menu's title shows its letter plain.
constexpr Colours Plain(Colours c) { return {c.bg, c.fg, c.fg}; }

}  // namespace forms
