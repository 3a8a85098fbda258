#pragma once
// A job's failures as messages: the one place where the jobs catch what their steps throw.
#include <new>
#include <optional>
#include <string>
#include <utility>

#include "jobs/outcome.h"
#include "platform/file_error.h"
#include "sheets/sheet_date.h"

namespace zemlok::jobs {

// The failure of an error of the job's work, for the job's data file.
Failure FailureOf(const platform::RunTimeError& e, const std::string& dataFile);
// Memory that ran out: "Out of memory", for no file.
Failure OutOfMemoryFailure();

// The outcome of a job that failed at a step: the failure, then that the job left the data file
// (or the output) as it was (because another program holds the file, when it does).
Outcome FailedOutcome(Failure failure, Unchanged unchanged);

// Runs a step that may fail: its failure, or nothing when it went through.
template <class Step>
std::optional<Failure> Attempted(const std::string& dataFile, Step&& step) {
    try {
        step();
        return std::nullopt;
    } catch (const platform::RunTimeError& e) {
        return FailureOf(e, dataFile);
    } catch (const std::bad_alloc&) {
        return OutOfMemoryFailure();
    }
}

// Runs a job's steps, which return its outcome. A run-time error that a step leaves (a file that
// cannot be read, a sheet that cannot be made), or memory that runs out, becomes the outcome of a
// failed job: nothing was written by then, or the step that writes has told what it wrote.
template <class Steps>
Outcome Guarded(const Unchanged& unchanged, Steps&& steps) {
    try {
        return steps();
    } catch (const sheets::SheetDateError& e) {
        // A setting of the caller's, as an option would be.
        Outcome out = FailedOutcome(FailureOf(e, unchanged.dataFile), unchanged);
        out.status = Status::BadSetting;
        return out;
    } catch (const platform::RunTimeError& e) {
        return FailedOutcome(FailureOf(e, unchanged.dataFile), unchanged);
    } catch (const std::bad_alloc&) {
        return FailedOutcome(OutOfMemoryFailure(), unchanged);
    }
}

}  // namespace zemlok::jobs
