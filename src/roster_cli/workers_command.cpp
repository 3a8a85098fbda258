// workers DATAFILE -o OUT: who works where in each turn, from the stored groups and the roles
// file, as CSV or as the worker sheet.
#include <memory>

#include "jobs/workers_job.h"
#include "roster_cli/command.h"
#include "roster_cli/needs_options.h"
#include "roster_cli/page_options.h"
#include "sheets/sheets.h"
#include "entrants/novice_classes.h"
#include "workers/work_turns.h"

namespace zemlok::cli {
namespace {

constexpr const char* kWorkersName = "workers";

struct WorkersOptions {
    // roles stays empty without --roles and goes to the job like that; the help says which file is
    // then read.
    std::string dataFile, roles, output, classes;
    PageOptions page;
    NeedsOptionTexts needs;
    std::string novicePrefix = DefaultNovicePrefix;
};

// Two tests share the endings: IsWorkersCsv answers for the CSV and SheetFormatOf for the sheet. A
// name that neither takes is refused in the parsing, before RunWorkers is called.
bool KnownOutput(const std::string& path) {
    return jobs::IsWorkersCsv(path) || sheets::SheetFormatOf(path).has_value();
}

int RunWorkers(const WorkersOptions& o, Run& run) {
    jobs::DataFileStore store(run.files(), o.dataFile, o.classes);
    // options() fills in only the stations and the given needs, so the prefix is added to this
    // local value before it goes into the request; the options in o stay as parsed.
    workers::NeedsOptions needs = o.needs.options();
    needs.novicePrefix = o.novicePrefix;
    // A title not given goes on as an empty string and a paper not given as nullopt, so the job
    // can tell them from chosen ones.
    const jobs::WorkersRequest request{.output = o.output,
                                       .roles = o.roles,
                                       .needs = needs,
                                       .paper = o.page.chosenPaper(),
                                       .title = o.page.title,
                                       .pdf = run.pdf};
    // Show makes 0, 1 or 2 of the job's outcome, and the callback stores it for the program to
    // return.
    return Show(run, jobs::Run(request, store));
}

void AddWorkers(CLI::App& program, Run& run) {
    // Holds the targets of the options below, those of the shared page and needs options too.
    // CLI11 writes into them while parsing, so the callback's shared pointer must keep them alive
    // until then.
    auto o = std::make_shared<WorkersOptions>();
    CLI::App* c = program.add_subcommand(
        kWorkersName, "who works where while each group runs, from the stored groups and the roles file");
    c->add_option("DATAFILE", o->dataFile, "the data file, its run groups stored")->required()->type_name("FILE");
    c->add_option("-o,--output", o->output,
                  "the output, written whole: .csv for a row an entrant, .pdf or .txt for the worker sheet")
        ->required()
        ->type_name("FILE")
        ->check(Accepted("the output's name must end in .csv, .pdf or .txt", KnownOutput));
    c->add_option("--roles", o->roles,
                  "the roles file, CSV or tab-separated (default: NAME-roles.csv beside the data file NAME.DAT)")
        ->type_name("FILE");
    // Unlike in the groups subcommand, these two options are not tied to --roles: this job has a
    // default roles file, so they have a use without it.
    AddNeedsOptions(*c, o->needs);
    c->add_option("--novice-prefix", o->novicePrefix,
                  "a novice's class name begins with this, letters in any case (NOV unless given)")
        ->type_name("P");
    AddPageOptions(*c, o->page);
    AddClassesOption(*c, o->classes);
    c->footer(
        "While group k runs, group k + 1 works the course, and the first group while the last runs.\n"
        "A working turn needs Timing 2, Grid 2, Start 1, a Captain for each station and Instructors\n"
        "for the novices of the running group (at least 3, one for every 4 entrants of a class\n"
        "beginning with NOV, or --novice-prefix); --need changes one (for Instructor, the least\n"
        "number). Who may fill a role comes from the roles file: a row a member, named by First Name\n"
        "and Last Name (or Name) and by Number where given; columns named for the roles (Instructor,\n"
        "Timing, Grid, Start, Captain) holding Yes, Y, X, 1 or True, or a Roles column naming them\n"
        "(by ; or , apart).\n"
        "Rows that match no entrant, or two, are listed. Each member fills at most one role a turn,\n"
        "as many slots filled as can be; the rest of the working group are workers, spread over the\n"
        "stations. The CSV has a row an entrant: Works during, Role, Station, First Name, Last Name,\n"
        "Number, Class (Role Worker for those without one). The sheet has a page a turn, headed\n"
        "\"Group 2 works while group 1 runs\", with a box to tick and a line to sign for everyone.\n"
        "Exit status 1 when a turn cannot be staffed (after writing; the sheet marks the gaps), when\n"
        "the groups leave no one to work, or a file fails.");
    c->callback([o, &run] { run.status = RunWorkers(*o, run); });
}

}  // namespace

extern const Subcommand WorkersSubcommand{kWorkersName, AddWorkers};

}  // namespace zemlok::cli
