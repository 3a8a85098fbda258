// The roster operations on a field of 200 entrants: loading the file, the five sorts and the two
// groupings, each as the menu runs it (in memory, the list rebuilt, the data file written).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>

#include "bench_fixture.h"
#include "entrants/roster.h"
#include "files/file_operations.h"
#include "mainwin/main_list.h"
#include "ordering/roster_ordering.h"
#include "ordering/sort_commands.h"

namespace {

using bench::WithOpenRoster;

// The roster as the file held it, put back before each iteration so that every sort starts
// from the same disorder (a copy of 200 records, a small part of the time measured).
std::array<zemlok::EntrantRecord, zemlok::RosterCapacity + 1> Loaded() { return zemlok::Roster; }

void LoadFile(benchmark::State& state) {
    WithOpenRoster(state, [&](forms::Toolkit& tk) {
        for (auto _ : state) zemlok::OpenRoster(tk);
        state.SetItemsProcessed(state.iterations() * bench::FieldSize);
    });
}
BENCHMARK(LoadFile)->Unit(benchmark::kMicrosecond);

template <void (*Sort)(forms::Toolkit&)>
void SortMenu(benchmark::State& state) {
    WithOpenRoster(state, [&](forms::Toolkit& tk) {
        const auto loaded = Loaded();
        for (auto _ : state) {
            zemlok::Roster = loaded;
            Sort(tk);
        }
    });
}
BENCHMARK(SortMenu<zemlok::SortByName>)->Name("SortByName")->Unit(benchmark::kMicrosecond);
BENCHMARK(SortMenu<zemlok::SortByClass>)->Name("SortByClass")->Unit(benchmark::kMicrosecond);
BENCHMARK(SortMenu<zemlok::SortByCarID>)->Name("SortByCarID")->Unit(benchmark::kMicrosecond);
BENCHMARK(SortMenu<zemlok::SortByGroup>)->Name("SortByGroup")->Unit(benchmark::kMicrosecond);
BENCHMARK(SortMenu<zemlok::SortByEstLap>)->Name("SortByEstLap")->Unit(benchmark::kMicrosecond);

// The exchange sort alone, without the list and the file, for each key.
void ExchangeSortOnly(benchmark::State& state, zemlok::SortKey key) {
    WithOpenRoster(state, [&](forms::Toolkit&) {
        const auto loaded = Loaded();
        auto slots = loaded;
        for (auto _ : state) {
            slots = loaded;
            zemlok::ExchangeSort(slots, bench::FieldSize, key);
            benchmark::DoNotOptimize(slots.data());
        }
    });
}
BENCHMARK_CAPTURE(ExchangeSortOnly, LastName, zemlok::SortKey::LastName)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ExchangeSortOnly, Class, zemlok::SortKey::Class)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ExchangeSortOnly, CarID, zemlok::SortKey::CarID)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ExchangeSortOnly, Group, zemlok::SortKey::Group)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ExchangeSortOnly, EstLap, zemlok::SortKey::EstLap)->Unit(benchmark::kMicrosecond);

void GroupFresh(benchmark::State& state) {
    WithOpenRoster(state, [&](forms::Toolkit& tk) {
        const auto loaded = Loaded();
        for (auto _ : state) {
            zemlok::Roster = loaded;
            zemlok::GroupAfresh(5);
            zemlok::RebuildNameList(tk);
        }
    });
}
BENCHMARK(GroupFresh)->Unit(benchmark::kMicrosecond);

void GroupKeepingGroups(benchmark::State& state) {
    WithOpenRoster(
        state,
        [&](forms::Toolkit& tk) {
            const auto loaded = Loaded();
            for (auto _ : state) {
                zemlok::Roster = loaded;
                zemlok::GroupKeepingGroups(5);
                zemlok::RebuildNameList(tk);
            }
        },
        /*someGrouped=*/true);
}
BENCHMARK(GroupKeepingGroups)->Unit(benchmark::kMicrosecond);

}  // namespace
