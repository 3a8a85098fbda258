// Data files far larger than their roster. File/Open of a 9 MB data file with its backup copy,
// and Sort by Name of a roster whose file holds 100 MB (written) or 3 GB (a sparse hole) after its
// records: the time, and the peak memory each adds (the copies go through in pieces, so it stays
// near the size of one piece however large the file is). Peak memory comes from /proc/self/status
// (VmHWM), reset before each run through /proc/self/clear_refs.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>

#include "bench_fixture.h"
#include "entrants/roster_file_content.h"
#include "files/file_operations.h"
#include "ordering/sort_commands.h"

namespace {

constexpr std::size_t BigFileBytes = 9 * 1024 * 1024;

// A field of /proc/self/status in kB, -1 when missing.
long StatusKb(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.starts_with(field + ":")) return std::stol(line.substr(field.size() + 1));
    }
    return -1;
}

bool ResetPeak() {
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
    return static_cast<bool>(clear.flush());
}

void OpenWithBackupOf9MB(benchmark::State& state) {
    bench::WithOpenRoster(state, [&](bench::LiveProgram& program) {
        const std::filesystem::path data = std::filesystem::current_path() / "BIG.DAT";
        const std::filesystem::path backup = std::filesystem::current_path() / "BIG.bak";
        {
            // The field, then blank records (a blank last name ends the roster, so the open asks
            // nothing) up to 9 MB, written piece by piece.
            const std::string records = zemlok::DataFileBytes(bench::Field()) + std::string(zemlok::RecordLength, ' ');
            const std::string blanks(64 * 1024, ' ');
            std::ofstream out(data, std::ios::binary);
            out.write(records.data(), static_cast<std::streamsize>(records.size()));
            for (std::size_t written = records.size(); written < BigFileBytes; written += blanks.size())
                out.write(blanks.data(), static_cast<std::streamsize>(std::min(blanks.size(), BigFileBytes - written)));
        }
        // The dialog lists the folder as it was when the roster was opened: list it again.
        program.dialog.directories.setPath("/");
        long peakAddedKb = 0;
        for (auto _ : state) {
            state.PauseTiming();
            std::filesystem::remove(backup);  // no question about an existing backup
            bench::PointDialogAt(program, data);
            if (!ResetPeak()) {
                state.SkipWithError("cannot reset the peak memory figure");
                break;
            }
            const long before = StatusKb("VmRSS");
            state.ResumeTiming();
            zemlok::OpenRoster(program.dialog);
            state.PauseTiming();
            peakAddedKb = std::max(peakAddedKb, StatusKb("VmHWM") - before);
            if (std::filesystem::file_size(backup) != BigFileBytes) state.SkipWithError("the backup is not whole");
            state.ResumeTiming();
        }
        state.counters["peak_added_MB"] = static_cast<double>(peakAddedKb) / 1024.0;
        state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * BigFileBytes));
    });
}
BENCHMARK(OpenWithBackupOf9MB)->Unit(benchmark::kMillisecond)->Iterations(20);

// The 200 entrants and a blank record (which ends the roster, so the open asks nothing), then
// `after` bytes: written zeros, or a hole when `sparse`. Every sort keeps them byte for byte and
// copies them a piece at a time (a hole is passed over).
void SortWithBytesAfterTheRecords(benchmark::State& state, std::uintmax_t after, bool sparse) {
    bench::WithOpenRoster(state, [&](bench::LiveProgram& program) {
        const std::filesystem::path data = std::filesystem::current_path() / "TAIL.DAT";
        const std::string records = zemlok::DataFileBytes(bench::Field()) + std::string(zemlok::RecordLength, ' ');
        {
            std::ofstream out(data, std::ios::binary);
            out.write(records.data(), static_cast<std::streamsize>(records.size()));
            const std::string zeros(1024 * 1024, '\0');
            for (std::uintmax_t written = 0; !sparse && written < after; written += zeros.size())
                out.write(zeros.data(), static_cast<std::streamsize>(zeros.size()));
        }
        if (sparse) std::filesystem::resize_file(data, records.size() + after);
        program.dialog.directories.setPath("/");
        bench::PointDialogAt(program, data);
        program.list.show(zemlok::OpenRoster(program.dialog));
        std::filesystem::remove(std::filesystem::current_path() / "TAIL.bak");
        const zemlok::RosterSlots loaded = program.roster().Roster();
        long peakAddedKb = 0;
        for (auto _ : state) {
            state.PauseTiming();
            program.roster().ChangeSlots(
                [&](std::span<zemlok::EntrantRecord> slots) { std::copy(loaded.begin(), loaded.end(), slots.begin()); });
            if (!ResetPeak()) {
                state.SkipWithError("cannot reset the peak memory figure");
                break;
            }
            const long before = StatusKb("VmRSS");
            state.ResumeTiming();
            program.list.show(zemlok::SortByName(program.roster()));
            state.PauseTiming();
            peakAddedKb = std::max(peakAddedKb, StatusKb("VmHWM") - before);
            if (std::filesystem::file_size(data) != records.size() + after) state.SkipWithError("the file lost bytes");
            state.ResumeTiming();
        }
        state.counters["peak_added_MB"] = static_cast<double>(peakAddedKb) / 1024.0;
    });
}
BENCHMARK_CAPTURE(SortWithBytesAfterTheRecords, 100MBWritten, std::uintmax_t{100} << 20, false)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK_CAPTURE(SortWithBytesAfterTheRecords, 3GBSparse, std::uintmax_t{3} << 30, true)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

}  // namespace
