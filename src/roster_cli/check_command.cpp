// check DATAFILE: what a registrar must fix before the event, one finding a line.
#include <memory>
#include <ostream>

#include "jobs/check_job.h"
#include "roster_cli/command.h"

namespace zemlok::cli {
namespace {

constexpr const char* kCheckName = "check";

struct CheckOptions {
    std::string dataFile, classes;
};

// The request carries no settings; the paths reach the job through the store, and what Show
// returns becomes the run's status.
int RunCheck(const CheckOptions& o, Run& run) {
    jobs::DataFileStore store(run.files(), o.dataFile, o.classes);
    return Show(run, jobs::Run(jobs::CheckRequest{}, store));
}

void AddCheck(CLI::App& program, Run& run) {
    // The parser writes into these fields, and the callback reads them, only after this function
    // has returned. The callback's copy of the pointer keeps them alive until then.
    auto o = std::make_shared<CheckOptions>();
    CLI::App* c = program.add_subcommand(kCheckName, "list what must be fixed before the event");
    c->add_option("DATAFILE", o->dataFile, "the data file to check")->required()->type_name("FILE");
    AddClassesOption(*c, o->classes);
    c->footer(
        "Finds car numbers used twice (also a shared number that is another entrant's car number\n"
        "without the sharing named back), a shared number held by several entrants of which none is\n"
        "the one meant (none listing back, none of the class or its novice variant), likely co-drivers\n"
        "not linked (one car text, numbers 100 apart or the same in two classes), drivers sharing a car\n"
        "in one run group (unless the groups file beside the data file says \"Co-drivers: together\"),\n"
        "one driver twice in one run group, classes outside the class file, entrants without a group\n"
        "while others have one, and empty last names.\n"
        "Ends with \"N findings\"; the exit status is 1 when there are any.");
    // The run is captured by reference, so it must outlive the parsing.
    c->callback([o, &run] { run.status = RunCheck(*o, run); });
}

}  // namespace

// A const at namespace scope is private to its source file by default; extern lets other files
// link to this one.
extern const Subcommand CheckSubcommand{kCheckName, AddCheck};

}  // namespace zemlok::cli
