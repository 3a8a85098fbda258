/*
 * Turns thrown errors into the messages and status that a failed job reports.
 */
#include "jobs/failures.h"

#include "platform/file_lock.h"
#include "platform/file_system.h"

namespace zemlok::jobs {

Failure FailureOf(const platform::RunTimeError& e, const std::string& dataFile) {
    // The casts are on pointers, so an error of another type yields null, hence false, and does
    // not throw.
    return {.path = e.path(),
            .message = e.what(),
            .inUse = dynamic_cast<const platform::FileInUseError*>(&e) != nullptr,
            .dataFile = !dataFile.empty() && e.path() == dataFile,
            .inPlace = dynamic_cast<const platform::NotSureOnDiskError*>(&e) != nullptr};
}

Failure OutOfMemoryFailure() { return {.message = platform::OutOfMemoryMessage}; }

Outcome FailedOutcome(Failure failure, Unchanged unchanged) {
    Outcome out;
    out.status = Status::Refused;
    // Being in use overrides the caller's cause; read before failure is moved from.
    if (failure.inUse) unchanged.cause = Cause::InUse;
    out.tellInHead(std::move(failure));
    out.tellInHead(std::move(unchanged));
    return out;
}

}  // namespace zemlok::jobs
