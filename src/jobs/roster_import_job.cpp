#include "jobs/roster_import_job.h"

#include <algorithm>
#include <optional>

#include "entrants/class_table.h"
#include "exchange/class_file.h"
#include "exchange/import_job.h"
#include "jobs/failures.h"
#include "jobs/job_steps.h"
#include "platform/file_system.h"

namespace zemlok::jobs {

namespace {

// The class file as the import found it, to add classes to and to put back.
struct ClassFileRead {
    bool existed = true;
    std::string content;
};

// Puts the class file back as it was when the data file could not be written after it: its old
// content, or no file where the import made one (where a link to it points, a plain file only).
void RestoreClassFile(platform::FileSystem& files, const std::string& path, const ClassFileRead& before) {
    try {
        if (before.existed) {
            files.replaceFileContents(path, before.content);
        } else {
            const std::string made = files.resolveLinks(path);
            if (files.fileExists(made)) files.deleteFile(made);
        }
    } catch (const platform::FileError&) {
        // The classes stay added: every class index in the data file is still valid.
    }
}

// The summary: its first line (how the file was read), then the findings, a long list.
void TellSummary(const exchange::ImportResult& result, Outcome& out) {
    std::vector<std::string> lines = exchange::SummaryLines(result);
    out.tellInBody(Report{{lines.front()}});
    lines.erase(lines.begin());
    if (!lines.empty()) out.tellInBody(Report{std::move(lines), true});
}

// What the registrar sees while a question about some of the summary's lines is asked (the
// duplicate car numbers, who is not checked in): those lines first, then the rest of what the
// import tells.
Told ShownFirst(const std::vector<std::string>& lines, const Outcome& out) {
    Told shown;
    shown.head.push_back(Report{lines});
    for (Message m : out.body) {
        if (auto* report = std::get_if<Report>(&m))
            std::erase_if(report->lines, [&](const std::string& line) {
                return std::find(lines.begin(), lines.end(), line) != lines.end();
            });
        shown.body.push_back(std::move(m));
    }
    return shown;
}

Outcome Import(const ImportFileRequest& r, RosterStore& store) {
    const std::string& dataFile = store.dataFile();
    // What each write must leave as it is: the data file never replaces the files it is made
    // from, nor the class file those (links resolved, made yet or not).
    const std::vector<platform::KeptFile> keptByDataFile = {{r.csvFile, "CSV file"}};
    const std::vector<platform::KeptFile> keptByClassFile = {{r.csvFile, "CSV file"}, {dataFile, "data file"}};
    if (std::optional<Outcome> refused = KeptDataFileRefusal(Job::Import, store, keptByDataFile)) {
        refused->tellInBody(ImportOf{r.csvFile});
        return *refused;
    }
    // Held until the data file is written: a copy of zemlok that has the file in use would
    // write its own roster over the imported one, or this one over its changes.
    if (!r.dryRun) store.lockForWrite();
    const bool existed = store.exists();
    Outcome out;
    out.status = Status::Refused;
    if (existed && r.mode == ImportMode::Create) {
        out.tellInHead(DataFileExists{dataFile});
        return out;
    }
    out.tellInBody(ImportOf{r.csvFile});

    std::vector<EntrantRecord> held;
    if (existed && r.mode == ImportMode::Append) {
        if (std::optional<Outcome> refused = RecordsDroppedRefusal(Job::Import, store)) {
            refused->body.insert(refused->body.begin(), ImportOf{r.csvFile});
            return *refused;
        }
        held = store.entrants();
    }

    // A new event's class file may come from the entrants themselves. It is read as every job
    // reads it, so a class file that is no plain file is refused here and never touched.
    ClassFileRead classFile;
    std::vector<std::string> classItems;
    if (r.addClasses) {
        const std::optional<std::string> read = ReadClassFileIfPresent(store.files(), store.classFile());
        classFile = {read.has_value(), read.value_or("")};
        classItems = ClassItemsOfContent(classFile.content);
    } else {
        classItems = store.classes().Items();
    }

    const std::optional<std::string> bytes = store.files().readFileUpTo(r.csvFile, exchange::MaxImportBytes);
    if (!bytes) {
        out.tellInHead(Unchanged{Job::Import, Cause::TooLarge, dataFile, existed});
        out.tellInBody(TooLargeToImport{r.csvFile});
        return out;
    }

    exchange::ImportRequest request;
    request.bytes = *bytes;
    request.classItems = std::move(classItems);
    request.held = std::move(held);
    request.addClasses = r.addClasses;
    request.checkedInOnly = r.checkedInOnly;
    request.stopRequested = r.stopRequested;
    exchange::ImportResult result = exchange::ImportEntrants(request);
    // Asked once the file is read, for the whole of it: the import is then made again without them.
    if (!r.checkedInOnly && result.notCheckedIn.count > 0) {
        Outcome summed;
        summed.tellInBody(ImportOf{r.csvFile});
        TellSummary(result, summed);
        if (r.ask({Question::Kind::LeaveOutNotCheckedIn, r.csvFile,
                   ShownFirst(exchange::NotCheckedInLines(result), summed), result.notCheckedIn.count})) {
            request.checkedInOnly = true;
            result = exchange::ImportEntrants(request);
        }
    }

    std::optional<std::string> newClassFile;
    if (result.succeeded() && !result.newClasses.empty()) {
        newClassFile = exchange::ClassFileWithItems(classFile.content, result.newClasses);
        if (!newClassFile)
            result.errors.push_back({0, store.classFile() + ": the new classes cannot be written so that the class "
                                                            "file reads them back as they are"});
    }

    TellSummary(result, out);
    if (!result.succeeded()) {
        out.tellInHead(Closing{exchange::ClosingLine(result)});
        out.tellInHead(Unchanged{Job::Import, Cause::Refused, dataFile, existed});
        out.tellInBody(ImportErrors{r.csvFile, exchange::ErrorLines(result)});
        if (!r.addClasses && !result.unknownClasses.empty()) out.tellInBody(ClassesNotAdded{store.classFile()});
        return out;
    }
    out.status = Status::Done;
    if (r.dryRun) {
        out.tellInHead(Closing{exchange::ClosingLine(result, exchange::ImportOutcome::DryRun)});
        out.tellInHead(DryRun{});
        return out;
    }
    // Nothing to add to the roster there is: nothing to write.
    if (result.imported == 0 && existed && r.mode == ImportMode::Append) {
        out.tellInHead(Closing{exchange::ClosingLine(result)});
        return out;
    }
    if (!result.duplicates.empty() &&
        !r.ask({Question::Kind::AcceptDuplicates, r.csvFile, ShownFirst(exchange::DuplicateLines(result), out)})) {
        out.status = Status::Refused;
        out.tellInHead(Closing{exchange::ClosingLine(result, exchange::ImportOutcome::NotWritten)});
        out.tellInHead(Unchanged{Job::Import, Cause::Declined, dataFile, existed});
        return out;
    }

    const std::string notWritten = exchange::ClosingLine(result, exchange::ImportOutcome::NotWritten);
    // The classes first: the data file never holds a class index its class file lacks.
    if (newClassFile) {
        if (std::optional<Failure> failure = Attempted(dataFile, [&] {
                store.files().replaceFileContents(store.classFile(), *newClassFile, keptByClassFile);
            })) {
            RestoreClassFile(store.files(), store.classFile(), classFile);
            out.status = Status::Refused;
            out.tellInHead(*failure);
            out.tellInHead(Unchanged{Job::Import, failure->inUse ? Cause::InUse : Cause::WriteFailed, dataFile, existed});
            out.tellInHead(Closing{notWritten});
            return out;
        }
    }
    StoreEntrants(Job::Import, store, result.roster, keptByDataFile, exchange::ClosingLine(result), notWritten, existed,
                  out);
    if (!out.written && newClassFile) RestoreClassFile(store.files(), store.classFile(), classFile);
    return out;
}

}  // namespace

Outcome Run(const ImportFileRequest& request, RosterStore& store) {
    return Guarded(Unchanged{Job::Import, Cause::ReadFailed, store.dataFile()}, [&] { return Import(request, store); });
}

}  // namespace zemlok::jobs
