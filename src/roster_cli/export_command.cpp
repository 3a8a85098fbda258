// export DATAFILE: the roster as CSV or tab-separated text for timing and scoring software.
#include <memory>
#include <ostream>

#include "exchange/export_writer.h"
#include "jobs/export_job.h"
#include "roster_cli/command.h"

namespace zemlok::cli {
namespace {

constexpr const char* kExportName = "export";

struct ExportOptions {
    std::string dataFile, output, classes;
    bool tabs = false, byteMark = false;
};

int RunExport(const ExportOptions& o, Run& run) {
    jobs::DataFileStore store(run.files(), o.dataFile, o.classes);
    // A lone "-" and an option not given both reach the job as an empty output, which stands for
    // standard output; another name goes on unchanged.
    const jobs::ExportRequest request{.output = o.output == "-" ? "" : o.output,
                                      .format = {.tabs = o.tabs, .byteMark = o.byteMark}};
    // jobs::Run is the function that does the job; Run without the qualifier is the struct of this
    // namespace.
    return Show(run, jobs::Run(request, store));
}

void AddExport(CLI::App& program, Run& run) {
    // The options are filled during parsing, after this function has returned, so they live on the
    // heap and the callback's copy of the pointer keeps them alive.
    auto o = std::make_shared<ExportOptions>();
    CLI::App* c = program.add_subcommand(kExportName, "write the roster as CSV (RFC 4180, UTF-8, CRLF)");
    c->add_option("DATAFILE", o->dataFile, "the data file to read")->required()->type_name("FILE");
    c->add_option("-o,--output", o->output, "the file to write, whole or not at all (default: standard output)")
        ->type_name("FILE");
    c->add_flag("--tsv", o->tabs, "tab-separated instead of comma-separated");
    c->add_flag("--bom", o->byteMark, "begin with a UTF-8 byte order mark, for spreadsheets that need one");
    AddClassesOption(*c, o->classes);
    c->footer(
        "Columns: " + std::string(exchange::ExportHeader) +
        ".\nClasses by name (empty for a class index outside the class file); times in seconds, with the digits "
        "that 'import --replace' needs to give back the data file byte for byte.");
    c->callback([o, &run] { run.status = RunExport(*o, run); });
}

}  // namespace

// A const at namespace scope is otherwise local to its translation unit; extern lets the table in
// subcommands.cpp take its address.
extern const Subcommand ExportSubcommand{kExportName, AddExport};

}  // namespace zemlok::cli
