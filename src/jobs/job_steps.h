#pragma once
// The steps that several jobs take, each written once: the refusals before a write of the data
// file, that write with what it tells when it fails, and the checks before an output is written.
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "jobs/outcome.h"
#include "jobs/roster_store.h"
#include "platform/file_system.h"

namespace zemlok::jobs {

// The data file must be none of the files the job keeps: the class file and `kept` (the CSV file
// an import reads). The refusal, or nothing when it is none of them.
std::optional<Outcome> KeptDataFileRefusal(Job job, RosterStore& store, std::span<const platform::KeptFile> kept = {});

// Writing the roster back would drop the records of the data file that the roster does not take:
// the refusal, naming them, or nothing when there are none.
std::optional<Outcome> RecordsDroppedRefusal(Job job, RosterStore& store);

// The records that reading the roster left out, told by a job that only reads it.
void TellRecordsLeftOut(Job job, RosterStore& store, Outcome& out);

// The entrants stored in the data file (RosterStore::write). Tells what became of it first, in
// the head: `closing` when it went through (or stands, not sure on disk, with the failure and
// NotSureOnDisk after it); else the failure and that the data file is unchanged, then
// `notWritten` when given (`existed`: whether the data file did before the job). The outcome's
// status and flags follow.
void StoreEntrants(Job job, RosterStore& store, const std::vector<EntrantRecord>& entrants,
                   std::span<const platform::KeptFile> kept, const std::string& closing,
                   const std::optional<std::string>& notWritten, bool existed, Outcome& out);

// An output at path would replace the data file or the class file, or one of `alsoKept` (a file
// the job reads besides), links resolved: the refusal, or nothing.
std::optional<Outcome> KeptOutputRefusal(Job job, RosterStore& store, const std::string& path,
                                         std::span<const platform::KeptFile> alsoKept = {});
// An output that exists, which the answer to the question says to keep: the outcome, or nothing
// when the output is to be written.
std::optional<Outcome> ReplaceDeclined(RosterStore& store, const std::string& path, const Ask& ask);
// Writes an output by `write`, which replaces the file whole and never one of the kept files it
// is given (those of KeptOutputRefusal) or throws: `done` told first when it went through; else
// the failure, and that nothing was written, or, when the failure came after the new file was in
// place (its last step, making it safe on disk), that the output holds it but may not be safe on
// disk (written and uncertain).
void WriteOutput(Job job, RosterStore& store, const std::function<void(std::span<const platform::KeptFile>)>& write,
                 Message done, Outcome& out, std::span<const platform::KeptFile> alsoKept = {});

}  // namespace zemlok::jobs
