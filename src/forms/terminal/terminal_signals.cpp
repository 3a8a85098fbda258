// Signal handlers for the terminal session. Only async-signal-safe calls in the handlers.
#include "forms/terminal/terminal_signals.h"

#include <unistd.h>

#include <cstdlib>
#include <cstring>

namespace forms::terminal {

namespace {

constexpr int TerminationSignals[] = {SIGINT, SIGTERM, SIGHUP};
constexpr int JobControlSignals[] = {SIGTSTP, SIGCONT};
constexpr int CrashSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGQUIT};

volatile sig_atomic_t g_caught = 0;
volatile sig_atomic_t g_jobControl = 1;
volatile sig_atomic_t g_stopRequested = 0;
volatile sig_atomic_t g_continued = 0;
volatile sig_atomic_t g_cursesActive = 0;
volatile sig_atomic_t g_metaSendsEscape = 0;
volatile sig_atomic_t g_haveTermios = 0;
termios g_savedTermios;

struct sigaction g_previous[NSIG];

void OnTermination(int sig) { g_caught = sig; }

void OnJobControl(int sig) {
    if (sig == SIGTSTP)
        g_stopRequested = 1;
    else
        g_continued = 1;
}

// Mouse tracking off (every mode ncurses may have turned on), attributes reset, cursor shown,
// keypad mode off, back to the main screen.
constexpr char RestoreSequence[] =
    "\033[?1003l\033[?1002l\033[?1000l\033[?1006l\033[?1015l\033[0m\033[?25h\033[?1l\033>\033[?1049l\r\n";
constexpr char MetaOffSequence[] = "\033[?1036l";

void OnCrash(int sig) {
    if (g_cursesActive) {
        ssize_t ignored = write(STDOUT_FILENO, RestoreSequence, sizeof RestoreSequence - 1);
        if (g_metaSendsEscape) ignored = write(STDOUT_FILENO, MetaOffSequence, sizeof MetaOffSequence - 1);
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
    g_stopRequested = 0;
    g_continued = 0;
    // A shell without job control starts its commands with SIGTSTP ignored: nothing would take
    // the terminal back from a stopped program there.
    struct sigaction tstp;
    g_jobControl = sigaction(SIGTSTP, nullptr, &tstp) == 0 && tstp.sa_handler == SIG_IGN ? 0 : 1;
    // No SA_RESTART: the wait for input must return when one of them comes.
    for (int sig : TerminationSignals) Install(sig, OnTermination, 0);
    for (int sig : JobControlSignals)
        if (sig != SIGTSTP || g_jobControl) Install(sig, OnJobControl, 0);
    for (int sig : CrashSignals) Install(sig, OnCrash, SA_RESETHAND | SA_NODEFER);
    Install(SIGXFSZ, SIG_IGN, 0);
    sigset_t block;
    sigemptyset(&block);
    for (int sig : TerminationSignals) sigaddset(&block, sig);
    for (int sig : JobControlSignals) sigaddset(&block, sig);
    sigaddset(&block, SIGWINCH);
    sigprocmask(SIG_BLOCK, &block, &previousMask_);
}

SignalGuard::~SignalGuard() {
    for (int sig : TerminationSignals) sigaction(sig, &g_previous[sig], nullptr);
    for (int sig : JobControlSignals)
        if (sig != SIGTSTP || g_jobControl) sigaction(sig, &g_previous[sig], nullptr);
    for (int sig : CrashSignals) sigaction(sig, &g_previous[sig], nullptr);
    sigaction(SIGXFSZ, &g_previous[SIGXFSZ], nullptr);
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

void SetCrashRestore(bool cursesActive, const termios* saved, bool metaSendsEscape) {
    if (saved != nullptr) {
        g_savedTermios = *saved;
        g_haveTermios = 1;
    }
    g_metaSendsEscape = metaSendsEscape ? 1 : 0;
    g_cursesActive = cursesActive ? 1 : 0;
}

bool JobControl() { return g_jobControl != 0; }

bool TakeStopRequest() {
    bool requested = g_stopRequested != 0;
    g_stopRequested = 0;
    return requested;
}

bool TakeContinued() {
    bool continued = g_continued != 0;
    g_continued = 0;
    return continued;
}

void StopForJobControl(bool wholeJob) {
    struct sigaction byDefault, ours;
    std::memset(&byDefault, 0, sizeof byDefault);
    byDefault.sa_handler = SIG_DFL;
    sigemptyset(&byDefault.sa_mask);
    sigaction(SIGTSTP, &byDefault, &ours);
    // Sent while blocked, taken with its default action (the stop) when unblocked.
    if (wholeJob)
        kill(0, SIGTSTP);
    else
        raise(SIGTSTP);
    sigset_t tstp, previous;
    sigemptyset(&tstp);
    sigaddset(&tstp, SIGTSTP);
    sigprocmask(SIG_UNBLOCK, &tstp, &previous);
    // Continued.
    sigprocmask(SIG_SETMASK, &previous, nullptr);
    sigaction(SIGTSTP, &ours, nullptr);
    // The SIGCONT that continued the process is this stop's own: the caller draws again anyway.
    sigset_t cont;
    sigemptyset(&cont);
    sigaddset(&cont, SIGCONT);
    timespec none{};
    while (sigtimedwait(&cont, nullptr, &none) == SIGCONT) {
    }
    g_continued = 0;
    g_stopRequested = 0;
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
