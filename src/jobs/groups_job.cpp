#include "jobs/groups_job.h"

#include <algorithm>

#include "balanced_groups/club_rules.h"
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

// The club's rules: the event's groups file, then the request's sets and co-driver rule. A rule
// that cannot be taken ends the job, as told.
std::optional<Outcome> ClubRulesInto(const GroupsRequest& r, RosterStore& store, balanced::GroupingOptions& options) {
    const std::vector<std::string>& items = store.classes().Items();
    auto read = balanced::ReadClubRulesBeside(store.files(), store.dataFile(), items);
    Outcome refused;
    refused.status = Status::Refused;
    if (r.write) refused.tellInHead(Unchanged{Job::Groups, Cause::Refused, store.dataFile()});
    if (const auto* error = std::get_if<std::string>(&read)) {
        refused.tellInBody(ClubRulesRefused{balanced::ClubRulesFileBeside(store.dataFile()), *error});
        return refused;
    }
    const balanced::ClubRules& rules = std::get<balanced::ClubRules>(read);
    options.together = rules.together;
    for (const std::string& names : r.together) {
        auto named = balanced::ClassesNamed(names, items);
        if (const auto* error = std::get_if<std::string>(&named)) {
            refused.status = Status::BadSetting;
            refused.tellInBody(OptionRefused{"--together", *error});
            return refused;
        }
        options.together.push_back(std::get<std::vector<int>>(std::move(named)));
    }
    options.coDrivers = r.coDrivers.value_or(rules.coDrivers.value_or(balanced::CoDrivers::Apart));
    options.spreadNovices = r.spreadNovices;
    options.novicePrefix = r.novicePrefix;
    return std::nullopt;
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
    balanced::GroupingOptions options;
    if (std::optional<Outcome> refused = ClubRulesInto(r, store, options)) {
        refused->body.insert(refused->body.begin(), out.body.begin(), out.body.end());
        return *refused;
    }
    const std::optional<int> groups = r.groups();
    if (!groups) {
        out.status = Status::Cancelled;
        return out;
    }

    options.groups = *groups;
    options.measure = r.measure;
    options.splitClasses = r.splitClasses;
    options.moves = r.moves;
    // Entrants posted in one of the groups asked for stay unless they may move.
    const bool posted = *groups >= 1 && *groups <= balanced::MaxGroups &&
                        static_cast<std::size_t>(*groups) <= entrants.size() &&
                        std::any_of(entrants.begin(), entrants.end(),
                                    [&](const EntrantRecord& e) { return e.GroupNo >= 1 && e.GroupNo <= *groups; });
    options.keepPosted = posted && !r.ask({Question::Kind::MovePosted, store.dataFile(), {}});
    const balanced::GroupingOutcome grouping = balanced::BalanceGroups(entrants, classes.Items(), options);
    if (const auto* refusal = std::get_if<balanced::GroupingRefusal>(&grouping)) {
        Outcome refused = RefusedGrouping(r, store, *refusal, entrants);
        refused.body.insert(refused.body.begin(), out.body.begin(), out.body.end());
        return refused;
    }
    const balanced::GroupPlan& plan = std::get<balanced::GroupPlan>(grouping);
    out.tellInBody(Report{balanced::PlanLines(plan, classes.Items(), entrants)});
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
