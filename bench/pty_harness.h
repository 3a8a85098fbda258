#pragma once
// Programs started the way a terminal starts them, and timed: each on a pseudo-terminal of 80 x 25
// of its own, started with posix_spawn (no copy of this process on the way), with TERM and the
// locale set; what it writes is read as it comes, each piece with the time it arrived.
#include <sys/types.h>

#include <string>
#include <vector>

namespace bench {

struct Burst {
    double startMs = 0;  // after the start, or after the keys that led to it
    double endMs = 0;    // the last piece of output before a quiet spell
    std::size_t bytes = 0;
    std::string output;
};

class PtyProgram {
public:
    // Starts argv in `folder` with `environment` on a new pseudo-terminal of rows x cols; the
    // clock starts just before the spawn.
    PtyProgram(const std::vector<std::string>& argv, const std::string& folder,
               const std::vector<std::string>& environment, int rows = 25, int cols = 80);
    ~PtyProgram();
    PtyProgram(const PtyProgram&) = delete;
    PtyProgram& operator=(const PtyProgram&) = delete;

    // The output until none has come for quietMs once `awaited` has come (at most limitMs in
    // all): its bytes, and when its last piece came, in milliseconds from the start or from the
    // last send().
    Burst burst(double quietMs, const std::string& awaited = "", double limitMs = 10000);
    // Writes keys to the program's terminal; the next burst is timed from here.
    void send(const std::string& keys);
    // The peak resident memory so far, in kB (VmHWM).
    long peakKb() const;
    // Ends the program (SIGTERM, then SIGKILL) and waits for it.
    void end();

private:
    int master_ = -1;
    pid_t pid_ = -1;
    double from_ = 0;  // the clock's zero for the next burst
};

// A process with no terminal: its time from the spawn to its end, in milliseconds, its standard
// output and error thrown away; fails (exits) when it ends with a status above maxStatus.
double TimeProcess(const std::vector<std::string>& argv, const std::string& folder, int maxStatus = 0);

double NowMs();

// The median and the range of a set of figures.
struct Spread {
    double median = 0, min = 0, max = 0;
};
Spread SpreadOf(std::vector<double> values);

}  // namespace bench
