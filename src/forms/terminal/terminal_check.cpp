// Pre-flight checks of the terminal, and the reasons a description is refused, through terminfo
// alone.
#include "forms/terminal/terminal_check.h"

#include <unistd.h>

#include <cstdlib>

#include "forms/terminal/curses_api.h"
#if __has_include(<ncursesw/term.h>)
#include <ncursesw/term.h>
#else
#include <term.h>
#endif

namespace forms::terminal {

namespace {
std::string TermName() {
    const char* term = std::getenv("TERM");
    return term != nullptr ? term : "";
}
}  // namespace

std::optional<std::string> TerminalProblem() {
    if (!isatty(STDIN_FILENO)) return "standard input is not a terminal";
    if (!isatty(STDOUT_FILENO)) return "standard output is not a terminal";
    if (TermName().empty()) return "the TERM environment variable is not set";
    return std::nullopt;
}

std::string DescriptionProblem() {
    const std::string name = TermName();
    int status = 0;
    // With a status pointer setupterm reports instead of printing and exiting.
    if (setupterm(name.c_str(), STDOUT_FILENO, &status) != CursesOk) {
        if (status == 1) return "terminal type \"" + name + "\" is a hardcopy terminal";
        if (status == -1) return "no terminal description database found for \"" + name + "\"";
        return "unknown terminal type \"" + name + "\"";
    }
    del_curterm(cur_term);
    return "cannot set up the terminal";
}

bool CanPlaceCursor() {
    const char* cup = tigetstr("cup");
    return cup != nullptr && cup != reinterpret_cast<const char*>(-1);
}

std::string CannotPlaceCursor() { return "terminal type \"" + TermName() + "\" cannot place the cursor"; }

}  // namespace forms::terminal
