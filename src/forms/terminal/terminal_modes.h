#pragma once
// Terminal modes the program sets beyond what ncurses sets itself.
#include <string_view>

namespace forms::terminal {

// xterm, with its default settings, sends Alt+letter as one 8-bit character, which no access key
// matches. Its "meta sends escape" mode makes it send ESC and the letter instead, as other
// terminals do. Turned on when the screen starts and off on every way out.
inline constexpr std::string_view MetaSendsEscapeOn = "\033[?1036h";
inline constexpr std::string_view MetaSendsEscapeOff = "\033[?1036l";

// Whether the terminal type (TERM) names a terminal of the xterm family, which knows the mode.
// Others are left alone: on a real vt220 or the Linux console an unknown mode is at best ignored.
bool KnowsMetaSendsEscape(std::string_view term);

}  // namespace forms::terminal
