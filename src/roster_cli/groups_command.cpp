// groups DATAFILE --groups N: balanced run groups, printed as a plan; stored with --write. With
// --keep the posted groups stay; the club's rules come from the options and the event's groups
// file.
#include <memory>
#include <optional>

#include "balanced_groups/balanced_groups.h"
#include "balanced_groups/club_rules.h"
#include "jobs/groups_job.h"
#include "roster_cli/command.h"
#include "roster_cli/needs_options.h"

namespace zemlok::cli {
namespace {

constexpr const char* kGroupsName = "groups";

struct GroupsOptions {
    // Empty by, coDrivers and roles mean that the option was not given; RunGroups then leaves the
    // request's own value as it is.
    std::string dataFile, classes, by, coDrivers, novicePrefix = balanced::DefaultNovicePrefix;
    // Zero groups does not reach a job: --groups is required and its check takes 1 to MaxGroups.
    // Zero moves is what leaving out --moves means.
    int groups = 0, moves = 0;
    bool splitClasses = false, write = false, keep = false, spreadNovices = false;
    std::vector<std::string> together;
    std::string roles;
    NeedsOptionTexts needs;
};

int RunGroups(const GroupsOptions& o, Run& run) {
    jobs::DataFileStore store(run.files(), o.dataFile, o.classes);
    jobs::GroupsRequest request;
    // The request wants a function for the group count; this one gives the option's number at each
    // call. It holds a copy of the number, so it does not depend on o.
    request.groups = [n = o.groups] { return std::optional<int>(n); };
    // The option's check lets through only these two words, so when neither line applies --by was
    // not given and the request keeps its default measure.
    if (o.by == "time") request.measure = balanced::Measure::Time;
    if (o.by == "count") request.measure = balanced::Measure::Count;
    request.splitClasses = o.splitClasses;
    request.write = o.write;
    request.moves = o.moves;
    request.together = o.together;
    // Set only when given, so that the job can tell a choice on the command line from none and the
    // groups file's rule can stand. The check allows two words, hence what is not "together" here
    // is "apart".
    if (!o.coDrivers.empty())
        request.coDrivers = o.coDrivers == "together" ? balanced::CoDrivers::Together : balanced::CoDrivers::Apart;
    request.spreadNovices = o.spreadNovices;
    request.novicePrefix = o.novicePrefix;
    if (!o.roles.empty()) request.roles = o.roles;
    request.needs = o.needs.options();
    // The posted groups move only without --keep.
    request.ask = [keep = o.keep](const jobs::Question& q) {
        // The job's questions are answered here without asking anyone: moving posted groups gets
        // no with --keep and yes without it, and the other kinds go to jobs::AsRequested.
        return q.kind == jobs::Question::Kind::MovePosted ? !keep : jobs::AsRequested(q);
    };
    return Show(run, jobs::Run(request, store));
}

void AddGroups(CLI::App& program, Run& run) {
    auto o = std::make_shared<GroupsOptions>();
    CLI::App* c = program.add_subcommand(
        kGroupsName, "balanced run groups: co-drivers apart, classes whole, everyone placed; posted groups kept with --keep");
    c->add_option("DATAFILE", o->dataFile, "the data file of the entrants")->required()->type_name("FILE");
    // CLI11 puts a transform ahead of the checks, so "08" is cut to "8" before the range is
    // tested; "0" passes the transform and is then refused as below 1.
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
    CLI::Option* keep = c->add_flag(
        "--keep", o->keep, "keep the posted groups: an entrant whose group is 1 to N keeps it, only the others are placed");
    // Given without --keep this is a usage error, so RunGroups passes on a number other than 0
    // only along with --keep.
    c->add_option("--moves", o->moves,
                  "with --keep: at most K posted entrants may move where that makes the heaviest group lighter")
        ->type_name("K")
        ->transform(DecimalNumber())
        ->check(CLI::Range(0, 10000))
        ->needs(keep);
    // An option stored in a vector would go on taking the words after it; without extra arguments
    // it takes one for each --together. So "--together CAM-C,CAM-T --together CS" gives two
    // strings, the first still with its comma, and a data file's name after them stays a
    // positional.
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
    CLI::Option* roles = c->add_option(
        "--roles", o->roles, "the roles file: every working turn must be able to staff its roles from its members")
        ->type_name("FILE");
    AddNeedsOptions(*c, o->needs);
    // AddNeedsOptions has just set both pointers, so these two lines have to follow it. Stations
    // and needs matter only for staffing, which --roles asks for; without it either one is a usage
    // error.
    o->needs.stationsOption->needs(roles);
    o->needs.needsOption->needs(roles);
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
        "--codrivers overrides.\n"
        "With --roles FILE (a roles file as workers reads it) the groups must also let every working\n"
        "turn staff its roles: while group k runs, group k + 1 works (the first while the last runs),\n"
        "needing Timing 2, Grid 2, Start 1, a Captain a station (--stations) and Instructors for the\n"
        "running group's novices (--need changes one); the plan shows each turn's staffing, and when\n"
        "no grouping found can staff every turn nothing is written and the message says what the\n"
        "closest one lacks, role by role and turn by turn.\n"
        "With --write only the group numbers change, the records keep their\n"
        "order, and the data file is replaced whole; a data file in use by zemlok is refused. Exit\n"
        "status 1 when the grouping is impossible (more drivers share one car than there are groups,\n"
        "or more groups than entrants), the groups file cannot be taken or a file fails; 2 for a class\n"
        "--together names that the class file lacks.");
    // Runs inside the parsing, once the options have been checked. It holds run by reference, so
    // run must last until the parsing ends, while o is shared.
    c->callback([o, &run] { run.status = RunGroups(*o, run); });
}

}  // namespace

extern const Subcommand GroupsSubcommand{kGroupsName, AddGroups};

}  // namespace zemlok::cli
