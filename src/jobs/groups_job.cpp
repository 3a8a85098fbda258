#include "jobs/groups_job.h"

#include "balanced_groups/plan_text.h"
#include "jobs/failures.h"
#include "jobs/job_steps.h"

namespace zemlok::jobs {

namespace {

// Why no groups were made, in both wordings; a number of groups refused is the answer's fault.
Outcome RefusedGrouping(const GroupsRequest& r, RosterStore& store, const balanced::GroupingRefusal& refusal,
                        const std::vector<EntrantRecord>& entrants) {
    Outcome out;
    out.status = refusal.reason == balanced::GroupingRefusal::Reason::GroupCount ? Status::AnswerRefused
                                                                                 : Status::Refused;
    if (r.write) out.tellInHead(Unchanged{Job::Groups, Cause::Refused, store.dataFile()});
    out.tellInBody(GroupingRefused{store.dataFile(), refusal.reason,
                             balanced::RefusalLines(refusal, entrants, balanced::Wording::Clause),
                             balanced::RefusalLines(refusal, entrants, balanced::Wording::Sentence)});
    return out;
}

Outcome MakeGroups(const GroupsRequest& r, RosterStore& store) {
    if (r.write) {
        if (std::optional<Outcome> refused = KeptDataFileRefusal(Job::Groups, store)) return *refused;
        // Held until the data file is written, as the import holds it: a copy of zemlok with the
        // file in use would write its roster over these groups, or they over its changes.
        store.lockForWrite();
    }
    const std::vector<EntrantRecord> entrants = store.entrants();
    Outcome out;
    if (r.write) {
        if (std::optional<Outcome> refused = RecordsDroppedRefusal(Job::Groups, store)) return *refused;
    } else {
        TellRecordsLeftOut(Job::Groups, store, out);
    }
    const ClassTable& classes = store.classes();
    // No number could do: say so rather than ask for one.
    if (entrants.empty()) return RefusedGrouping(r, store, {.groups = 1}, entrants);
    const std::optional<int> groups = r.groups();
    if (!groups) {
        out.status = Status::Cancelled;
        return out;
    }

    balanced::GroupingOptions options;
    options.groups = *groups;
    options.measure = r.measure;
    options.splitClasses = r.splitClasses;
    const balanced::GroupingOutcome grouping = balanced::BalanceGroups(entrants, classes.Items(), options);
    if (const auto* refusal = std::get_if<balanced::GroupingRefusal>(&grouping)) {
        Outcome refused = RefusedGrouping(r, store, *refusal, entrants);
        refused.body.insert(refused.body.begin(), out.body.begin(), out.body.end());
        return refused;
    }
    const balanced::GroupPlan& plan = std::get<balanced::GroupPlan>(grouping);
    out.tellInBody(Report{balanced::PlanLines(plan, classes.Items())});
    if (!r.write) {
        out.tellInHead(PlanNotStored{store.dataFile()});
        return out;
    }
    if (!r.ask({Question::Kind::StoreGroups, store.dataFile(), {{}, out.body}})) {
        out.status = Status::Refused;
        out.tellInHead(Unchanged{Job::Groups, Cause::Declined, store.dataFile()});
        return out;
    }
    StoreEntrants(Job::Groups, store, balanced::WithGroups(entrants, plan), {}, "Groups written to " + store.dataFile(),
                  std::nullopt, true, out);
    return out;
}

}  // namespace

Outcome Run(const GroupsRequest& request, RosterStore& store) {
    return Guarded(Unchanged{Job::Groups, Cause::ReadFailed, store.dataFile()}, [&] { return MakeGroups(request, store); });
}

}  // namespace zemlok::jobs
