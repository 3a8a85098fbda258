// groups DATAFILE --groups N: balanced run groups, printed as a plan; stored with --write.
#include <memory>
#include <optional>

#include "balanced_groups/balanced_groups.h"
#include "jobs/groups_job.h"
#include "roster_cli/command.h"

namespace zemlok::cli {
namespace {

constexpr const char* kName = "groups";

struct GroupsOptions {
    std::string dataFile, classes, by;
    int groups = 0;
    bool splitClasses = false, write = false;
};

int RunGroups(const GroupsOptions& o, Run& run) {
    jobs::DataFileStore store(run.files(), o.dataFile, o.classes);
    jobs::GroupsRequest request;
    request.groups = [n = o.groups] { return std::optional<int>(n); };
    if (o.by == "time") request.measure = balanced::Measure::Time;
    if (o.by == "count") request.measure = balanced::Measure::Count;
    request.splitClasses = o.splitClasses;
    request.write = o.write;
    return Show(run, jobs::Run(request, store));
}

void AddGroups(CLI::App& program, Run& run) {
    auto o = std::make_shared<GroupsOptions>();
    CLI::App* c = program.add_subcommand(
        kName, "balanced run groups: co-drivers apart, classes whole, everyone placed");
    c->add_option("DATAFILE", o->dataFile, "the data file of the entrants")->required()->type_name("FILE");
    c->add_option("-g,--groups", o->groups, "the number of groups, 1 to 10 (at most the number of entrants)")
        ->required()
        ->type_name("N")
        ->transform(DecimalNumber())
        ->check(CLI::Range(1, balanced::MaxGroups));
    c->add_option("--by", o->by,
                  "balance the sum of estimated laps (time) or the number of cars (count); by default time "
                  "when every entrant has an estimate, else count")
        ->type_name("time|count")
        ->check(CLI::IsMember({"time", "count"}));
    c->add_flag("--split-classes", o->splitClasses,
                "place entrants one by one; classes may then be split over groups");
    c->add_flag("--write", o->write, "store the groups in the data file (else only print the plan)");
    AddClassesOption(*c, o->classes);
    c->footer(
        "Prints one line a group (its cars, the total of their estimated laps, its classes), then\n"
        "\"Largest group NN% of the ideal\" and notes. Every entrant gets a group from 1 to N; drivers of\n"
        "one car (one names the other's number as a shared number) run in different groups; a class\n"
        "stays in one group unless drivers of one car run in it, and then it is split into as few\n"
        "groups as that allows. By time, an entrant without an estimate counts as the median of the\n"
        "others. The same roster gives the same groups every time. With --write only the group numbers\n"
        "change, the records keep their order, and the data file is replaced whole; a data file in use\n"
        "by zemlok is refused. Exit status 1 when the grouping is impossible (more drivers share one car\n"
        "than there are groups, or more groups than entrants) or a file fails.");
    c->callback([o, &run] { run.status = RunGroups(*o, run); });
}

}  // namespace

extern const Subcommand GroupsSubcommand{kName, AddGroups};

}  // namespace zemlok::cli
