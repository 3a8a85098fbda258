#pragma once
// A second process holding data file locks, for the tests of two copies of the program:
// lock_probe (tools/lock_probe.cpp) run on one path, driven through its standard input.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <stdexcept>
#include <string>

namespace lock_probe {

// lock_probe on a path, in a process of its own.
class Probe {
public:
    explicit Probe(const std::string& path) {
        int toChild[2], fromChild[2];
        if (::pipe2(toChild, O_CLOEXEC) != 0 || ::pipe2(fromChild, O_CLOEXEC) != 0) throw std::runtime_error("pipe");
        pid_ = ::fork();
        if (pid_ < 0) throw std::runtime_error("fork");
        if (pid_ == 0) {
            ::dup2(toChild[0], STDIN_FILENO);
            ::dup2(fromChild[1], STDOUT_FILENO);
            ::execl(LOCK_PROBE, LOCK_PROBE, path.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(toChild[0]);
        ::close(fromChild[1]);
        to_ = toChild[1];
        from_ = ::fdopen(fromChild[0], "r");
    }
    ~Probe() {
        if (to_ >= 0) ::close(to_);
        if (from_) std::fclose(from_);
        if (pid_ > 0) ::waitpid(pid_, nullptr, 0);
    }
    Probe(const Probe&) = delete;
    Probe& operator=(const Probe&) = delete;

    // Sends one command and returns its answer line.
    std::string ask(const std::string& command) {
        const std::string line = command + "\n";
        if (::write(to_, line.data(), line.size()) != static_cast<ssize_t>(line.size())) return "(probe gone)";
        char buf[512];
        if (!std::fgets(buf, sizeof buf, from_)) return "(no answer)";
        std::string answer(buf);
        if (!answer.empty() && answer.back() == '\n') answer.pop_back();
        return answer;
    }

    // Ends it as a crash would: no chance to let anything go.
    void kill() {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }

private:
    pid_t pid_ = -1;
    int to_ = -1;
    std::FILE* from_ = nullptr;
};

}  // namespace lock_probe
