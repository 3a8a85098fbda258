#include "jobs/groups_job.h"

#include <algorithm>

#include "balanced_groups/club_rules.h"
#include "balanced_groups/plan_text.h"
#include "exchange/roles_file.h"
#include "jobs/failures.h"
#include "jobs/job_steps.h"
#include "platform/file_system.h"
#include "workers/members.h"
#include "workers/staffing_rule.h"
#include "workers/work_assignment.h"
#include "workers/work_text.h"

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

// The members of the roles file the request names, and how it was read; a file that is missing or
// holds no roles ends the job, as told.
struct RosterRoles {
    workers::MemberMatch match;
    std::vector<std::string> read;  // how the file was read and its rows matched to no one or two
};

std::variant<RosterRoles, Outcome> RolesOf(const GroupsRequest& r, RosterStore& store,
                                           const std::vector<EntrantRecord>& entrants) {
    const std::string& path = *r.roles;
    Outcome refused;
    refused.status = Status::Refused;
    if (r.write) refused.tellInHead(Unchanged{Job::Groups, Cause::Refused, store.dataFile()});
    if (!store.files().fileExists(path)) {
        refused.tellInBody(NoRolesFile{path, false});
        return refused;
    }
    const exchange::RolesFile file = exchange::ReadRolesFileAt(store.files(), path);
    if (!file.succeeded()) {
        refused.tellInBody(RolesFileErrors{path, exchange::RolesFileErrorLines(file)});
        return refused;
    }
    RosterRoles roles{workers::MatchMembers(entrants, file.members), {}};
    for (std::string& line : exchange::RolesFileLines(file)) roles.read.push_back(path + ": " + line);
    for (std::string& line : workers::MatchLines(roles.match, entrants)) roles.read.push_back(path + ": " + line);
    return roles;
}

std::vector<EntrantRecord> WithGroupsOf(std::vector<EntrantRecord> entrants, const std::vector<std::int16_t>& groupOf) {
    for (std::size_t i = 0; i < entrants.size() && i < groupOf.size(); ++i) entrants[i].GroupNo = groupOf[i];
    return entrants;
}

// The work of the entrants in these groups.
workers::WorkOutcome WorkIn(const std::vector<EntrantRecord>& entrants, const std::vector<std::int16_t>& groupOf,
                            const RosterRoles& roles, const std::vector<std::string>& classItems,
                            const workers::NeedsOptions& needs) {
    return workers::AssignWork(WithGroupsOf(entrants, groupOf), roles.match.rolesOf, classItems, needs);
}

// What the closest grouping a refusal found lacks, turn by turn, and what the whole roster does.
NotStaffable NotStaffableOf(const std::vector<EntrantRecord>& entrants, const balanced::GroupingRefusal& refusal,
                            const RosterRoles& roles, const std::vector<std::string>& classItems,
                            const workers::NeedsOptions& needs, const std::string& dataFile) {
    const workers::WorkOutcome closest = WorkIn(entrants, refusal.closest, roles, classItems, needs);
    std::vector<std::string> lines;
    if (const auto* work = std::get_if<workers::WorkAssignment>(&closest)) {
        lines = workers::ShortageLines(*work);
        for (std::string& line :
             workers::RosterShortageLines(*work, WithGroupsOf(entrants, refusal.closest), roles.match.rolesOf))
            lines.push_back(std::move(line));
    } else {
        lines.push_back(workers::RefusalText(std::get<workers::WorkRefusal>(closest)));
    }
    return NotStaffable{dataFile, refusal.shortfall, std::move(lines)};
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
    std::optional<RosterRoles> roles;
    workers::NeedsOptions needs = r.needs;
    needs.novicePrefix = r.novicePrefix;
    if (r.roles) {
        auto read = RolesOf(r, store, entrants);
        if (auto* refused = std::get_if<Outcome>(&read)) {
            refused->body.insert(refused->body.begin(), out.body.begin(), out.body.end());
            return *refused;
        }
        roles = std::get<RosterRoles>(std::move(read));
        options.groupRule = workers::StaffingRule(entrants, roles->match.rolesOf, classes.Items(), needs);
    }
    const std::optional<int> groups = r.groups();
    if (!groups) {
        out.status = Status::Cancelled;
        return out;
    }
    if (roles && *groups == 1) {
        const WorkRefused noTurn{store.dataFile(), "with one group no one can work while it runs"};
        if (!r.ask({Question::Kind::GroupWithoutRoles, store.dataFile(), {{}, {Report{{"With one group no one works."}}}}})) {
            Outcome refused;
            refused.status = Status::AnswerRefused;
            if (r.write) refused.tellInHead(Unchanged{Job::Groups, Cause::Refused, store.dataFile()});
            refused.tellInBody(noTurn);
            return refused;
        }
        roles.reset();
        options.groupRule = nullptr;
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
    balanced::GroupingOutcome grouping = balanced::BalanceGroups(entrants, classes.Items(), options);
    // Groups that leave a role unstaffed only when the registrar says so (the window's question);
    // what the closest grouping lacks is told either way.
    std::optional<NotStaffable> unstaffed;
    if (const auto* refusal = std::get_if<balanced::GroupingRefusal>(&grouping);
        roles && refusal && refusal->reason == balanced::GroupingRefusal::Reason::RuleUnmet) {
        unstaffed = NotStaffableOf(entrants, *refusal, *roles, classes.Items(), needs, store.dataFile());
        if (!r.ask({Question::Kind::GroupWithoutRoles, store.dataFile(), {{}, {*unstaffed}}})) {
            out.status = Status::Refused;
            if (r.write) out.tellInHead(Unchanged{Job::Groups, Cause::Refused, store.dataFile()});
            out.tellInBody(*unstaffed);
            out.tellInBody(Report{roles->read, true});
            return out;
        }
        options.groupRule = nullptr;
        grouping = balanced::BalanceGroups(entrants, classes.Items(), options);
    }
    if (const auto* refusal = std::get_if<balanced::GroupingRefusal>(&grouping)) {
        Outcome refused = RefusedGrouping(r, store, *refusal, entrants);
        refused.body.insert(refused.body.begin(), out.body.begin(), out.body.end());
        return refused;
    }
    const balanced::GroupPlan& plan = std::get<balanced::GroupPlan>(grouping);
    out.tellInBody(Report{balanced::PlanLines(plan, classes.Items(), entrants)});
    if (unstaffed)
        out.tellInBody(Report{{"These groups were made without the roles: the turns marked NOT STAFFED lack members "
                               "for their roles."}});
    if (roles) {
        // Each turn's staffing: every one staffed, unless the groups were made without the roles.
        const workers::WorkOutcome work = WorkIn(entrants, plan.groupOf, *roles, classes.Items(), needs);
        if (const auto* assigned = std::get_if<workers::WorkAssignment>(&work))
            out.tellInBody(Report{workers::StaffingLines(*assigned)});
        out.tellInBody(Report{roles->read, true});
    }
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
