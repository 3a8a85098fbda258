// Balanced run groups for a field of 200 entrants in 60 classes, as a large event has them:
// the plan alone (the search included) for 2 to 10 groups by time and by count, the entrants one
// by one, a field of 16 large classes (few enough parts for the branch and bound to run), and
// the whole command with the data file replaced crash-safely.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "balanced_groups/balanced_groups.h"
#include "bench_fixture.h"
#include "entrants/entrant_record.h"
#include "entrants/roster_file_content.h"
#include "exchange/data_file.h"
#include "roster_cli/program.h"

namespace {

using zemlok::EntrantRecord;
using zemlok::balanced::GroupingOptions;
using zemlok::balanced::Measure;

// 200 entrants in `classes` classes of uneven size (1 to 8 in the 60-class field), estimates
// between 48 and 88 seconds, a few missing, and ten cars with two drivers (numbers 300 apart),
// seven of them within one class.
std::vector<EntrantRecord> Field(int classes) {
    std::vector<EntrantRecord> field;
    for (int i = 0; i < bench::FieldSize; ++i) {
        EntrantRecord r = zemlok::ClearedRecord();
        zemlok::StoreText(r.NameFirst, "Driver" + std::to_string(i));
        zemlok::StoreText(r.NameLast, "Surname" + std::to_string((i * 37) % 211));
        r.IDCar = static_cast<std::int16_t>(i + 1);
        // Every class one entrant, then the others spread unevenly by the square.
        r.ClassIdx = static_cast<std::int16_t>((i < classes ? i : i * i / 13 + 3 * i) % classes);
        r.LapEst = i % 23 == 5 ? 0.0f : 48.0f + static_cast<float>((i * 7919) % 40000) / 1000.0f;
        field.push_back(r);
    }
    for (int k = 0; k < 10; ++k) {
        EntrantRecord& a = field[static_cast<std::size_t>(k * 19)];
        EntrantRecord& b = field[static_cast<std::size_t>(k * 19 + 7)];
        b.IDCar = static_cast<std::int16_t>(a.IDCar + 300);
        if (k < 7) b.ClassIdx = a.ClassIdx;
        a.SN[0] = b.IDCar;
        b.SN[0] = a.IDCar;
    }
    return field;
}

void Plan(benchmark::State& state, int classes, int groups, std::optional<Measure> measure, bool split) {
    const std::vector<EntrantRecord> field = Field(classes);
    GroupingOptions options;
    options.groups = groups;
    options.measure = measure;
    options.splitClasses = split;
    for (auto _ : state) {
        auto outcome = zemlok::balanced::BalanceGroups(field, static_cast<std::size_t>(classes), options);
        if (!std::holds_alternative<zemlok::balanced::GroupPlan>(outcome)) state.SkipWithError("refused");
        benchmark::DoNotOptimize(outcome);
    }
    state.SetItemsProcessed(state.iterations() * bench::FieldSize);
}

void ByTime(benchmark::State& state) { Plan(state, 60, static_cast<int>(state.range(0)), Measure::Time, false); }
BENCHMARK(ByTime)->Arg(2)->Arg(3)->Arg(4)->Arg(5)->Arg(10)->Unit(benchmark::kMicrosecond);

void ByCount(benchmark::State& state) { Plan(state, 60, static_cast<int>(state.range(0)), Measure::Count, false); }
BENCHMARK(ByCount)->Arg(2)->Arg(4)->Arg(10)->Unit(benchmark::kMicrosecond);

void OneByOne(benchmark::State& state) { Plan(state, 60, static_cast<int>(state.range(0)), Measure::Time, true); }
BENCHMARK(OneByOne)->Arg(2)->Arg(4)->Arg(10)->Unit(benchmark::kMicrosecond);

// 16 classes of some 12 entrants: few enough parts for the branch and bound to run.
void FewLargeClasses(benchmark::State& state) { Plan(state, 16, static_cast<int>(state.range(0)), Measure::Time, false); }
BENCHMARK(FewLargeClasses)->Arg(3)->Arg(4)->Arg(5)->Unit(benchmark::kMicrosecond);

void GroupsCommand(benchmark::State& state) {
    bench::Folder folder;
    std::string classFile;
    for (int c = 0; c < 60; ++c) classFile += "C" + std::to_string(c) + "\r\n";
    std::ofstream(folder.file("Class.txt"), std::ios::binary) << classFile;
    const std::string bytes = zemlok::DataFileBytes(Field(60));
    const std::vector<std::string> args = {"zemlok-roster", "groups", "roster.dat", "--groups", "4", "--write"};
    std::vector<const char*> argv;
    for (const auto& a : args) argv.push_back(a.c_str());
    for (auto _ : state) {
        state.PauseTiming();
        std::ofstream(folder.file("roster.dat"), std::ios::binary) << bytes;
        state.ResumeTiming();
        std::ostringstream out, err;
        if (zemlok::cli::RunRosterProgram(static_cast<int>(argv.size()), argv.data(), out, err) != 0)
            state.SkipWithError("groups failed");
    }
    state.SetItemsProcessed(state.iterations() * bench::FieldSize);
}
BENCHMARK(GroupsCommand)->Unit(benchmark::kMicrosecond);

}  // namespace
