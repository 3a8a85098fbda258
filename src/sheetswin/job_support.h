#pragma once
// What the window's jobs share: the roster and the classes as the library functions take them,
// and an output file written beside the data file.
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "entrants/entrant_record.h"
#include "entrants/roster.h"
#include "platform/files.h"
#include "sheetswin/sheets_window.h"

namespace zemlok {

// The entrants held, in roster order.
std::vector<EntrantRecord> HeldEntrants(const EntrantRoster& roster);

// A job's error: its message in a box over the window; the list shows the path (if any) with the
// message, then the lines after it.
void ShowJobError(const SheetsWindow& window, const std::string& path, const std::string& message,
                   const std::vector<std::string>& after);

// Runs one job of the window. A run-time error the job does not handle itself (platform::
// RunTimeError and its kinds), or memory that runs out, shows its message in the list and a box,
// and the program goes on: every file a job writes is replaced whole or not at all, and a job that
// changes the roster puts it back itself when its write fails.
void RunJob(const SheetsWindow& window, const std::function<void()>& job);

// The files a job of the window leaves as they are: the data file in use and the class file.
std::vector<platform::KeptFile> KeptByJobs(const EntrantRoster& roster);

// The records of the data file in use that File/Open did not take (after a blank last name, past
// 200), a line each; none when there are none or the file is not made yet. Writing the roster
// back would drop them, so the jobs that write it refuse. A file error is thrown.
std::vector<std::string> RecordsTheRosterLacks(const EntrantRoster& roster);

// What became of a change of the roster in memory written to its data file.
struct RosterWrite {
    bool stands = true;         // the data file holds the changed roster; else the roster is back as it was
    std::string path, message;  // the write's error, its message empty when it succeeded
    bool failed() const { return !message.empty(); }
};

// The roster, which a job has changed in memory from `before` (its slots and count), written to
// the data file whole (RewriteRosterFile, never one of the kept files). When the write fails the
// roster is put back as it was, unless the data file holds the changed roster all the same (the
// failure came after the rename): memory and disk never part.
RosterWrite WriteChangedRoster(EntrantRoster& roster, const RosterSlots& before, int countBefore,
                               std::span<const platform::KeptFile> kept = {});

// The line after a write that stands in spite of its error: "PATH holds WHAT, but ...".
std::string NotSureOnDiskLine(const std::string& path, const std::string& what);

// Writes one output file of a job by `write` (which replaces the file whole, never one of the
// kept files it is given, or throws) and then shows `written` in the list. Never the data file
// or the class file, under any name; a file that exists only after a Yes to the File Alert. A
// file error, a sheet that cannot be dated or made, a PDF module that cannot be loaded, shows its
// message; nothing else is changed.
void WriteOutputFile(const SheetsWindow& window, const std::string& path,
                     const std::function<void(std::span<const platform::KeptFile> kept)>& write,
                     const std::vector<std::string>& written);

}  // namespace zemlok
