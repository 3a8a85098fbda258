// The terminal's strings through terminfo, with their parameters and padding as ncurses writes
// them (tiparm, tputs).
#include "forms/terminal/terminal_codes.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "forms/terminal/curses_api.h"
#if __has_include(<ncursesw/term.h>)
#include <ncursesw/term.h>
#else
#include <term.h>
#endif

namespace forms::terminal {

namespace {

std::string* g_collected = nullptr;

int Collect(int c) {
    g_collected->push_back(static_cast<char>(c));
    return c;
}

// A string as tputs writes it, its padding included.
std::string Expanded(const char* s) {
    std::string out;
    if (s == nullptr) return out;
    g_collected = &out;
    tputs(s, 1, Collect);
    g_collected = nullptr;
    return out;
}

std::optional<std::string> Capability(const char* name) {
    const char* s = tigetstr(name);
    if (s == nullptr || s == reinterpret_cast<const char*>(-1)) return std::nullopt;
    return std::string(s);
}

bool Flag(const char* name) { return tigetflag(name) > 0; }

// ESC [ row + 1 ; column + 1 H, without padding.
constexpr std::string_view AnsiCursorAddress = "\033[%i%p1%d;%p2%dH";

// A string of one number (a colour, a count of 0..255), made once for each number.
std::function<std::string(int)> NumberString(const std::string& capability) {
    auto made = std::make_shared<std::array<std::string, 256>>();
    return [capability, made](int number) {
        std::string& s = (*made)[static_cast<std::size_t>(number & 0xFF)];
        if (s.empty()) s = Expanded(tiparm(capability.c_str(), number & 0xFF));
        return s;
    };
}

}  // namespace

std::optional<TerminalCodes> CodesOfTerminal(bool colours) {
    const std::optional<std::string> cup = Capability("cup"), plain = Capability("sgr0");
    if (!cup || !plain) return std::nullopt;
    if (Flag("am") && !Flag("xenl")) return std::nullopt;
    const std::optional<std::string> setaf = Capability("setaf"), setab = Capability("setab");
    if (colours && (!setaf || !setab)) return std::nullopt;

    TerminalCodes codes;
    if (*cup == AnsiCursorAddress) {
        // The form of nearly every terminal, made without going through tiparm's printf.
        codes.moveTo = [](int row, int col) {
            return "\033[" + std::to_string(row + 1) + ";" + std::to_string(col + 1) + "H";
        };
    } else {
        codes.moveTo = [cup = *cup](int row, int col) { return Expanded(tiparm(cup.c_str(), row, col)); };
    }
    if (colours) {
        codes.foreground = NumberString(*setaf);
        codes.background = NumberString(*setab);
    }
    codes.plain = Expanded(plain->c_str());
    codes.bold = Expanded(Capability("bold").value_or("").c_str());
    codes.reverse = Expanded(Capability("rev").value_or("").c_str());
    codes.underline = Expanded(Capability("smul").value_or("").c_str());
    if (const std::optional<std::string> ech = Capability("ech"); ech && Flag("bce"))
        codes.erase = NumberString(*ech);  // a run within a row of 80
    codes.wrapsAtEnd = Flag("am") && Flag("xenl");
    return codes;
}

}  // namespace forms::terminal
