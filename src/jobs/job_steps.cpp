/*
 * Guards and performs the writes of the data file and of the outputs, telling each result as
 * messages in an Outcome. The refusal functions return nothing when the job may go on, or a
 * finished Outcome with Status::Refused, so they belong before the write they guard. StoreEntrants
 * and WriteOutput instead add to the caller's Outcome and leave its status alone on success. Both
 * separate a failure that left the old content from one that came once the new content was in
 * place; only the second sets written and uncertain.
 */
#include "jobs/job_steps.h"

#include "jobs/failures.h"

namespace zemlok::jobs {

std::optional<Outcome> KeptDataFileRefusal(Job job, RosterStore& store, std::span<const platform::KeptFile> kept) {
    // The list must live as long as k is read, since the pointer can lead into it.
    std::vector<platform::KeptFile> all(kept.begin(), kept.end());
    all.push_back({store.classFile(), "class file"});
    const platform::KeptFile* k = store.files().keptFileNamedBy(store.dataFile(), all);
    if (!k) return std::nullopt;
    Outcome out;
    out.status = Status::Refused;
    out.tellInHead(DataFileIsKept{job, store.dataFile(), k->role});
    return out;
}

std::optional<Outcome> RecordsDroppedRefusal(Job job, RosterStore& store) {
    const std::vector<check::Finding> lacked = store.recordsNotTaken();
    if (lacked.empty()) return std::nullopt;
    Outcome out;
    out.status = Status::Refused;
    out.tellInHead(Unchanged{job, Cause::WouldDrop, store.dataFile()});
    for (const check::Finding& f : lacked) out.tellInBody(RecordNotTaken{job, store.dataFile(), f.text});
    // Told after the records because its words speak of "those records"; both front ends keep the
    // order within the body.
    out.tellInBody(WouldDropRecords{job});
    return out;
}

// Adds to the body alone: a job that only reads goes on, with its status untouched.
void TellRecordsLeftOut(Job job, RosterStore& store, Outcome& out) {
    for (const check::Finding& f : store.recordsReadingLeftOut()) out.tellInBody(RecordNotTaken{job, store.dataFile(), f.text});
}

void StoreEntrants(Job job, RosterStore& store, const std::vector<EntrantRecord>& entrants,
                   std::span<const platform::KeptFile> kept, const std::string& closing,
                   const std::optional<std::string>& notWritten, bool existed, Outcome& out) {
    const StoreWrite write = store.write(entrants, kept);
    // A write can stand and still have failed, so both are asked: stands without failure is
    // success, stands with failure is uncertain, and the rest is a plain refusal.
    if (write.stands) {
        out.written = true;
        // With a failure the closing line is marked not sure: the command line then leaves it out,
        // while the window still shows it.
        out.tellInHead(Closing{closing, !write.failed()});
        if (write.failed()) {
            out.status = Status::Refused;
            out.uncertain = true;
            out.tellInHead(*write.failure);
            out.tellInHead(NotSureOnDisk{job, store.dataFile()});
        }
        return;
    }
    out.status = Status::Refused;
    // A write that does not stand must carry its failure, which is read here without a check.
    const Cause cause = write.failure->inUse ? Cause::InUse : Cause::WriteFailed;
    out.tellInHead(*write.failure);
    out.tellInHead(Unchanged{job, cause, store.dataFile(), existed});
    if (notWritten) out.tellInHead(Closing{*notWritten});
}

namespace {

// Shared by KeptOutputRefusal and WriteOutput, so that the early check and the write itself
// protect the same files when given the same alsoKept.
std::vector<platform::KeptFile> KeptByOutput(RosterStore& store, std::span<const platform::KeptFile> alsoKept) {
    std::vector<platform::KeptFile> kept = store.keptByOutputs();
    kept.insert(kept.end(), alsoKept.begin(), alsoKept.end());
    return kept;
}

}  // namespace

std::optional<Outcome> KeptOutputRefusal(Job job, RosterStore& store, const std::string& path,
                                         std::span<const platform::KeptFile> alsoKept) {
    const std::vector<platform::KeptFile> kept = KeptByOutput(store, alsoKept);
    const platform::KeptFile* k = store.files().keptFileNamedBy(path, kept);
    if (!k) return std::nullopt;
    Outcome out;
    out.status = Status::Refused;
    out.tellInHead(OutputIsKept{job, path, k->role});
    return out;
}

std::optional<Outcome> ReplaceDeclined(RosterStore& store, const std::string& path, const Ask& ask) {
    // The question is asked only when the file exists; a new path goes straight on.
    if (!store.files().fileExists(path) || ask({Question::Kind::ReplaceOutput, path, {}})) return std::nullopt;
    Outcome out;
    out.status = Status::Refused;
    out.tellInHead(OutputNotReplaced{path});
    return out;
}

void WriteOutput(Job job, RosterStore& store, const std::function<void(std::span<const platform::KeptFile>)>& write,
                 Message done, Outcome& out, std::span<const platform::KeptFile> alsoKept) {
    const std::vector<platform::KeptFile> kept = KeptByOutput(store, alsoKept);
    if (std::optional<Failure> failure = Attempted(store.dataFile(), [&] { write(kept); })) {
        out.status = Status::Refused;
        out.tellInHead(*failure);
        // The new file has already replaced the old one here, so telling Unchanged would be false.
        if (failure->inPlace) {
            out.written = true;
            out.uncertain = true;
            out.tellInHead(NotSureOnDisk{job, failure->path});
            return;
        }
        out.tellInHead(Unchanged{job, failure->inUse ? Cause::InUse : Cause::WriteFailed, store.dataFile()});
        return;
    }
    out.written = true;
    out.tellInHead(std::move(done));
}

}  // namespace zemlok::jobs
