#include "jobs/check_job.h"

#include "balanced_groups/club_rules.h"
#include "jobs/failures.h"
#include "roster_check/roster_check.h"

namespace zemlok::jobs {

namespace {

// What the event's groups file rules for the check: the drivers of one car in one group are no
// finding where the club runs them together. A groups file that cannot be taken is told, and
// rules nothing.
check::CheckRules CheckRulesOf(RosterStore& store, Outcome& out) {
    std::variant<balanced::ClubRules, std::string> rules;
    try {
        rules = balanced::ReadClubRulesBeside(store.files(), store.dataFile(), store.classes().Items());
    } catch (const platform::FileError& e) {
        rules = std::string(e.what());
    }
    if (const auto* error = std::get_if<std::string>(&rules)) {
        out.tellInHead(ClubRulesRefused{balanced::ClubRulesFileBeside(store.dataFile()), *error});
        return {};
    }
    return {.coDriversTogether = std::get<balanced::ClubRules>(rules).coDrivers == balanced::CoDrivers::Together};
}

}  // namespace

Outcome Run(const CheckRequest&, RosterStore& store) {
    return Guarded(Unchanged{Job::Check, Cause::ReadFailed, store.dataFile()}, [&] {
        const std::vector<EntrantRecord> entrants = store.entrants();
        const DataFileExtent file = store.fileExtent();
        const ClassTable& classes = store.classes();
        Outcome out;
        const check::CheckRules rules = CheckRulesOf(store, out);
        const std::vector<check::Finding> findings =
            check::CheckRosterOfFile(entrants, classes.Items(), file.records, file.endsAtBlankLastName, rules);
        out.status = findings.empty() ? Status::Done : Status::Found;
        std::vector<std::string> lines;
        for (const check::Finding& f : findings) lines.push_back(f.text);
        out.tellInBody(Report{std::move(lines)});
        out.tellInHead(FindingsCount{findings.size()});
        return out;
    });
}

}  // namespace zemlok::jobs
