// The roster operations on a field of 200 entrants: loading the file, the five sorts and the two
// groupings, each as the menu runs it (in memory, the list rebuilt, the data file written).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <span>

#include "bench_fixture.h"
#include "entrants/roster.h"
#include "files/file_operations.h"
#include "mainlist/main_list.h"
#include "ordering/roster_ordering.h"
#include "ordering/sort_commands.h"

namespace {

using bench::WithOpenRoster;

// The roster as the file held it is put back before each iteration, so that every sort starts
// from the same disorder (a copy of 200 records, a small part of the time measured).
void PutBack(zemlok::EntrantRoster& roster, const zemlok::RosterSlots& loaded) {
    roster.ChangeSlots([&](std::span<zemlok::EntrantRecord> slots) { std::copy(loaded.begin(), loaded.end(), slots.begin()); });
}

void LoadFile(benchmark::State& state) {
    WithOpenRoster(state, [&](bench::LiveProgram& program) {
        for (auto _ : state) program.list.show(zemlok::OpenRoster(program.dialog));
        state.SetItemsProcessed(state.iterations() * bench::FieldSize);
    });
}
BENCHMARK(LoadFile)->Unit(benchmark::kMicrosecond);

// A sort as its menu item runs it; by Class runs the whole name sort first, and shows it.
template <zemlok::ViewChange (*Sort)(zemlok::EntrantRoster&)>
void SortMenu(benchmark::State& state) {
    WithOpenRoster(state, [&](bench::LiveProgram& program) {
        const zemlok::RosterSlots loaded = program.roster().Roster();
        for (auto _ : state) {
            PutBack(program.roster(), loaded);
            if (Sort == zemlok::SortByClass) program.list.show(zemlok::SortByName(program.roster()));
            program.list.show(Sort(program.roster()));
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
    WithOpenRoster(state, [&](bench::LiveProgram& program) {
        const zemlok::RosterSlots loaded = program.roster().Roster();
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
    WithOpenRoster(state, [&](bench::LiveProgram& program) {
        const zemlok::RosterSlots loaded = program.roster().Roster();
        for (auto _ : state) {
            PutBack(program.roster(), loaded);
            zemlok::GroupAfresh(program.roster(), 5);
            program.list.show({.rows = zemlok::RowsChange::Rebuilt});
        }
    });
}
BENCHMARK(GroupFresh)->Unit(benchmark::kMicrosecond);

void GroupKeepingGroups(benchmark::State& state) {
    WithOpenRoster(
        state,
        [&](bench::LiveProgram& program) {
            const zemlok::RosterSlots loaded = program.roster().Roster();
            for (auto _ : state) {
                PutBack(program.roster(), loaded);
                zemlok::GroupKeepingGroups(program.roster(), 5);
                program.list.show({.rows = zemlok::RowsChange::Rebuilt});
            }
        },
        /*someGrouped=*/true);
}
BENCHMARK(GroupKeepingGroups)->Unit(benchmark::kMicrosecond);

}  // namespace
