// Pre-flight checks of the terminal, through terminfo alone.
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

std::optional<std::string> TerminalProblem() {
    if (!isatty(STDIN_FILENO)) return "standard input is not a terminal";
    if (!isatty(STDOUT_FILENO)) return "standard output is not a terminal";
    const char* term = std::getenv("TERM");
    // An empty TERM is treated like a missing one.
    if (term == nullptr || *term == '\0') return "the TERM environment variable is not set";
    std::string name = term;
    int status = 0;
    // With a status pointer setupterm reports instead of printing and exiting.
    if (setupterm(term, STDOUT_FILENO, &status) != CursesOk) {
        // A status of 1 means hardcopy and -1 no database; what remains, 0, means the type was not
        // found.
        if (status == 1) return "terminal type \"" + name + "\" is a hardcopy terminal";
        if (status == -1) return "no terminal description database found for \"" + name + "\"";
        return "unknown terminal type \"" + name + "\"";
    }
    char* cup = tigetstr("cup");
    // tigetstr answers null for a capability the terminal lacks and -1 for a name that is no
    // string capability, so both must be ruled out.
    bool canAddress = cup != nullptr && cup != reinterpret_cast<char*>(-1);
    // Frees the description setupterm loaded; cup may point into it, so the answer is taken
    // beforehand.
    del_curterm(cur_term);
    if (!canAddress) return "terminal type \"" + name + "\" cannot place the cursor";
    return std::nullopt;
}

}  // namespace forms::terminal
