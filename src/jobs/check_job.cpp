#include "jobs/check_job.h"

#include "jobs/failures.h"
#include "roster_check/roster_check.h"

namespace zemlok::jobs {

Outcome Run(const CheckRequest&, RosterStore& store) {
    return Guarded(Unchanged{Job::Check, Cause::ReadFailed, store.dataFile()}, [&] {
        const std::vector<EntrantRecord> entrants = store.entrants();
        const DataFileExtent file = store.fileExtent();
        const ClassTable& classes = store.classes();
        const std::vector<check::Finding> findings =
            check::CheckRosterOfFile(entrants, classes.Items(), file.records, file.endsAtBlankLastName);
        Outcome out;
        out.status = findings.empty() ? Status::Done : Status::Found;
        std::vector<std::string> lines;
        for (const check::Finding& f : findings) lines.push_back(f.text);
        out.tellInBody(Report{std::move(lines)});
        out.tellInHead(FindingsCount{findings.size()});
        return out;
    });
}

}  // namespace zemlok::jobs
