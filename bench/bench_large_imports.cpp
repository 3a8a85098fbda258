// zemlok-roster import of the largest files it takes (16 MB), in the shapes that cost most:
// commas only (one row of sixteen million fields), lines of one letter (eight million entrants
// where 200 fit), and one field of sixteen million letters. Each iteration runs the real
// command afresh, as the shell starts it; the counters give its peak resident memory.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <string>

#include "bench_fixture.h"
#include "exchange/import_job.h"

namespace {

// Just under the import's limit.
constexpr std::size_t FileBytes = zemlok::exchange::MaxImportBytes - 16;

// Writes the file in pieces, so that this process never holds it.
void WriteShape(const std::string& path, const std::string& head, const std::string& unit, const std::string& tail) {
    std::ofstream out(path, std::ios::binary);
    out << head;
    std::size_t written = head.size();
    while (written + unit.size() + tail.size() <= FileBytes) {
        out << unit;
        written += unit.size();
    }
    out << tail;
}

// One run of the command; its peak resident memory in kB, or -1 when it did not end by itself.
long RunImport(const std::string& csv) {
    const pid_t child = ::fork();
    if (child == 0) {
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, STDOUT_FILENO);
        ::dup2(null, STDERR_FILENO);
        ::execl(ZEMLOK_ROSTER, ZEMLOK_ROSTER, "import", "--replace", csv.c_str(), "roster.dat",
                static_cast<char*>(nullptr));
        ::_exit(127);
    }
    int status = 0;
    rusage usage{};
    if (::wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) > 1) return -1;
    return usage.ru_maxrss;
}

void LargeImport(benchmark::State& state, const char* head, const char* unit, const char* tail) {
    bench::Folder folder;
    WriteShape(folder.file("large.csv"), head, unit, tail);
    long peak = 0;
    for (auto _ : state) {
        const long kb = RunImport("large.csv");
        if (kb < 0) state.SkipWithError("the import did not end by itself");
        peak = std::max(peak, kb);
    }
    state.counters["peak_MB"] = static_cast<double>(peak) / 1024.0;
    state.counters["file_MB"] = static_cast<double>(FileBytes) / (1024.0 * 1024.0);
}
BENCHMARK_CAPTURE(LargeImport, commas, "", ",", "")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(LargeImport, lines, "Last\n", "a\n", "")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(LargeImport, one_field, "Last\n", "a", "\n")->Unit(benchmark::kMillisecond)->UseRealTime();
// The same field in Windows-1252, each byte three in UTF-8: the most decoding a file can need.
BENCHMARK_CAPTURE(LargeImport, one_field_1252, "Last\n", "\x80", "\n")->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
