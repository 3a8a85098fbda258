// The screen side with 200 entrants in the list: drawing the main window into the cell screen,
// and one key press in the list handled from input to the presented screen.
#include <benchmark/benchmark.h>

#include "bench_fixture.h"

namespace {

void DrawMainWindow(benchmark::State& state) {
    bench::WithOpenRoster(state, [&](bench::LiveProgram& program) {
        for (auto _ : state) benchmark::DoNotOptimize(&program.tk.screen());
    });
}
BENCHMARK(DrawMainWindow)->Unit(benchmark::kMicrosecond);

// Down and Up in turn, so that every key moves the selection and refreshes the detail panel
// (which reads the entrant's record from the data file), then the screen is drawn and presented.
void KeyInMainList(benchmark::State& state) {
    bench::RepeatingBackend backend;
    backend.keys = {forms::KeyCode::Down, forms::KeyCode::Up};
    bench::WithOpenRoster(
        state,
        [&](bench::LiveProgram& program) {
            if (program.tk.focusedControl() != "NameList") {
                state.SkipWithError(("the focus is on " + program.tk.focusedControl()).c_str());
                return;
            }
            backend.state = &state;  // from here on each input event is one iteration
        },
        false, &backend);
}
BENCHMARK(KeyInMainList)->Unit(benchmark::kMicrosecond);

}  // namespace
