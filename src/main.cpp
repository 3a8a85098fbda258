// ZEMLOK: the roster manager. It runs in the terminal and reads Class.txt from the current
// directory, and opens the data file named on the command line, if any, after the About box;
// --help and --version answer without a terminal. The program's state, with the machine's file
// system in the current directory, lives here for the whole run.
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>

#include "forms/terminal/held_errors.h"
#include "forms/terminal/terminal_backend.h"
#include "forms/toolkit.h"
#include "mainwin/program.h"
#include "platform/machine_files.h"

namespace {

constexpr std::string_view Usage = "Usage: zemlok [--help | --version | DATAFILE]\n";

constexpr std::string_view Help =
    "\n"
    "ZEMLOK keeps the roster of a motor club's timed driving event: the entrants, their\n"
    "classes, cars and lap times, sorted and put into run groups. It runs in a terminal of\n"
    "at least 80 x 25 characters, by keyboard and mouse, and writes every change to its\n"
    "data file at once.\n"
    "\n"
    "Start it in the event's folder: it reads the class names, one a line, from Class.txt\n"
    "in the current directory. Data files can live anywhere; File/New, File/Open and\n"
    "File/Save As choose them. A DATAFILE named here is opened after the About box, as\n"
    "File/Open opens it (its backup, its lock, its questions).\n"
    "\n"
    "Keys:\n"
    "  F10, Alt+letter   open the menus (Alt+F: the File menu)\n"
    "  F2                the class view, once a data file is in use\n"
    "  F3                the sheets window (print, CSV export and import, check),\n"
    "                    once a data file is in use\n"
    "  Tab               the next field\n"
    "  Enter             press the default button\n"
    "  Ctrl+Z            suspend; the shell's fg continues\n"
    "\n"
    "Options:\n"
    "  -h, --help        print this help and exit\n"
    "  --version         print the version and exit\n"
    "\n";

// The README beside an installed program, else the one of the source tree the program was built
// from, else where an installation puts it.
std::filesystem::path ReadmePath() {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        fs::path installed = exe.parent_path().parent_path() / "share/doc/zemlok/README.md";
        if (fs::is_regular_file(installed, ec)) return installed;
    }
    fs::path source = ZEMLOK_SOURCE_README;
    if (fs::is_regular_file(source, ec)) return source;
    return fs::path(ZEMLOK_DOC_DIR) / "README.md";
}

// Writes an answer to standard output; a write that fails (a full disk, a closed pipe) is an
// error, not a silent success.
int Answer(std::string_view text) {
    const bool written = std::fwrite(text.data(), 1, text.size(), stdout) == text.size();
    if (written && std::fflush(stdout) == 0) return 0;
    forms::terminal::WriteError("zemlok: cannot write to standard output\n");
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    std::string dataFile;
    if (argc > 1) {
        std::string_view arg = argv[1];
        bool help = arg == "--help" || arg == "-h", version = arg == "--version";
        if (argc == 2 && help)
            return Answer(std::string(Usage) + std::string(Help) + "More in the manual page zemlok(1) and in\n" +
                          ReadmePath().string() + "\n");
        if (argc == 2 && version) return Answer("zemlok " ZEMLOK_VERSION "\n");
        // One data file; an option it does not know is no file name (./-name names such a file).
        const bool fileName = argc == 2 && !arg.empty() && !arg.starts_with('-');
        if (!fileName) {
            const char* unknown = argc > 2 && (help || version || !arg.starts_with('-')) ? argv[2] : argv[1];
            forms::terminal::WriteError("zemlok: unknown argument \"" + std::string(unknown) + "\"\n" + std::string(Usage));
            return 2;
        }
        dataFile = arg;
    }
    zemlok::ProgramState state(std::make_unique<platform::MachineFiles>());
    return forms::RunInTerminal(state.files(), [&state, &dataFile](forms::Toolkit& tk) {
        zemlok::InstallProgram(tk, state, dataFile);
        return zemlok::RunProgram(tk, forms::terminal::WriteError);
    });
}
