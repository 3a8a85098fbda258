// The program's run on the terminal: checks, set-up, the toolkit's run, and the terminal given
// back on every way out before anything is written to standard error.
#include <termios.h>
#include <unistd.h>

#include <clocale>
#include <exception>
#include <new>
#include <optional>
#include <string>

#include "forms/terminal/curses_backend.h"
#include "forms/terminal/held_errors.h"
#include "forms/terminal/terminal_backend.h"
#include "forms/terminal/terminal_check.h"
#include "forms/terminal/terminal_signals.h"
#include "platform/file_error.h"

namespace forms {

namespace {

using terminal::CursesBackend;
using terminal::HeldErrors;
using terminal::WriteError;

// What std::terminate must restore, while a session runs.
CursesBackend* g_backend = nullptr;
HeldErrors* g_heldErrors = nullptr;
std::terminate_handler g_previousTerminate = nullptr;

[[noreturn]] void OnTerminate() {
    if (g_backend != nullptr) g_backend->close();
    if (g_heldErrors != nullptr) g_heldErrors->release();
    if (std::exception_ptr current = std::current_exception()) {
        try {
            std::rethrow_exception(current);
        } catch (const std::exception& e) {
            WriteError("zemlok: ");
            WriteError(e.what());
            WriteError("\n");
        } catch (...) {
        }
    }
    if (g_previousTerminate != nullptr) g_previousTerminate();
    std::abort();
}

// Registers the backend and the held errors for the crash and terminate paths while it lives.
class ActiveSession {
public:
    ActiveSession(CursesBackend& backend, HeldErrors& held, const termios* saved) {
        g_backend = &backend;
        g_heldErrors = &held;
        g_previousTerminate = std::set_terminate(OnTerminate);
        terminal::SetCrashRestore(true, saved, backend.metaSendsEscape());
    }
    ~ActiveSession() {
        terminal::SetCrashRestore(false, nullptr);
        std::set_terminate(g_previousTerminate);
        g_backend = nullptr;
        g_heldErrors = nullptr;
    }
    ActiveSession(const ActiveSession&) = delete;
    ActiveSession& operator=(const ActiveSession&) = delete;
};

}  // namespace

int RunInTerminal(DirectorySource& directories, const std::function<int(Toolkit&)>& program) {
    // Only the character type: numbers must keep being read and written with a decimal point.
    std::setlocale(LC_CTYPE, "");
    if (std::optional<std::string> problem = terminal::TerminalProblem()) {
        WriteError("zemlok: " + *problem + "\n");
        return 1;
    }
    termios saved{};
    const termios* savedModes = tcgetattr(STDIN_FILENO, &saved) == 0 ? &saved : nullptr;

    int status = 1;
    std::string failure;
    int signal = 0;
    {
        terminal::SignalGuard signals;
        HeldErrors heldErrors;
        try {
            CursesBackend backend(signals.waitMask());
            ActiveSession session(backend, heldErrors, savedModes);
            Toolkit toolkit(backend, directories);
            status = program(toolkit);
        } catch (const std::bad_alloc&) {
            failure = platform::OutOfMemoryMessage;  // never the exception's own name
        } catch (const std::exception& e) {
            failure = e.what();
        } catch (...) {
            failure = "unexpected error";
        }
        // The backend is gone here, so the terminal is back; now the kept text may follow.
        heldErrors.release();
        if (!failure.empty()) {
            WriteError("zemlok: ");
            WriteError(failure);
            WriteError("\n");
        }
        signal = terminal::CaughtTerminationSignal();
    }
    if (signal != 0) terminal::ReraiseTermination(signal);
    if (!failure.empty() || status < 0) return 1;
    return status;
}

}  // namespace forms
