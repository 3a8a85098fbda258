// groups DATAFILE --groups N: balanced run groups, printed as a plan; stored with --write. With
// --keep the posted groups stay; the club's rules come from the options and the event's groups
// file.
#include <memory>
#include <optional>
#include <ostream>

#include "balanced_groups/balanced_groups.h"
#include "balanced_groups/club_rules.h"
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
    std::string dataFile, classes, by, coDrivers, novicePrefix = balanced::DefaultNovicePrefix;
    int groups = 0, moves = 0;
    bool splitClasses = false, write = false, keep = false, spreadNovices = false;
    std::vector<std::string> together;
};

void Unchanged(Run& run, const std::string& dataFile) {
    Message(run, "no groups were written; " + dataFile + " is unchanged.");
}

// The grouping asked for: the options, then the club's rules of the groups file beside the data
// file (--together adds to its sets, --codrivers overrides it). A rule that cannot be taken is
// said and its exit status returned.
std::optional<int> ClubRulesInto(const GroupsOptions& o, const ClassTable& classes, balanced::GroupingOptions& options,
                                 Run& run) {
    auto read = balanced::ReadClubRulesBeside(o.dataFile, classes.Items());
    if (const auto* error = std::get_if<std::string>(&read)) {
        Message(run, balanced::ClubRulesFileBeside(o.dataFile) + ": " + *error);
        return Failed;
    }
    const balanced::ClubRules& rules = std::get<balanced::ClubRules>(read);
    options.together = rules.together;
    for (const std::string& names : o.together) {
        auto named = balanced::ClassesNamed(names, classes.Items());
        if (const auto* error = std::get_if<std::string>(&named)) {
            Message(run, "--together: " + *error);
            return UsageError;
        }
        options.together.push_back(std::get<std::vector<int>>(named));
    }
    options.coDrivers = o.coDrivers.empty() ? rules.coDrivers.value_or(balanced::CoDrivers::Apart)
                        : o.coDrivers == "together" ? balanced::CoDrivers::Together
                                                    : balanced::CoDrivers::Apart;
    return std::nullopt;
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
    options.keepPosted = o.keep;
    options.moves = o.moves;
    options.spreadNovices = o.spreadNovices;
    options.novicePrefix = o.novicePrefix;
    if (const std::optional<int> refused = ClubRulesInto(o, classes, options, run)) {
        if (o.write) Unchanged(run, o.dataFile);
        return *refused;
    }
    const balanced::GroupingOutcome outcome = balanced::BalanceGroups(file.entrants, classes.Items(), options);
    if (const auto* refusal = std::get_if<balanced::GroupingRefusal>(&outcome)) {
        for (const std::string& line : balanced::RefusalLines(*refusal, file.entrants))
            Message(run, o.dataFile + ": " + line);
        if (refusal->reason == balanced::GroupingRefusal::Reason::NoEstimates) Message(run, "give --by count.");
        if (o.write) Unchanged(run, o.dataFile);
        return Failed;
    }
    const balanced::GroupPlan& plan = std::get<balanced::GroupPlan>(outcome);
    PrintLines(run.out, balanced::PlanLines(plan, classes.Items(), file.entrants));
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
        kName, "balanced run groups: co-drivers apart, classes whole, everyone placed; posted groups kept with --keep");
    c->add_option("DATAFILE", o->dataFile, "the data file of the entrants")->required()->type_name("FILE");
    c->add_option("-g,--groups", o->groups, "the number of groups, 1 to 10 (at most the number of entrants)")
        ->required()
        ->type_name("N")
        ->check(CLI::Range(1, balanced::MaxGroups));
    c->add_option("--by", o->by,
                  "balance the sum of estimated laps (time) or the number of cars (count); by default time "
                  "when every entrant has an estimate, else count")
        ->type_name("time|count")
        ->check(CLI::IsMember({"time", "count"}));
    c->add_flag("--split-classes", o->splitClasses,
                "place entrants one by one; classes may then be split over groups");
    CLI::Option* keep = c->add_flag(
        "--keep", o->keep, "keep the posted groups: an entrant whose group is 1 to N keeps it, only the others are placed");
    c->add_option("--moves", o->moves,
                  "with --keep: at most K posted entrants may move where that makes the heaviest group lighter")
        ->type_name("K")
        ->check(CLI::Range(0, 10000))
        ->needs(keep);
    c->add_option("--together", o->together,
                  "classes that run in one group, names separated by commas (give it again for another set)")
        ->type_name("CLASSES")
        ->allow_extra_args(false);
    c->add_option("--codrivers", o->coDrivers,
                  "the drivers of one car in different groups (apart, the default) or in one group (together)")
        ->type_name("apart|together")
        ->check(CLI::IsMember({"apart", "together"}));
    c->add_flag("--spread-novices", o->spreadNovices,
                "spread the novices over the groups: their counts differ by at most 2, or as little as the classes allow");
    c->add_option("--novice-prefix", o->novicePrefix,
                  "a novice's class name begins with this, letters in any case (NOV unless given)")
        ->type_name("P");
    c->add_flag("--write", o->write, "store the groups in the data file (else only print the plan)");
    AddClassesOption(*c, o->classes);
    c->footer(
        "Prints one line a group (its cars, the total of their estimated laps, its novices when there\n"
        "are any, its classes), then \"Largest group NN% of the ideal\" and notes. Every entrant gets a\n"
        "group from 1 to N; drivers of one car (one names the other's number as a shared number) run in\n"
        "different groups; a class stays in one group unless drivers of one car run in it, and then it\n"
        "is split into as few groups as that allows. By time, an entrant without an estimate counts as\n"
        "the median of the others. The same roster gives the same groups every time; a roster that has\n"
        "groups keeps as many entrants as can be in the numbers they had, and the plan says how many\n"
        "changed group.\n"
        "With --keep no posted entrant moves but where the drivers of one car break their rule (listed\n"
        "as forced); every other entrant is placed, with its class where the rules allow, and listed\n"
        "first (\"Placed: NAME (car N) in group G\"); --moves K lets a few whole classes move, each\n"
        "listed. Re-run with --keep after late entries: the posted sheets stay true.\n"
        "The event's groups file, groups.txt beside the data file, holds the club's rules, a line each:\n"
        "\"Together: CAM-C, CAM-T, CAM-S\" and \"Co-drivers: together\"; --together adds to them and\n"
        "--codrivers overrides. With --write only the group numbers change, the records keep their\n"
        "order, and the data file is replaced whole; a data file in use by zemlok is refused. Exit\n"
        "status 1 when the grouping is impossible (more drivers share one car than there are groups,\n"
        "or more groups than entrants), the groups file cannot be taken or a file fails; 2 for a class\n"
        "--together names that the class file lacks.");
    c->callback([o, &run] { run.status = RunGroups(*o, run); });
}

[[maybe_unused]] const bool registered = RegisterCommand(45, kName, AddGroups);

}  // namespace
}  // namespace zemlok::cli
