#pragma once
// Signals while the terminal is in use. SIGINT, SIGTERM and SIGHUP only set a flag that the input
// loop turns into a Quit event, so the terminal is restored by the ordinary way out; they and
// SIGWINCH stay blocked except while the loop waits for input, so none arrives unseen between a
// check and the wait. Crash signals write the few escape sequences that give the terminal back
// (no mouse tracking, main screen, cursor shown) and the saved line settings, then re-raise.
#include <signal.h>
#include <termios.h>

namespace forms::terminal {

class SignalGuard {
public:
    // Installs the handlers; must come before ncurses starts, which leaves handled signals alone.
    SignalGuard();
    ~SignalGuard();  // the previous handlers and signal mask
    SignalGuard(const SignalGuard&) = delete;
    SignalGuard& operator=(const SignalGuard&) = delete;

    // The signal mask to wait for input with: the one in force before the guard.
    const sigset_t& waitMask() const { return previousMask_; }

private:
    sigset_t previousMask_;
};

// The terminating signal caught (SIGINT, SIGTERM or SIGHUP), or one that waits, blocked, to be
// taken; 0 when none.
int CaughtTerminationSignal();

// Whether a crash must give the terminal back, and the line settings to put back then.
void SetCrashRestore(bool cursesActive, const termios* saved);

// Ends the process by a signal caught earlier, with its default action, as if it had not been
// caught; the terminal has been restored by then.
[[noreturn]] void ReraiseTermination(int sig);

}  // namespace forms::terminal
