/*
 * Runs a program on a pseudo-terminal and measures its output from the master side, or runs one
 * without a terminal and times it to its exit. Both ways start through the same spawn helper and
 * read the same steady clock. For a terminal program, the constructor and each send() set the zero
 * that the next burst() measures from, so calls alternate between the two. Failures in setting up,
 * spawning or sending keys end the whole process with status 2.
 */
#include "pty_harness.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <stdexcept>

extern char** environ;

namespace bench {

namespace {

[[noreturn]] void Fail(const std::string& what) {
    std::perror(what.c_str());
    std::exit(2);
}

// The result borrows the strings' own storage, so the vector passed in must outlive it and stay
// unchanged. The closing null is the end mark that argv and envp need.
std::vector<char*> Pointers(const std::vector<std::string>& strings) {
    std::vector<char*> out;
    for (const std::string& s : strings) out.push_back(const_cast<char*>(s.c_str()));
    out.push_back(nullptr);
    return out;
}

// Spawns argv in folder with its standard streams on fd (or /dev/null for -1), in a session of
// its own, every signal at its default.
pid_t Spawn(const std::vector<std::string>& argv, const std::string& folder, const std::vector<std::string>& env,
            int fd, int closeInChild) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    if (fd >= 0) {
        for (int target = 0; target <= 2; ++target) posix_spawn_file_actions_adddup2(&actions, fd, target);
    } else {
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    }
    if (closeInChild >= 0) posix_spawn_file_actions_addclose(&actions, closeInChild);
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    // Blocked and ignored signals would otherwise pass through exec to the child. Each attribute
    // set here counts only because its flag is set below.
    sigset_t none, all;
    sigemptyset(&none);
    sigfillset(&all);
    posix_spawnattr_setsigmask(&attr, &none);
    posix_spawnattr_setsigdefault(&attr, &all);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    std::vector<char*> args = Pointers(argv), envp = Pointers(env);
    pid_t pid = -1;
    const int rc = posix_spawnp(&pid, args[0], &actions, &attr, args.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attr);
    if (rc != 0) {
        // posix_spawnp returns its error instead of setting errno, which is where perror looks.
        errno = rc;
        Fail("posix_spawn " + argv[0]);
    }
    return pid;
}

}  // namespace

double NowMs() {
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

PtyProgram::PtyProgram(const std::vector<std::string>& argv, const std::string& folder,
                       const std::vector<std::string>& environment, int rows, int cols) {
    master_ = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0) Fail("posix_openpt");
    const int slave = open(ptsname(master_), O_RDWR | O_NOCTTY);
    if (slave < 0) Fail("open the terminal");
    winsize size{};
    size.ws_row = static_cast<unsigned short>(rows);
    size.ws_col = static_cast<unsigned short>(cols);
    // Set before the spawn, so the program finds the right size at its first query.
    ioctl(slave, TIOCSWINSZ, &size);
    from_ = NowMs();
    pid_ = Spawn(argv, folder, environment, slave, master_);
    // With this copy closed, reads on the master fail once the program's side is gone, which lets
    // burst() stop early.
    close(slave);
}

PtyProgram::~PtyProgram() {
    end();
    if (master_ >= 0) close(master_);
}

Burst PtyProgram::burst(double quietMs, const std::string& awaited, double limitMs) {
    Burst b;
    b.startMs = 0;
    const double limit = NowMs() + limitMs;
    char buffer[65536];
    for (;;) {
        const double now = NowMs();
        if (now > limit) break;
        // An empty awaited text is found in any string, so the byte count makes the wait last
        // until the first output.
        const bool seen = b.bytes > 0 && b.output.find(awaited) != std::string::npos;
        const double wait = seen ? std::min(quietMs, limit - now) : limit - now;
        pollfd fd{master_, POLLIN, 0};
        // The cast drops the fraction and the 1 rounds up: 0.3 ms left becomes 1, not a zero
        // timeout that would spin.
        const int n = poll(&fd, 1, static_cast<int>(wait) + 1);
        if (n <= 0) {
            if (seen) break;
            continue;
        }
        const ssize_t got = read(master_, buffer, sizeof buffer);
        if (got <= 0) break;
        b.endMs = NowMs() - from_;
        b.bytes += static_cast<std::size_t>(got);
        b.output.append(buffer, static_cast<std::size_t>(got));
    }
    return b;
}

void PtyProgram::send(const std::string& keys) {
    // Taken before the write, so delivery of the keys counts. Output still unread from earlier
    // would fall into the next burst.
    from_ = NowMs();
    if (write(master_, keys.data(), keys.size()) != static_cast<ssize_t>(keys.size())) Fail("write keys");
}

// Call it before end(): without a live process there is no VmHWM line, and the result is -1.
long PtyProgram::peakKb() const {
    std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

void PtyProgram::end() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    for (int i = 0; i < 200; ++i) {
        if (waitpid(pid_, nullptr, WNOHANG) == pid_) {
            pid_ = -1;
            return;
        }
        // Whatever it writes on its way out goes nowhere.
        char buffer[4096];
        // Draining matters because a program blocked on a full terminal buffer could not exit. The
        // 5 ms poll also paces the loop, about one second over 200 silent rounds.
        pollfd fd{master_, POLLIN, 0};
        if (poll(&fd, 1, 5) > 0 && read(master_, buffer, sizeof buffer) <= 0) {
        }
    }
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
}

double TimeProcess(const std::vector<std::string>& argv, const std::string& folder, int maxStatus) {
    std::vector<std::string> env;
    // Copied before the clock starts, so it costs the figure nothing.
    for (char** e = environ; *e != nullptr; ++e) env.emplace_back(*e);
    const double start = NowMs();
    const pid_t pid = Spawn(argv, folder, env, -1, -1);
    int status = 0;
    waitpid(pid, &status, 0);
    const double took = NowMs() - start;
    if (!WIFEXITED(status) || WEXITSTATUS(status) > maxStatus) {
        std::fprintf(stderr, "%s ended with status %d\n", argv[0].c_str(), status);
        std::exit(2);
    }
    return took;
}

Spread SpreadOf(std::vector<double> values) {
    Spread s;
    if (values.empty()) return s;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    // For 4, 1, 3, 2 the sorted middle pair is 2 and 3, giving 2.5.
    s.median = n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    s.min = values.front();
    s.max = values.back();
    return s;
}

}  // namespace bench
