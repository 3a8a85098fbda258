// import CSV DATAFILE: entrants from a CSV or tab-separated file into a data file.
#include <memory>

#include "jobs/roster_import_job.h"
#include "roster_cli/command.h"

namespace zemlok::cli {
namespace {

constexpr const char* kImportName = "import";

struct ImportOptions {
    std::string csv, dataFile, classes;
    bool append = false, replace = false, addClasses = false, dryRun = false, checkedInOnly = false;
};

constexpr const char* Columns =
    "Columns are found by their header, whatever the case, spaces and punctuation:\n"
    "  first name  First Name, First, Given Name\n"
    "  last name   Last Name, Last, Surname, Family Name\n"
    "  whole name  Name, Driver (\"First Last\" split at the last space, or \"Last, First\")\n"
    "  car number  Number, #, Car #, Car Number, No\n"
    "  class       Class, and Modifier or Class Modifier put in front (NOV and CS give NOVCS)\n"
    "  car         Vehicle, Car, Car Model, Model      colour  Color, Colour, Car Color\n"
    "  estimate    Est Lap, Estimated Lap, Lap Estimate (seconds, or m:ss.sss)\n"
    "  group       Group, Run Group, Heat\n"
    "  shared      Shared 1, Shared 2, Shared 3        laps    Lap 1, Lap 2, Lap 3\n"
    "  checked in  Checkin, Checked In: Yes (Y, True, X, 1) or No (N, False, 0, empty)\n"
    "Other columns are ignored. The file is CSV, or tab-separated when its header line holds a\n"
    "tab and no comma; UTF-8 (with or without a byte order mark), UTF-16 (with a byte order mark,\n"
    "or without one when its header line is plain ASCII), or else Windows-1252; at most 16 MB.\n"
    "The data file is written whole or not at all.";

int RunImport(const ImportOptions& o, Run& run) {
    jobs::DataFileStore store(run.files(), o.dataFile, o.classes);
    jobs::ImportFileRequest request;
    request.csvFile = o.csv;
    // Neither flag means Create. Append is tested first, but the order decides nothing, as
    // AddImport makes the two flags exclude each other.
    request.mode = o.append ? jobs::ImportMode::Append : o.replace ? jobs::ImportMode::Replace : jobs::ImportMode::Create;
    request.addClasses = o.addClasses;
    request.dryRun = o.dryRun;
    request.checkedInOnly = o.checkedInOnly;
    return Show(run, jobs::Run(request, store));
}

void AddImport(CLI::App& program, Run& run) {
    // Shared with the callback, since the options and flags below are written into it after this
    // function has ended.
    auto o = std::make_shared<ImportOptions>();
    CLI::App* c = program.add_subcommand(kImportName, "read entrants from a CSV or tab-separated file into a data file");
    // Positionals are filled in the order they are added, so CSV has to come before DATAFILE: in
    // "import entries.csv event.dat" the first word is the file read and the second the one
    // written.
    c->add_option("CSV", o->csv, "the CSV or tab-separated file; its first line names the columns")
        ->required()
        ->type_name("FILE");
    // It carries no check that the file exists, since without --append or --replace a new one is
    // wanted.
    c->add_option("DATAFILE", o->dataFile, "the data file to write")->required()->type_name("FILE");
    AddClassesOption(*c, o->classes);
    // Both flags are kept as pointers because each has to name the other, which can be done only
    // once the two exist.
    CLI::Option* append =
        c->add_flag("--append", o->append, "add the entrants after those the data file holds");
    CLI::Option* replace =
        c->add_flag("--replace", o->replace, "replace the data file's entrants by the imported ones");
    // Both flags together are a usage error, found before the callback runs, so the job does not
    // start.
    append->excludes(replace);
    replace->excludes(append);
    c->add_flag("--add-classes", o->addClasses,
                "append classes the class file lacks to it, in name order (else they fail the import)");
    c->add_flag("--checked-in-only", o->checkedInOnly,
                "leave out the entrants a Checkin column says are not checked in (the summary names them)");
    c->add_flag("--dry-run", o->dryRun, "write nothing; print the summary");
    // One operand has to be a std::string, because two character pointers cannot be joined with +.
    c->footer(std::string("Without --append or --replace an existing data file is not touched.\n") + Columns);
    // A job that refuses or fails comes back as a status: RunImport returns what Show gives, and
    // the program returns that after parsing.
    c->callback([o, &run] { run.status = RunImport(*o, run); });
}

}  // namespace

extern const Subcommand ImportSubcommand{kImportName, AddImport};

}  // namespace zemlok::cli
