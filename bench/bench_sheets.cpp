// The printed sheets for a field of 200 entrants in five run groups: each sheet as text and as
// PDF, with the size of what is written.
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include "bench_fixture.h"
#include "sheets/pagination.h"
#include "sheets/pdf_page_frame.h"
#include "sheets/sheet_content.h"
#include "sheets/sheets.h"
#include "sheets/text_sheet.h"

namespace {

struct Event {
    std::vector<zemlok::EntrantRecord> entrants = bench::Field();
    std::vector<std::string> classes = {"Stock", "Modified", "Open"};
    Event() {
        for (std::size_t i = 0; i < entrants.size(); ++i) {
            entrants[i].GroupNo = static_cast<std::int16_t>(1 + i % 5);
        }
    }
};

// The first PDF of a process, as the command line makes it: the fonts are found and loaded
// first. Each iteration forks a child that makes the sheet and exits (the fork and the wait
// are part of the time). Registered first, so that it runs while this process has set no text.
void PdfFirstInProcess(benchmark::State& state, sheets::SheetKind kind) {
    const Event event;
    const sheets::SheetRequest request{kind, sheets::Paper::A4, "Spring Sprint", "18 May 2024"};
    for (auto _ : state) {
        const pid_t child = ::fork();
        if (child == 0) {
            sheets::PdfModule module(ZEMLOK_PDF_MODULE_FILE);
            const bool made = !sheets::SheetPdf(request, {event.entrants, event.classes}, module).empty();
            ::_exit(made ? 0 : 1);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) state.SkipWithError("the child failed");
    }
}
BENCHMARK_CAPTURE(PdfFirstInProcess, all, sheets::SheetKind::All)->Unit(benchmark::kMillisecond);

template <class Render>
void Sheet(benchmark::State& state, sheets::SheetKind kind, const sheets::PageMeasure& measure, Render render) {
    const Event event;
    const sheets::SheetRequest request{kind, sheets::Paper::A4, "Spring Sprint", "18 May 2024"};
    const sheets::SheetInput input{event.entrants, event.classes};
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string out = render(request, input);
        bytes = out.size();
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
    state.counters["pages"] =
        static_cast<double>(sheets::Paginate(sheets::SheetsOfKind(kind, input), measure).size());
}

void Text(benchmark::State& state, sheets::SheetKind kind) {
    Sheet(state, kind, sheets::TextMeasure(), sheets::SheetText);
}
// Through one module, loaded by the first iteration, as a program's PDFs are.
void Pdf(benchmark::State& state, sheets::SheetKind kind) {
    sheets::PdfModule module(ZEMLOK_PDF_MODULE_FILE);
    Sheet(state, kind, sheets::PdfMeasure(sheets::Paper::A4),
          [&](const sheets::SheetRequest& request, const sheets::SheetInput& input) {
              return sheets::SheetPdf(request, input, module);
          });
}

BENCHMARK_CAPTURE(Text, groups, sheets::SheetKind::Groups)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Text, checkin, sheets::SheetKind::Checkin)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Text, classes, sheets::SheetKind::Classes)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Text, all, sheets::SheetKind::All)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Pdf, groups, sheets::SheetKind::Groups)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Pdf, checkin, sheets::SheetKind::Checkin)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Pdf, classes, sheets::SheetKind::Classes)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Pdf, all, sheets::SheetKind::All)->Unit(benchmark::kMillisecond);

}  // namespace
