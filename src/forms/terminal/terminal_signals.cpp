// Signal handlers for the terminal session. Only async-signal-safe calls in the handlers.
#include "forms/terminal/terminal_signals.h"

#include <unistd.h>

#include <cstdlib>
#include <cstring>

namespace forms::terminal {

namespace {

constexpr int TerminationSignals[] = {SIGINT, SIGTERM, SIGHUP};
constexpr int CrashSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGQUIT};

volatile sig_atomic_t g_caught = 0;
volatile sig_atomic_t g_cursesActive = 0;
volatile sig_atomic_t g_haveTermios = 0;
termios g_savedTermios;

struct sigaction g_previous[NSIG];

void OnTermination(int sig) { g_caught = sig; }

// Mouse tracking off (every mode ncurses may have turned on), attributes reset, cursor shown,
// keypad mode off, back to the main screen.
constexpr char RestoreSequence[] =
    "\033[?1003l\033[?1002l\033[?1000l\033[?1006l\033[?1015l\033[0m\033[?25h\033[?1l\033>\033[?1049l\r\n";

void OnCrash(int sig) {
    if (g_cursesActive) {
        ssize_t ignored = write(STDOUT_FILENO, RestoreSequence, sizeof RestoreSequence - 1);
        (void)ignored;
        if (g_haveTermios) tcsetattr(STDIN_FILENO, TCSANOW, &g_savedTermios);
        g_cursesActive = 0;
    }
    // SA_RESETHAND has put back the default action.
    raise(sig);
}

void Install(int sig, void (*handler)(int), int flags) {
    struct sigaction sa;
    std::memset(&sa, 0, sizeof sa);
    sa.sa_handler = handler;
    sa.sa_flags = flags;
    sigemptyset(&sa.sa_mask);
    sigaction(sig, &sa, &g_previous[sig]);
}

}  // namespace

SignalGuard::SignalGuard() {
    g_caught = 0;
    // No SA_RESTART: the wait for input must return when one of them comes.
    for (int sig : TerminationSignals) Install(sig, OnTermination, 0);
    for (int sig : CrashSignals) Install(sig, OnCrash, SA_RESETHAND | SA_NODEFER);
    sigset_t block;
    sigemptyset(&block);
    for (int sig : TerminationSignals) sigaddset(&block, sig);
    sigaddset(&block, SIGWINCH);
    sigprocmask(SIG_BLOCK, &block, &previousMask_);
}

SignalGuard::~SignalGuard() {
    for (int sig : TerminationSignals) sigaction(sig, &g_previous[sig], nullptr);
    for (int sig : CrashSignals) sigaction(sig, &g_previous[sig], nullptr);
    sigprocmask(SIG_SETMASK, &previousMask_, nullptr);
}

int CaughtTerminationSignal() {
    // One that came while the program worked is still blocked, waiting for the next wait for
    // input; it counts at once, so that keys typed ahead never start another file step.
    if (g_caught == 0) {
        sigset_t pending;
        if (sigpending(&pending) == 0) {
            for (int sig : TerminationSignals)
                if (sigismember(&pending, sig) == 1) return sig;
        }
    }
    return g_caught;
}

void SetCrashRestore(bool cursesActive, const termios* saved) {
    if (saved != nullptr) {
        g_savedTermios = *saved;
        g_haveTermios = 1;
    }
    g_cursesActive = cursesActive ? 1 : 0;
}

void ReraiseTermination(int sig) {
    signal(sig, SIG_DFL);
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, sig);
    sigprocmask(SIG_UNBLOCK, &set, nullptr);
    raise(sig);
    std::_Exit(128 + sig);
}

}  // namespace forms::terminal
