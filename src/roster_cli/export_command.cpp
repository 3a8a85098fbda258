// export DATAFILE: the roster as CSV or tab-separated text for timing and scoring software.
#include <memory>
#include <ostream>

#include "entrants/class_table.h"
#include "exchange/data_file.h"
#include "exchange/export_writer.h"
#include "platform/files.h"
#include "roster_check/roster_check.h"
#include "roster_cli/command.h"
#include "text/counted.h"

namespace zemlok::cli {
namespace {

// One constant for the setup and the registration keeps both under the same name.
constexpr const char* kName = "export";

struct ExportOptions {
    std::string dataFile, output, classes;
    bool tabs = false, byteMark = false;
};

// No -o at all and "-o -" mean the same.
bool ToStandardOutput(const ExportOptions& o) { return o.output.empty() || o.output == "-"; }

// Results and messages stay on separate streams, so standard output can be sent straight to
// another program. File errors are not caught here and pass to the caller.
int RunExport(const ExportOptions& o, Run& run) {
    const std::vector<platform::KeptFile> kept = {{o.dataFile, "data file"}, {o.classes, "class file"}};
    if (!ToStandardOutput(o)) {
        // Tested before anything is read, so an output path that names the data file or the class
        // file ends the job with both as they were.
        if (const platform::KeptFile* k = platform::KeptFileNamedBy(o.output, kept)) {
            Message(run, o.output + ": the output would replace the " + k->role);
            return Failed;
        }
    }
    const exchange::DataFileRoster file = exchange::ReadDataFile(o.dataFile);
    const ClassTable classes = ReadClassTable(o.classes);
    // Records that are not loaded bring a message but do not stop the export: the entrants that
    // were taken are written and the status is still Succeeded.
    for (const auto& f : check::RecordsNotLoaded(file.records, file.entrants.size(), file.endsAtBlankLastName))
        Message(run, o.dataFile + ": " + f.text + " (nor exported)");

    const exchange::ExportResult result =
        exchange::ExportRoster(file.entrants, classes.Items(), {.tabs = o.tabs, .byteMark = o.byteMark});
    for (const std::string& w : result.warnings) Message(run, o.dataFile + ": " + w);

    if (ToStandardOutput(o)) {
        // Nothing follows the text here, as a confirmation line would become part of the exported
        // data. It is printed when the output is a file.
        run.out << result.text;
    } else {
        // The kept files are passed along again, so the replacement itself also knows which files
        // it must not overwrite.
        platform::ReplaceFileContents(o.output, result.text, kept);
        run.out << text::Counted(static_cast<std::int64_t>(file.entrants.size()), "entrant") << " exported to "
                << o.output << '\n';
    }
    return Succeeded;
}

void AddExport(CLI::App& program, Run& run) {
    // Shared with the callback, since the options are filled in when the command line is parsed,
    // after this function has returned.
    auto o = std::make_shared<ExportOptions>();
    CLI::App* c = program.add_subcommand(kName, "write the roster as CSV (RFC 4180, UTF-8, CRLF)");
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

// Place 20 lists it after import (10) and before check (40).
[[maybe_unused]] const bool registered = RegisterCommand(20, kName, AddExport);

}  // namespace
}  // namespace zemlok::cli
