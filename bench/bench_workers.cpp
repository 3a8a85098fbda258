// The work assignments for a field of 200 entrants in 2 to 5 groups, six in ten of them holding a
// role or two: the staffing of one turn alone, the assignment of every turn, and the whole
// workers command from the data file and the roles file to the CSV and to the text sheet; then
// balanced groups in 60 classes that must let every turn staff its roles, the plan alone and
// the whole groups --roles command.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "bench_fixture.h"
#include "entrants/entrant_record.h"
#include "entrants/roster_file_content.h"
#include "balanced_groups/balanced_groups.h"
#include "workers/staffing.h"
#include "workers/staffing_rule.h"
#include "workers/work_assignment.h"
#include "roster_command.h"

namespace {

using zemlok::EntrantRecord;
using namespace zemlok::workers;

const std::vector<std::string> kClasses = {"CS", "NOVCS", "STX", "GS", "SS", "HS"};

// Entrant i in group 1 + i % groups, a novice one in six; six in ten hold a role, one in four of
// those two.
std::vector<EntrantRecord> Field(int groups) {
    std::vector<EntrantRecord> field;
    for (int i = 0; i < bench::FieldSize; ++i) {
        EntrantRecord r = zemlok::ClearedRecord();
        zemlok::StoreText(r.NameFirst, "Driver" + std::to_string(i));
        zemlok::StoreText(r.NameLast, "Surname" + std::to_string(i));
        r.IDCar = static_cast<std::int16_t>(i + 1);
        r.ClassIdx = static_cast<std::int16_t>((i * 7) % 6);
        r.GroupNo = static_cast<std::int16_t>(1 + i % groups);
        field.push_back(r);
    }
    return field;
}

RoleSet RolesOf(int i, int tenths = 6) {
    if ((i * 13) % 10 >= tenths) return {};
    RoleSet roles{AllRoles[static_cast<std::size_t>((i / 7) % RoleCount)]};
    if (i % 4 == 0) roles.add(AllRoles[static_cast<std::size_t>((i / 7 + 2) % RoleCount)]);
    return roles;
}

void StaffOneTurn(benchmark::State& state) {
    std::vector<RoleSet> members;
    for (int i = 0; i < static_cast<int>(state.range(0)); ++i) members.push_back(RolesOf(i));
    const RoleCounts needs = TurnNeeds({}, 12);
    for (auto _ : state) {
        Staffing s = StaffTurn(members, needs);
        benchmark::DoNotOptimize(s);
    }
}
BENCHMARK(StaffOneTurn)->Arg(40)->Arg(100)->Arg(200)->Unit(benchmark::kMicrosecond);

void Assign(benchmark::State& state) {
    const std::vector<EntrantRecord> field = Field(static_cast<int>(state.range(0)));
    std::vector<RoleSet> roles;
    for (int i = 0; i < bench::FieldSize; ++i) roles.push_back(RolesOf(i));
    for (auto _ : state) {
        WorkOutcome out = AssignWork(field, roles, kClasses, {});
        if (!std::holds_alternative<WorkAssignment>(out)) state.SkipWithError("refused");
        benchmark::DoNotOptimize(out);
    }
    state.SetItemsProcessed(state.iterations() * bench::FieldSize);
}
BENCHMARK(Assign)->Arg(2)->Arg(3)->Arg(5)->Unit(benchmark::kMicrosecond);

// The roles of the field as a roles file names them: a Roles column.
std::string RolesFileText() {
    std::string roles = "First Name,Last Name,Roles\r\n";
    for (int i = 0; i < bench::FieldSize; ++i) {
        std::string listed;
        for (Role r : RolesOf(i).roles()) listed += (listed.empty() ? "" : ";") + std::string(RoleName(r));
        if (!listed.empty()) roles += "Driver" + std::to_string(i) + ",Surname" + std::to_string(i) + "," + listed + "\r\n";
    }
    return roles;
}

// The whole command; a turn that cannot be staffed ends it with status 1 after writing, which
// the field here never has.
void WorkersCommand(benchmark::State& state, const char* output) {
    bench::Folder folder;
    std::string classFile;
    for (const std::string& c : kClasses) classFile += c + "\r\n";
    std::ofstream(folder.file("Class.txt"), std::ios::binary) << classFile;
    std::ofstream(folder.file("roster.dat"), std::ios::binary) << zemlok::DataFileBytes(Field(3));
    std::ofstream(folder.file("roster-roles.csv"), std::ios::binary) << RolesFileText();
    for (auto _ : state) {
        std::string err;
        if (bench::RunRosterCommand({"workers", "roster.dat", "-o", output}, &err) != 0)
            state.SkipWithError(("workers failed: " + err).c_str());
    }
    state.SetItemsProcessed(state.iterations() * bench::FieldSize);
}
void WorkersToCsv(benchmark::State& state) { WorkersCommand(state, "work.csv"); }
BENCHMARK(WorkersToCsv)->Unit(benchmark::kMicrosecond);
void WorkersToText(benchmark::State& state) { WorkersCommand(state, "work.txt"); }
BENCHMARK(WorkersToText)->Unit(benchmark::kMicrosecond);

// 200 entrants in 60 classes of uneven size, as the groups' own benchmark has them, without
// groups, their roles as above: for 3 and 5 groups the balanced groups alone leave two slots
// empty, and the search must find others.
std::vector<EntrantRecord> SixtyClasses() {
    std::vector<EntrantRecord> field;
    for (int i = 0; i < bench::FieldSize; ++i) {
        EntrantRecord r = zemlok::ClearedRecord();
        zemlok::StoreText(r.NameFirst, "Driver" + std::to_string(i));
        zemlok::StoreText(r.NameLast, "Surname" + std::to_string(i));
        r.IDCar = static_cast<std::int16_t>(i + 1);
        r.ClassIdx = static_cast<std::int16_t>((i < 60 ? i : i * i / 13 + 3 * i) % 60);
        r.LapEst = 48.0f + static_cast<float>((i * 7919) % 40000) / 1000.0f;
        field.push_back(r);
    }
    return field;
}


std::vector<std::string> SixtyClassItems() {
    std::vector<std::string> items;
    for (int c = 0; c < 60; ++c) items.push_back((c % 6 == 0 ? "NOV" : "C") + std::to_string(c));
    return items;
}

// tenths: how many in ten members hold a role.
void GroupsWithRoles(benchmark::State& state, int tenths, bool staffed) {
    const std::vector<EntrantRecord> field = SixtyClasses();
    const std::vector<std::string> items = SixtyClassItems();
    std::vector<RoleSet> roles;
    for (int i = 0; i < bench::FieldSize; ++i) roles.push_back(RolesOf(i, tenths));
    zemlok::balanced::GroupingOptions options;
    options.groups = static_cast<int>(state.range(0));
    const StaffingRule rule(field, roles, items, {});
    // The empty slots of the balanced groups without the rule: what the search has to mend.
    const auto plain = zemlok::balanced::BalanceGroups(field, items, options);
    if (const auto* p = std::get_if<zemlok::balanced::GroupPlan>(&plain))
        state.counters["empty_slots_without"] = static_cast<double>(rule(p->groupOf));
    options.groupRule = rule;
    for (auto _ : state) {
        auto outcome = zemlok::balanced::BalanceGroups(field, items, options);
        if (std::holds_alternative<zemlok::balanced::GroupPlan>(outcome) != staffed)
            state.SkipWithError(staffed ? "no staffed grouping" : "a staffed grouping");
        benchmark::DoNotOptimize(outcome);
    }
    state.SetItemsProcessed(state.iterations() * bench::FieldSize);
}
void StaffedGroups(benchmark::State& state) { GroupsWithRoles(state, 6, true); }
BENCHMARK(StaffedGroups)->Arg(2)->Arg(3)->Arg(4)->Arg(5)->Unit(benchmark::kMillisecond);
// Three in ten hold a role: too few for 4 turns, so the search runs to its end and refuses.
void NoStaffedGroups(benchmark::State& state) { GroupsWithRoles(state, 3, false); }
BENCHMARK(NoStaffedGroups)->Arg(4)->Unit(benchmark::kMillisecond);

// The whole command, the data file written crash-safely.
void GroupsWithRolesCommand(benchmark::State& state) {
    bench::Folder folder;
    std::string classFile;
    for (const std::string& c : SixtyClassItems()) classFile += c + "\r\n";
    std::ofstream(folder.file("Class.txt"), std::ios::binary) << classFile;
    const std::string bytes = zemlok::DataFileBytes(SixtyClasses());
    std::ofstream(folder.file("roles.csv"), std::ios::binary) << RolesFileText();
    for (auto _ : state) {
        state.PauseTiming();
        std::ofstream(folder.file("roster.dat"), std::ios::binary) << bytes;
        state.ResumeTiming();
        std::string err;
        if (bench::RunRosterCommand({"groups", "roster.dat", "--groups", "4", "--roles", "roles.csv", "--write"}, &err) != 0)
            state.SkipWithError(("groups failed: " + err).c_str());
    }
    state.SetItemsProcessed(state.iterations() * bench::FieldSize);
}
BENCHMARK(GroupsWithRolesCommand)->Unit(benchmark::kMillisecond);

}  // namespace
