#pragma once
// Signals while the terminal is in use. SIGINT, SIGTERM and SIGHUP only set a flag that the input
// loop turns into a Quit event, so the terminal is restored by the ordinary way out; SIGTSTP and
// SIGCONT set flags too, so that a stop gives the terminal back first and a continue draws the
// screen again. All of them and SIGWINCH stay blocked except while the loop waits for input, so
// none arrives unseen between a check and the wait. Crash signals write the few escape sequences
// that give the terminal back (no mouse tracking, main screen, cursor shown) and the saved line
// settings, then re-raise. SIGXFSZ is ignored: a write past the file-size limit fails with EFBIG
// and is reported like a full disk instead of ending the program on the spot.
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

// Whether a crash must give the terminal back, the line settings to put back then, and whether
// xterm's "meta sends escape" mode is on and must be turned off too.
void SetCrashRestore(bool cursesActive, const termios* saved, bool metaSendsEscape = false);

// Whether the program may stop for job control: not when it was started with SIGTSTP ignored.
bool JobControl();

// Whether a SIGTSTP came from outside since the last call (Ctrl+Z arrives as a key instead).
bool TakeStopRequest();
// Whether the process was continued (SIGCONT) since the last call, other than by StopForJobControl.
bool TakeContinued();

// Stops the process as SIGTSTP does by default and returns once it is continued. wholeJob: stop
// every process of the foreground job, as Ctrl+Z does in a terminal in its normal mode (a script
// that started the program stops with it, so its shell takes the terminal back).
void StopForJobControl(bool wholeJob);

// Ends the process by a signal caught earlier, with its default action, as if it had not been
// caught; the terminal has been restored by then.
[[noreturn]] void ReraiseTermination(int sig);

}  // namespace forms::terminal
