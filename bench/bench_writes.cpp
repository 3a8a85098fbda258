// The menus that write the data file, against the least a crash-safe write of it costs, in
// interleaved rounds: Sort by Name and the fresh grouping of Group/Determine Groups (which
// writes the file twice), each as the menu runs it (the sort or grouping, the file written, the
// list rebuilt and shown), beside a write of the same bytes to a file of the same folder, its
// fsync and its rename, and beside the same with the folder flushed after the rename as every
// replacement of the program does (so that the rename itself outlasts a crash). Reported as the
// median ratio of each round's runs with its range (counters "ratio", "min", "max"; "ratio_dir"
// against the second yardstick), and the times (counters in microseconds).
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "bench_fixture.h"
#include "entrants/roster_file_content.h"
#include "mainlist/main_list.h"
#include "ordering/roster_ordering.h"
#include "ordering/sort_commands.h"

namespace {

constexpr int Rounds = 200;

double Micros(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
}

// The yardstick: the bytes written to a new file beside the data file, flushed, renamed over
// another file of the folder.
void WriteFsyncRename(const std::string& bytes, const std::string& folder, bool flushFolder) {
    const std::string temp = folder + "/yardstick.tmp", target = folder + "/YARDSTICK.DAT";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()) || ::fsync(fd) != 0 ||
        ::close(fd) != 0 || std::rename(temp.c_str(), target.c_str()) != 0)
        std::perror("yardstick");
    if (!flushFolder) return;
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0 || ::fsync(dir) != 0) std::perror("yardstick's folder");
    if (dir >= 0) ::close(dir);
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

// menu: the work of one run, on the roster as the file held it.
void AgainstTheYardstick(benchmark::State& state, const std::function<void(bench::LiveProgram&)>& menu) {
    bench::WithOpenRoster(state, [&](bench::LiveProgram& program) {
        const zemlok::RosterSlots loaded = program.roster().Roster();
        const std::string bytes = zemlok::DataFileBytes(
            std::span<const zemlok::EntrantRecord>(loaded).subspan(1, static_cast<std::size_t>(program.roster().RosterCount())));
        const std::string folder = std::filesystem::current_path().string();  // the fixture's folder
        for (auto _ : state) {
            std::vector<double> ratios, ratiosDir, own, yardstick, yardstickDir;
            for (int r = 0; r < Rounds; ++r) {
                program.roster().ChangeSlots(
                    [&](std::span<zemlok::EntrantRecord> slots) { std::copy(loaded.begin(), loaded.end(), slots.begin()); });
                const double y = Micros([&] { WriteFsyncRename(bytes, folder, false); });
                const double m = Micros([&] { menu(program); });
                const double d = Micros([&] { WriteFsyncRename(bytes, folder, true); });
                own.push_back(m);
                yardstick.push_back(y);
                yardstickDir.push_back(d);
                ratios.push_back(m / y);
                ratiosDir.push_back(m / d);
            }
            state.counters["ratio"] = Median(ratios);
            state.counters["min"] = *std::min_element(ratios.begin(), ratios.end());
            state.counters["max"] = *std::max_element(ratios.begin(), ratios.end());
            state.counters["ratio_dir"] = Median(ratiosDir);
            state.counters["us"] = Median(own);
            state.counters["yardstick_us"] = Median(yardstick);
            state.counters["yardstick_dir_us"] = Median(yardstickDir);
        }
    });
}

void SortByNameAgainstAWrite(benchmark::State& state) {
    AgainstTheYardstick(state, [](bench::LiveProgram& p) { p.list.show(zemlok::SortByName(p.roster())); });
}
BENCHMARK(SortByNameAgainstAWrite)->Iterations(1)->Unit(benchmark::kMillisecond);

void DetermineGroupsAgainstAWrite(benchmark::State& state) {
    AgainstTheYardstick(state, [](bench::LiveProgram& p) {
        zemlok::GroupAfresh(p.roster(), 5);
        p.list.show({.rows = zemlok::RowsChange::Rebuilt, .row = 0, .sortLabel = zemlok::SortLabelChange::Shown,
                     .sortCaption = "sorted by Group/Lap", .detail = zemlok::DetailChange::Selected});
    });
}
BENCHMARK(DetermineGroupsAgainstAWrite)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
