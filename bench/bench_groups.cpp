// Balanced run groups for a field of 200 entrants in 60 classes, as a large event has them:
// the plan alone (the search included) for 2 to 10 groups by time and by count, the entrants one
// by one, a field of 16 large classes (few enough parts for the branch and bound to run), and
// the whole command with the data file replaced crash-safely; then small fields (12 to 20 parts,
// 25 entrants), how long the search takes and how near the heaviest group comes to the bound.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "balanced_groups/balanced_groups.h"
#include "balanced_groups/exact_groups.h"
#include "balanced_groups/group_search.h"
#include "bench_fixture.h"
#include "entrants/entrant_record.h"
#include "entrants/roster_file_content.h"
#include "exchange/data_file.h"
#include "roster_command.h"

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

// The 200 posted, five late entrants appended (two of them co-drivers of posted ones): the plan
// that keeps the posted groups, with 0 and 3 moves allowed; and the field afresh with the novices
// (every fifth class) spread and two sets of classes run together.
std::vector<EntrantRecord> PostedField(int groups) {
    std::vector<EntrantRecord> field = Field(60);
    GroupingOptions options;
    options.groups = groups;
    const auto plan = std::get<zemlok::balanced::GroupPlan>(zemlok::balanced::BalanceGroups(field, 60, options));
    field = zemlok::balanced::WithGroups(field, plan);
    for (int k = 0; k < 5; ++k) {
        EntrantRecord late = zemlok::ClearedRecord();
        zemlok::StoreText(late.NameFirst, "Late" + std::to_string(k));
        zemlok::StoreText(late.NameLast, "Comer");
        late.IDCar = static_cast<std::int16_t>(700 + k);
        late.ClassIdx = static_cast<std::int16_t>(k * 11 % 60);
        late.LapEst = 60.0f + static_cast<float>(k);
        if (k < 2) late.SN[0] = field[static_cast<std::size_t>(40 + k)].IDCar;
        field.push_back(late);
    }
    return field;
}

std::vector<std::string> ClassNames() {
    std::vector<std::string> names;
    for (int c = 0; c < 60; ++c) names.push_back((c % 5 == 4 ? "NOV" : "C") + std::to_string(c));
    return names;
}

void KeepPosted(benchmark::State& state) {
    const std::vector<EntrantRecord> field = PostedField(4);
    const std::vector<std::string> names = ClassNames();
    GroupingOptions options;
    options.groups = 4;
    options.keepPosted = true;
    options.moves = static_cast<int>(state.range(0));
    for (auto _ : state) {
        auto outcome = zemlok::balanced::BalanceGroups(field, names, options);
        if (!std::holds_alternative<zemlok::balanced::GroupPlan>(outcome)) state.SkipWithError("refused");
        benchmark::DoNotOptimize(outcome);
    }
}
BENCHMARK(KeepPosted)->Arg(0)->Arg(3)->Unit(benchmark::kMicrosecond);

void ClubRules(benchmark::State& state) {
    const std::vector<EntrantRecord> field = Field(60);
    const std::vector<std::string> names = ClassNames();
    GroupingOptions options;
    options.groups = static_cast<int>(state.range(0));
    options.spreadNovices = true;
    options.together = {{0, 1, 2}, {10, 11}};
    for (auto _ : state) {
        auto outcome = zemlok::balanced::BalanceGroups(field, names, options);
        if (!std::holds_alternative<zemlok::balanced::GroupPlan>(outcome)) state.SkipWithError("refused");
        benchmark::DoNotOptimize(outcome);
    }
}
BENCHMARK(ClubRules)->Arg(2)->Arg(4)->Arg(10)->Unit(benchmark::kMicrosecond);

void GroupsCommand(benchmark::State& state) {
    bench::Folder folder;
    std::string classFile;
    for (int c = 0; c < 60; ++c) classFile += "C" + std::to_string(c) + "\r\n";
    std::ofstream(folder.file("Class.txt"), std::ios::binary) << classFile;
    const std::string bytes = zemlok::DataFileBytes(Field(60));
    for (auto _ : state) {
        state.PauseTiming();
        std::ofstream(folder.file("roster.dat"), std::ios::binary) << bytes;
        state.ResumeTiming();
        if (bench::RunRosterCommand({"groups", "roster.dat", "--groups", "4", "--write"}) != 0)
            state.SkipWithError("groups failed");
    }
    state.SetItemsProcessed(state.iterations() * bench::FieldSize);
}
BENCHMARK(GroupsCommand)->Unit(benchmark::kMicrosecond);

// splitmix64: the same small fields on every machine.
std::uint64_t NextRandom(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

// A class of 1 to 8 entrants, each an estimate of 45 to 95 s to the millisecond: its load.
std::int64_t ClassLoad(std::uint64_t& state) {
    const int entrants = 1 + static_cast<int>(NextRandom(state) % 8);
    std::int64_t load = 0;
    for (int k = 0; k < entrants; ++k) load += 45000 + static_cast<std::int64_t>(NextRandom(state) % 50000);
    return load;
}

// Ten small fields of `parts` classes in `groups` groups: the time of the slowest search, the
// heaviest group against the bound no placement can beat (1 is the optimum), the worst and the
// mean of the ten, and how many of them the exact search left unproven (0: every one optimal).
void SmallFields(benchmark::State& state) {
    const int parts = static_cast<int>(state.range(0)), groups = static_cast<int>(state.range(1));
    std::vector<zemlok::balanced::PartsProblem> fields(10);
    std::uint64_t seed = static_cast<std::uint64_t>(parts * 100 + groups);
    for (auto& p : fields) {
        p.groups = groups;
        for (int k = 0; k < parts; ++k) p.weights.push_back(ClassLoad(seed));
        p.apart.resize(static_cast<std::size_t>(parts));
    }
    int unproven = 0;
    for (const auto& p : fields) {
        const auto start = zemlok::balanced::LargestFirst(p);
        const auto exact = zemlok::balanced::ExactGroups(p, zemlok::balanced::LargestLoad(p, *start),
                                                         zemlok::balanced::ExactSearchSteps);
        unproven += !exact.proven;
    }
    double slowest = 0, worst = 0, sum = 0;
    for (auto _ : state) {
        worst = sum = 0;
        for (const auto& p : fields) {
            const auto start = std::chrono::steady_clock::now();
            const auto found = zemlok::balanced::SearchGroups(p);
            const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
            slowest = std::max(slowest, took.count());
            const double ratio = static_cast<double>(zemlok::balanced::LargestLoad(p, found.assignment)) /
                                 static_cast<double>(zemlok::balanced::LoadLowerBound(p));
            worst = std::max(worst, ratio);
            sum += ratio;
        }
    }
    state.counters["slowest_ms"] = slowest;
    state.counters["worst_vs_bound"] = worst;
    state.counters["mean_vs_bound"] = sum / static_cast<double>(fields.size());
    state.counters["unproven"] = unproven;
}
BENCHMARK(SmallFields)
    ->ArgsProduct({{12, 14, 16, 18, 20}, {2, 3, 4, 5, 6, 8, 10}})
    ->Unit(benchmark::kMillisecond);

// 25 entrants of 1 to 3 a class, by time, in 6 to 10 groups, classes whole and one by one: the
// heaviest group's share of an even one, the worst of ten fields.
void TwentyFiveEntrants(benchmark::State& state) {
    const int groups = static_cast<int>(state.range(0));
    const bool split = state.range(1) != 0;
    std::vector<std::vector<EntrantRecord>> fields;
    std::uint64_t seed = static_cast<std::uint64_t>(2500 + groups);
    for (int f = 0; f < 10; ++f) {
        std::vector<EntrantRecord> field;
        for (int cls = 0; field.size() < 25; ++cls) {
            const int size = 1 + static_cast<int>(NextRandom(seed) % 3);
            for (int k = 0; k < size && field.size() < 25; ++k) {
                EntrantRecord r = zemlok::ClearedRecord();
                r.IDCar = static_cast<std::int16_t>(field.size() + 1);
                r.ClassIdx = static_cast<std::int16_t>(cls);
                r.LapEst = 45.0f + static_cast<float>(NextRandom(seed) % 50000) / 1000.0f;
                field.push_back(r);
            }
        }
        fields.push_back(field);
    }
    GroupingOptions options;
    options.groups = groups;
    options.splitClasses = split;
    double worst = 0;
    for (auto _ : state) {
        worst = 0;
        for (const auto& field : fields) {
            auto outcome = zemlok::balanced::BalanceGroups(field, 25, options);
            if (const auto* plan = std::get_if<zemlok::balanced::GroupPlan>(&outcome))
                worst = std::max(worst, plan->largestShare);
            else
                state.SkipWithError("refused");
        }
    }
    state.counters["worst_share_of_even"] = worst;
}
BENCHMARK(TwentyFiveEntrants)->ArgsProduct({{6, 8, 10}, {0, 1}})->Unit(benchmark::kMillisecond);

}  // namespace
