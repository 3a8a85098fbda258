#pragma once
// The import of a CSV or tab-separated file into the roster store: zemlok-roster import and the
// sheets window's Import CSV.... The file's reading and fitting, from its bytes to the roster to
// store, is exchange's pure import (exchange/import_job.h); this job reads the files, asks, and
// writes the class file and the data file, all of it or none.
#include <functional>
#include <string>

#include "jobs/outcome.h"
#include "jobs/roster_store.h"

namespace zemlok::jobs {

enum class ImportMode {
    Create,   // a new data file: one that exists is refused
    Append,   // after the entrants the roster holds (none when the data file is not made yet)
    Replace,  // instead of them
};

struct ImportFileRequest {
    std::string csvFile;
    ImportMode mode = ImportMode::Create;
    bool addClasses = false;  // classes the class file lacks are appended to it, else they refuse the import
    bool dryRun = false;      // reads and tells, writes nothing (and holds no lock)
    // The entrants a Checkin column says are not checked in are left out from the start; else,
    // when the file names some, LeaveOutNotCheckedIn is asked, those lines shown first.
    bool checkedInOnly = false;
    // Asked (AcceptDuplicates) when imported car numbers are held by others too, those lines
    // shown first: No imports nothing.
    Ask ask = AsRequested;
    // Asked between the pieces of the file as it is read: true stops the import, with nothing
    // written (the program is asked to end meanwhile).
    std::function<bool()> stopRequested;
};

// All or none, at most 200 entrants in all: the class file's new classes first (so that the data
// file never holds a class index its class file lacks), then the data file, whole; when the data
// file cannot be written the class file is put back. An append that imports nothing writes
// nothing. The head's first line is the import's closing line ("2 entrants imported, 0
// warnings") or what stopped it; the body names the file and sums the import up.
Outcome Run(const ImportFileRequest& request, RosterStore& store);

}  // namespace zemlok::jobs
