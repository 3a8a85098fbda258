// Prints a screen of the program's start as a terminal must show it, for the end-to-end test that
// compares it with what a real terminal shows:
//
//   startup_screen COLOURS PAIRS utf8|ascii about|main
//
// COLOURS and PAIRS are what the terminal description reports (tput colors, tput pairs; -1 for a
// terminal without colours). The program runs on the headless backend in the current folder
// (which holds its Class.txt): "about" prints its first screen, the About box; "main" the main
// window after an Enter has closed the box. Each row is printed as e2e_look prints a row of a tmux
// pane: its characters, "|", then three characters a cell: the background and text colour as a
// hex digit of the 16 terminal colours ("x" for the terminal's own, "." for the text colour of a
// blank) and the video attributes as one digit, 1 bold + 2 underlined + 4 reversed.
#include <clocale>
#include <cstdio>
#include <cwchar>
#include <memory>
#include <optional>
#include <string>

#include "forms/cell_screen.h"
#include "forms/headless.h"
#include "forms/terminal/colour_scheme.h"
#include "forms/terminal/screen_diff.h"
#include "forms/toolkit.h"
#include "mainwin/program.h"
#include "platform/machine_files.h"
#include "text/utf8.h"

namespace {

using forms::terminal::ColourMode;
using forms::terminal::ColourScheme;

char Hex(int colour) { return "0123456789abcdef"[colour & 0x0F]; }

std::string RowLook(const forms::CellScreen& screen, int row, const ColourScheme& scheme, bool utf8) {
    std::string text, look;
    for (int col = 0; col < forms::ScreenCols; ++col) {
        const forms::Cell& cell = screen.at(row, col);
        char32_t glyph = forms::terminal::GlyphFor(cell.ch, utf8);
        if (utf8 && ::wcwidth(static_cast<wchar_t>(glyph)) != 1) glyph = U'?';
        text += text::EncodeUtf8(glyph);
        const forms::terminal::CellStyle style = scheme.style(cell.bg, cell.fg, cell.accessKey);
        char bg = 'x', fg = 'x';
        if (scheme.mode() != ColourMode::None) {
            const int mask = scheme.mode() == ColourMode::Exact ? 0x0F : 0x07;
            bg = Hex(forms::terminal::PcToTerminalColour(cell.bg & mask));
            fg = Hex(forms::terminal::PcToTerminalColour(cell.fg & mask));
        }
        look += bg;
        look += glyph == U' ' ? '.' : fg;
        look += static_cast<char>('0' + (style.bold ? 1 : 0) + (style.underline ? 2 : 0) + (style.reverse ? 4 : 0));
    }
    return text + "|" + look;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: startup_screen COLOURS PAIRS utf8|ascii about|main\n");
        return 2;
    }
    const int colours = std::stoi(argv[1]);
    const int pairs = std::stoi(argv[2]);
    const bool utf8 = std::string(argv[3]) == "utf8";
    const bool main = std::string(argv[4]) == "main";
    std::setlocale(LC_CTYPE, utf8 ? "C.UTF-8" : "C");
    const ColourScheme scheme(colours > 0, colours, pairs);

    zemlok::ProgramState state(std::make_unique<platform::MachineFiles>());
    forms::HeadlessBackend backend;
    forms::Toolkit tk(backend, state.files());
    std::optional<forms::CellScreen> shown;
    if (main) backend.key(forms::KeyCode::Enter);
    backend.check([&](const forms::CellScreen& s) { shown = s; });
    zemlok::InstallProgram(tk, state);
    zemlok::RunProgram(tk);
    if (!shown) {
        std::fprintf(stderr, "startup_screen: the program drew no screen\n");
        return 1;
    }
    for (int row = 0; row < forms::ScreenRows; ++row) std::printf("%s\n", RowLook(*shown, row, scheme, utf8).c_str());
    return 0;
}
