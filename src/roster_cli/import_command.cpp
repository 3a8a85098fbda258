// import CSV DATAFILE: entrants from a CSV or tab-separated file into a data file.
#include <memory>
#include <optional>
#include <ostream>

#include "entrants/class_table.h"
#include "entrants/roster.h"
#include "exchange/class_file.h"
#include "exchange/data_file.h"
#include "exchange/import_job.h"
#include "platform/file_error.h"
#include "platform/file_lock.h"
#include "platform/files.h"
#include "roster_check/roster_check.h"
#include "roster_cli/command.h"

namespace zemlok::cli {
namespace {

constexpr const char* kName = "import";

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

// Puts the class file back as it was when the data file could not be written after it: its old
// content, or no file where the import made one (where a link to it points, a plain file only).
void RestoreClassFile(const std::string& path, bool existed, const std::string& content) {
    try {
        if (existed) {
            platform::ReplaceFileContents(path, content);
        } else {
            const std::string made = platform::ResolveLinks(path);
            if (platform::FileExists(made)) platform::DeleteFile(made);
        }
    } catch (const platform::FileError&) {
        // The classes stay added: every class index in the data file is still valid.
    }
}

int RunImport(const ImportOptions& o, Run& run) {
    // What each write must leave as it is: the data file never replaces the files it is made
    // from, nor the class file those (links resolved, made yet or not).
    const std::vector<platform::KeptFile> keptByDataFile = {{o.csv, "CSV file"}, {o.classes, "class file"}};
    const std::vector<platform::KeptFile> keptByClassFile = {{o.csv, "CSV file"}, {o.dataFile, "data file"}};
    if (platform::KeptFileNamedBy(o.dataFile, keptByDataFile)) {
        Message(run, o.dataFile + ": the data file must be another file than the CSV file and the class file");
        return Failed;
    }
    // Held until the data file is written: a copy of zemlok that has the file in use would
    // write its own roster over the imported one, or this one over its changes.
    platform::FileLock lock;
    if (!o.dryRun) {
        try {
            lock = platform::FileLock(o.dataFile);
        } catch (const platform::FileInUseError&) {
            InUseMessage(run, o.dataFile, o.dataFile);
            Message(run, "nothing was imported; " + o.dataFile + " is unchanged.");
            return Failed;
        }
    }
    // Work files of imports killed before their rename, as File/Open clears them: only under
    // the lock, which no copy still at work on the file would let this one take.
    if (lock.held()) platform::RemoveLeftoverReplacements(o.dataFile);
    const bool exists = platform::FileExists(o.dataFile);
    if (exists && !o.append && !o.replace) {
        Message(run, o.dataFile + ": the data file already exists; give --append to add the entrants to it "
                                  "or --replace to replace it.  Nothing was imported.");
        return Failed;
    }

    std::vector<EntrantRecord> held;
    if (exists && o.append) {
        exchange::DataFileRoster file = exchange::ReadDataFile(o.dataFile);
        // Writing the roster back would drop the records File/Open does not take.
        if (file.recordsNotTaken() > 0) {
            for (const auto& f : check::RecordsNotLoaded(file.records, file.entrants.size(), file.endsAtBlankLastName))
                Message(run, o.dataFile + ": " + f.text);
            Message(run, "appending would drop those records.  Nothing was imported.");
            return Failed;
        }
        held = std::move(file.entrants);
    }

    // A new event's class file may come from the entrants themselves. It is read as every job
    // reads it, so a class file that is no plain file is refused here and never touched.
    const std::optional<std::string> classRead =
        o.addClasses ? ReadClassFileIfPresent(o.classes) : std::optional<std::string>(ReadClassFile(o.classes));
    const bool classFileExists = classRead.has_value();
    const std::string classContent = classRead.value_or("");

    const std::optional<std::string> bytes = platform::ReadFileUpTo(o.csv, exchange::MaxImportBytes);
    if (!bytes) {
        Message(run, o.csv + ": " + exchange::TooLargeToImportText);
        return Failed;
    }

    exchange::ImportRequest request;
    request.bytes = *bytes;
    const ClassTable classes(ClassItemsOfContent(classContent));
    request.classItems = classes.Items();
    request.held = std::move(held);
    request.addClasses = o.addClasses;
    request.checkedInOnly = o.checkedInOnly;
    exchange::ImportResult result = exchange::ImportEntrants(request);

    std::optional<std::string> classFile;
    if (result.succeeded() && !result.newClasses.empty()) {
        classFile = exchange::ClassFileWithItems(classContent, result.newClasses);
        if (!classFile)
            result.errors.push_back({0, o.classes + ": the new classes cannot be written so that the class file "
                                                    "reads them back as they are"});
    }

    PrintLines(run.out, exchange::SummaryLines(result));
    const std::string unchanged = exists ? " is unchanged." : " was not written.";
    if (!result.succeeded()) {
        for (const std::string& line : exchange::ErrorLines(result)) Message(run, o.csv + ": " + line);
        Message(run, "nothing was imported; " + o.dataFile + unchanged);
        run.out << exchange::ClosingLine(result) << '\n';
        return Failed;
    }
    if (o.dryRun) {
        run.out << exchange::ClosingLine(result, exchange::ImportOutcome::DryRun) << '\n';
        Message(run, "dry run: nothing was written.");
        return Succeeded;
    }

    try {
        // The classes first: the data file never holds a class index its class file lacks.
        if (classFile) platform::ReplaceFileContents(o.classes, *classFile, keptByClassFile);
        RosterHolding(o.dataFile, result.roster).RewriteRosterFile(keptByDataFile);
    } catch (const platform::RunTimeError& e) {  // a file error, or more entrants than a roster holds
        // Another program made the data file, and locked it, while this one was at work.
        if (dynamic_cast<const platform::FileInUseError*>(&e)) InUseMessage(run, e.path(), o.dataFile);
        else FileMessage(run, e.path(), e.what());
        // A replacement whose last step (making the rename safe on disk) failed has still put
        // the new content in place.
        if (exchange::DataFileHolds(o.dataFile, result.roster)) {
            Message(run, o.dataFile + " holds the imported entrants, but the system could not make sure "
                                      "that they are safe on disk.");
            return Failed;
        }
        if (classFile) RestoreClassFile(o.classes, classFileExists, classContent);
        Message(run, "nothing was imported; " + o.dataFile + unchanged);
        run.out << exchange::ClosingLine(result, exchange::ImportOutcome::NotWritten) << '\n';
        return Failed;
    }
    run.out << exchange::ClosingLine(result) << '\n';
    return Succeeded;
}

void AddImport(CLI::App& program, Run& run) {
    auto o = std::make_shared<ImportOptions>();
    CLI::App* c = program.add_subcommand(kName, "read entrants from a CSV or tab-separated file into a data file");
    c->add_option("CSV", o->csv, "the CSV or tab-separated file; its first line names the columns")
        ->required()
        ->type_name("FILE");
    c->add_option("DATAFILE", o->dataFile, "the data file to write")->required()->type_name("FILE");
    AddClassesOption(*c, o->classes);
    CLI::Option* append =
        c->add_flag("--append", o->append, "add the entrants after those the data file holds");
    CLI::Option* replace =
        c->add_flag("--replace", o->replace, "replace the data file's entrants by the imported ones");
    append->excludes(replace);
    replace->excludes(append);
    c->add_flag("--add-classes", o->addClasses,
                "append classes the class file lacks to it, in name order (else they fail the import)");
    c->add_flag("--checked-in-only", o->checkedInOnly,
                "leave out the entrants a Checkin column says are not checked in (the summary names them)");
    c->add_flag("--dry-run", o->dryRun, "write nothing; print the summary");
    c->footer(std::string("Without --append or --replace an existing data file is not touched.\n") + Columns);
    c->callback([o, &run] { run.status = RunImport(*o, run); });
}

[[maybe_unused]] const bool registered = RegisterCommand(10, kName, AddImport);

}  // namespace
}  // namespace zemlok::cli
