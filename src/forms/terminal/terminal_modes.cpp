/*
 * Matches "xterm" alone or followed by '-': "xterm-256color" passes, "xterms" does not.
 */
#include "forms/terminal/terminal_modes.h"

namespace forms::terminal {

bool KnowsMetaSendsEscape(std::string_view term) {
    constexpr std::string_view family = "xterm";
    return term.substr(0, family.size()) == family && (term.size() == family.size() || term[family.size()] == '-');
}

}  // namespace forms::terminal
