// The jobs of zemlok-roster on a field of 200 entrants: the import of a registration export and
// the export, each as the job alone in memory and as the whole command (files read, the data
// file replaced crash-safely), the check, and the whole print command.
#include <benchmark/benchmark.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "bench_fixture.h"
#include "entrants/roster_file_content.h"
#include "entrants/texts.h"
#include "exchange/export_writer.h"
#include "exchange/import_job.h"
#include "roster_command.h"

namespace {

const std::vector<std::string> kClasses = {"Stock", "Modified", "Open"};

// The field as online registration exports it: whole names, car numbers under "Car #", the
// vehicle often longer than its field, estimates as minutes and seconds, a column to ignore.
std::string RegistrationCsv() {
    std::string csv = "Name,Car #,Class,Vehicle,Color,Est Lap,Member #\r\n";
    int k = 0;
    for (const auto& r : bench::Field()) {
        const auto lap = zemlok::LapTimeText(r.LapEst);
        csv += zemlok::NameText(r) + "," + std::to_string(r.IDCar) + "," + kClasses[static_cast<std::size_t>(r.ClassIdx)] +
               ",\"199" + std::to_string(k % 10) + " Mazda Miata MX-5\",Red," + lap + "," + std::to_string(1000 + k) + "\r\n";
        ++k;
    }
    return csv;
}

void Write(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

int RunCommand(std::vector<std::string> args) {
    return bench::RunRosterCommand(std::move(args), nullptr, ZEMLOK_PDF_MODULE_FILE);
}

void ImportJob(benchmark::State& state) {
    const std::string csv = RegistrationCsv();
    zemlok::exchange::ImportRequest request;
    request.bytes = csv;
    request.classItems = kClasses;
    for (auto _ : state) {
        auto result = zemlok::exchange::ImportEntrants(request);
        if (result.roster.size() != 200) state.SkipWithError("import failed");
        benchmark::DoNotOptimize(result.roster.data());
    }
    state.SetItemsProcessed(state.iterations() * bench::FieldSize);
}
BENCHMARK(ImportJob)->Unit(benchmark::kMicrosecond);

void ImportCommand(benchmark::State& state) {
    bench::Folder folder;
    Write(folder.file("field.csv"), RegistrationCsv());
    for (auto _ : state) {
        if (RunCommand({"import", "--replace", "field.csv", "roster.dat"}) != 0) state.SkipWithError("import failed");
    }
    state.SetItemsProcessed(state.iterations() * bench::FieldSize);
}
BENCHMARK(ImportCommand)->Unit(benchmark::kMicrosecond);

void ExportJob(benchmark::State& state) {
    const auto field = bench::Field(true);
    for (auto _ : state) {
        auto result = zemlok::exchange::ExportRoster(field, kClasses);
        benchmark::DoNotOptimize(result.text.data());
    }
    state.SetItemsProcessed(state.iterations() * bench::FieldSize);
}
BENCHMARK(ExportJob)->Unit(benchmark::kMicrosecond);

void ExportCommand(benchmark::State& state) {
    bench::Folder folder;
    Write(folder.file("roster.dat"), zemlok::DataFileBytes(bench::Field(true)));
    for (auto _ : state) {
        if (RunCommand({"export", "roster.dat", "-o", "roster.csv"}) != 0) state.SkipWithError("export failed");
    }
    state.SetItemsProcessed(state.iterations() * bench::FieldSize);
}
BENCHMARK(ExportCommand)->Unit(benchmark::kMicrosecond);

void CheckCommand(benchmark::State& state) {
    bench::Folder folder;
    Write(folder.file("roster.dat"), zemlok::DataFileBytes(bench::Field(true)));
    for (auto _ : state) benchmark::DoNotOptimize(RunCommand({"check", "roster.dat"}));
    state.SetItemsProcessed(state.iterations() * bench::FieldSize);
}
BENCHMARK(CheckCommand)->Unit(benchmark::kMicrosecond);

// print all of the field (every fifth entrant grouped): the data file and the class file read, the
// three sheets made and written whole. First as a command started from the shell meets it: each
// iteration forks a child that runs the command and exits, so the fonts are found and loaded
// every time (the fork and the wait are part of the time). Registered before any benchmark that
// sets text in this process.
void PrintAllCommandFirstInProcess(benchmark::State& state) {
    bench::Folder folder;
    Write(folder.file("roster.dat"), zemlok::DataFileBytes(bench::Field(true)));
    for (auto _ : state) {
        const pid_t child = ::fork();
        if (child == 0) ::_exit(RunCommand({"print", "all", "roster.dat", "-o", "sheets.pdf"}));
        int status = 0;
        ::waitpid(child, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) state.SkipWithError("print failed");
    }
}
BENCHMARK(PrintAllCommandFirstInProcess)->Unit(benchmark::kMillisecond);

// The same command again and again in this process, which knows the fonts after the first.
void PrintAllCommand(benchmark::State& state, const char* output) {
    bench::Folder folder;
    Write(folder.file("roster.dat"), zemlok::DataFileBytes(bench::Field(true)));
    for (auto _ : state) {
        if (RunCommand({"print", "all", "roster.dat", "-o", output}) != 0) state.SkipWithError("print failed");
    }
    struct stat st {};
    if (::stat(output, &st) == 0) state.counters["bytes"] = static_cast<double>(st.st_size);
}
BENCHMARK_CAPTURE(PrintAllCommand, pdf, "sheets.pdf")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PrintAllCommand, txt, "sheets.txt")->Unit(benchmark::kMillisecond);

}  // namespace
