// The jobs of zemlok-roster on a field of 200 entrants: the import of a registration export and
// the export, each as the job alone in memory and as the whole command (files read, the data
// file replaced crash-safely), and the check.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>

#include "bench_fixture.h"
#include "entrants/texts.h"
#include "exchange/export_writer.h"
#include "exchange/import_job.h"
#include "roster_cli/program.h"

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
    args.insert(args.begin(), "zemlok-roster");
    std::vector<const char*> argv;
    for (const auto& a : args) argv.push_back(a.c_str());
    std::ostringstream out, err;
    return zemlok::cli::RunRosterProgram(static_cast<int>(argv.size()), argv.data(), out, err);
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
    Write(folder.file("roster.dat"), bench::DataFileBytes(bench::Field(true)));
    for (auto _ : state) {
        if (RunCommand({"export", "roster.dat", "-o", "roster.csv"}) != 0) state.SkipWithError("export failed");
    }
    state.SetItemsProcessed(state.iterations() * bench::FieldSize);
}
BENCHMARK(ExportCommand)->Unit(benchmark::kMicrosecond);

void CheckCommand(benchmark::State& state) {
    bench::Folder folder;
    Write(folder.file("roster.dat"), bench::DataFileBytes(bench::Field(true)));
    for (auto _ : state) benchmark::DoNotOptimize(RunCommand({"check", "roster.dat"}));
    state.SetItemsProcessed(state.iterations() * bench::FieldSize);
}
BENCHMARK(CheckCommand)->Unit(benchmark::kMicrosecond);

}  // namespace
