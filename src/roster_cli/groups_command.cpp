// groups DATAFILE --groups N: balanced run groups, printed as a plan; stored with --write.
#include <memory>
#include <ostream>

#include "balanced_groups/balanced_groups.h"
#include "balanced_groups/plan_text.h"
#include "entrants/class_table.h"
#include "entrants/roster.h"
#include "exchange/data_file.h"
#include "platform/file_error.h"
#include "platform/file_lock.h"
#include "platform/files.h"
#include "roster_check/roster_check.h"
#include "roster_cli/command.h"

namespace zemlok::cli {
namespace {

constexpr const char* kName = "groups";

struct GroupsOptions {
    std::string dataFile, classes, by;
    int groups = 0;
    bool splitClasses = false, write = false;
};

void Unchanged(Run& run, const std::string& dataFile) {
    Message(run, "no groups were written; " + dataFile + " is unchanged.");
}

int RunGroups(const GroupsOptions& o, Run& run) {
    // Held until the data file is written, as the import holds it: a copy of zemlok with the
    // file in use would write its roster over these groups, or they over its changes.
    platform::FileLock lock;
    const std::vector<platform::KeptFile> kept = {{o.classes, "class file"}};
    if (o.write) {
        if (platform::KeptFileNamedBy(o.dataFile, kept)) {
            Message(run, o.dataFile + ": the data file must be another file than the class file");
            return Failed;
        }
        try {
            lock = platform::FileLock(o.dataFile);
        } catch (const platform::FileInUseError&) {
            InUseMessage(run, o.dataFile, o.dataFile);
            Unchanged(run, o.dataFile);
            return Failed;
        }
    }
    const exchange::DataFileRoster file = exchange::ReadDataFile(o.dataFile);
    for (const auto& f : check::RecordsNotLoaded(file.records, file.entrants.size(), file.endsAtBlankLastName))
        Message(run, o.dataFile + ": " + f.text + " (nor grouped)");
    // Writing the roster back would drop the records File/Open does not take.
    if (o.write && file.recordsNotTaken() > 0) {
        Message(run, "writing the groups would drop those records.");
        Unchanged(run, o.dataFile);
        return Failed;
    }
    const ClassTable classes = ReadClassTable(o.classes);

    balanced::GroupingOptions options;
    options.groups = o.groups;
    options.splitClasses = o.splitClasses;
    if (o.by == "time") options.measure = balanced::Measure::Time;
    if (o.by == "count") options.measure = balanced::Measure::Count;
    const balanced::GroupingOutcome outcome = balanced::BalanceGroups(file.entrants, classes.Items(), options);
    if (const auto* refusal = std::get_if<balanced::GroupingRefusal>(&outcome)) {
        for (const std::string& line : balanced::RefusalLines(*refusal, file.entrants))
            Message(run, o.dataFile + ": " + line);
        if (refusal->reason == balanced::GroupingRefusal::Reason::NoEstimates) Message(run, "give --by count.");
        if (o.write) Unchanged(run, o.dataFile);
        return Failed;
    }
    const balanced::GroupPlan& plan = std::get<balanced::GroupPlan>(outcome);
    PrintLines(run.out, balanced::PlanLines(plan, classes.Items()));
    if (!o.write) {
        Message(run, "nothing was written; give --write to store these groups in " + o.dataFile + ".");
        return Succeeded;
    }

    const std::vector<EntrantRecord> grouped = balanced::WithGroups(file.entrants, plan);
    try {
        RosterHolding(o.dataFile, grouped).RewriteRosterFile(kept);
    } catch (const platform::RunTimeError& e) {  // a file error, or more entrants than a roster holds
        if (dynamic_cast<const platform::FileInUseError*>(&e)) InUseMessage(run, e.path(), o.dataFile);
        else FileMessage(run, e.path(), e.what());
        // A replacement whose last step (making the rename safe on disk) failed has still put
        // the new content in place.
        if (exchange::DataFileHolds(o.dataFile, grouped)) {
            Message(run, o.dataFile + " holds the new groups, but the system could not make sure that they are "
                                      "safe on disk.");
        } else {
            Unchanged(run, o.dataFile);
        }
        return Failed;
    }
    run.out << "Groups written to " << o.dataFile << '\n';
    return Succeeded;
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

[[maybe_unused]] const bool registered = RegisterCommand(45, kName, AddGroups);

}  // namespace
}  // namespace zemlok::cli
