// workers DATAFILE -o OUT: who works where in each turn, from the stored groups and the roles
// file, as CSV or as the worker sheet.
#include <memory>
#include <ostream>

#include "entrants/class_table.h"
#include "exchange/data_file.h"
#include "exchange/roles_file.h"
#include "exchange/workers_export.h"
#include "platform/file_error.h"
#include "platform/files.h"
#include "roster_check/roster_check.h"
#include "roster_cli/command.h"
#include "roster_cli/page_options.h"
#include "sheets/sheets.h"
#include "sheets/worker_sheet.h"
#include "text/counted.h"
#include "workers/members.h"
#include "workers/work_assignment.h"
#include "workers/work_text.h"

namespace zemlok::cli {
namespace {

constexpr const char* kName = "workers";

struct WorkersOptions {
    std::string dataFile, roles, output, classes;
    PageOptions page;
    int stations = workers::DefaultStations;
    std::vector<std::string> needs;
};

bool IsCsv(const std::string& path) {
    std::string lowered = path;
    for (char& c : lowered) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return lowered.ends_with(".csv");
}

bool KnownOutput(const std::string& path) { return IsCsv(path) || sheets::SheetFormatOf(path).has_value(); }
bool KnownNeed(const std::string& text) { return workers::GivenNeedOf(text).has_value(); }

int RunWorkers(const WorkersOptions& o, Run& run) {
    const bool rolesGiven = !o.roles.empty();
    const std::string rolesPath = rolesGiven ? o.roles : exchange::DefaultRolesPath(o.dataFile);
    const std::vector<platform::KeptFile> kept = {
        {o.dataFile, "data file"}, {o.classes, "class file"}, {rolesPath, "roles file"}};
    if (const platform::KeptFile* k = platform::KeptFileNamedBy(o.output, kept)) {
        Message(run, o.output + ": the output would replace the " + k->role + ".  Nothing was written.");
        return Failed;
    }
    const bool csv = IsCsv(o.output);
    std::optional<std::string> date;
    if (!csv && !(date = SheetDate(run))) return UsageError;
    const exchange::DataFileRoster file = exchange::ReadDataFile(o.dataFile);
    const ClassTable classes = ReadClassTable(o.classes);
    for (const auto& f : check::RecordsNotLoaded(file.records, file.entrants.size(), file.endsAtBlankLastName))
        Message(run, o.dataFile + ": " + f.text + " (nor given work)");

    exchange::RolesFile roles;
    try {
        roles = exchange::ReadRolesFileAt(rolesPath);
    } catch (const platform::FileError& e) {
        FileMessage(run, e.path().empty() ? rolesPath : e.path(), e.what());
        if (!rolesGiven)
            Message(run, "the roles file is looked for beside the data file (NAME-roles.csv for NAME.DAT) unless "
                         "--roles names it.");
        Message(run, "nothing was written.");
        return Failed;
    }
    if (!roles.succeeded()) {
        for (const std::string& line : exchange::RolesFileErrorLines(roles)) Message(run, rolesPath + ": " + line);
        Message(run, "nothing was written.");
        return Failed;
    }
    for (const std::string& line : exchange::RolesFileLines(roles)) run.out << rolesPath << ": " << line << '\n';
    const workers::MemberMatch match = workers::MatchMembers(file.entrants, roles.members);
    for (const std::string& line : workers::MatchLines(match, file.entrants)) run.out << rolesPath << ": " << line << '\n';

    workers::NeedsOptions needs;
    needs.stations = o.stations;
    for (const std::string& text : o.needs) {
        const workers::GivenNeed need = *workers::GivenNeedOf(text);
        needs.given[workers::RoleIndex(need.role)] = need.count;
    }
    const workers::WorkOutcome outcome = workers::AssignWork(file.entrants, match.rolesOf, classes.Items(), needs);
    if (const auto* refusal = std::get_if<workers::WorkRefusal>(&outcome)) {
        Message(run, o.dataFile + ": " + workers::RefusalText(*refusal));
        Message(run, "nothing was written.");
        return Failed;
    }
    const workers::WorkAssignment& work = std::get<workers::WorkAssignment>(outcome);
    PrintLines(run.out, workers::StaffingLines(work));

    if (csv) {
        platform::ReplaceFileContents(o.output, exchange::WorkersCsv(file.entrants, classes.Items(), work), kept);
    } else {
        const sheets::WorkerSheetRequest request{
            .paper = o.page.chosenPaper(),
            .title = o.page.chosenTitle(o.dataFile),
            .date = *date,
        };
        sheets::WriteWorkerSheetFile(o.output, request, {file.entrants, classes.Items(), work}, run.pdf, kept);
    }
    run.out << "Work of " << text::Counted(static_cast<std::int64_t>(file.entrants.size()), "entrant")
            << " written to " << o.output << '\n';
    if (!work.staffed()) {
        std::int64_t short_ = 0;
        for (const workers::TurnWork& t : work.turns) short_ += t.staffed() ? 0 : 1;
        Message(run, text::Counted(short_, "turn") + " cannot be staffed: " +
                         (csv ? "" : "the sheet marks ") + (short_ == 1 ? "its" : "their") +
                         (csv ? " empty slots have no row." : " empty slots NOT STAFFED."));
        return Failed;
    }
    return Succeeded;
}

void AddWorkers(CLI::App& program, Run& run) {
    auto o = std::make_shared<WorkersOptions>();
    CLI::App* c = program.add_subcommand(
        kName, "who works where while each group runs, from the stored groups and the roles file");
    c->add_option("DATAFILE", o->dataFile, "the data file, its run groups stored")->required()->type_name("FILE");
    c->add_option("-o,--output", o->output,
                  "the output, written whole: .csv for a row an entrant, .pdf or .txt for the worker sheet")
        ->required()
        ->type_name("FILE")
        ->check(Accepted("the output's name must end in .csv, .pdf or .txt", KnownOutput));
    c->add_option("--roles", o->roles,
                  "the roles file, CSV or tab-separated (default: NAME-roles.csv beside the data file NAME.DAT)")
        ->type_name("FILE");
    c->add_option("--stations", o->stations, "the corner stations, a captain each (default 5)")
        ->type_name("S")
        ->transform(DecimalNumber())
        ->check(CLI::Range(1, workers::MaxStations));
    c->add_option("--need", o->needs,
                  "how many a turn needs of a role, instead of its rule (Timing=3); may be given for each role")
        ->type_name("ROLE=N")
        ->check(Accepted("not a role and a number from 0 to 200", KnownNeed));
    AddPageOptions(*c, o->page);
    AddClassesOption(*c, o->classes);
    c->footer(
        "While group k runs, group k + 1 works the course, and the first group while the last runs.\n"
        "A working turn needs Timing 2, Grid 2, Start 1, a Captain for each station and Instructors\n"
        "for the novices of the running group (at least 3, one for every 4 entrants of a class\n"
        "beginning with NOV); --need changes one (for Instructor, the least number). Who may fill a\n"
        "role comes from the roles file: a row a member, named by First Name and Last Name (or Name)\n"
        "and by Number where given; columns named for the roles (Instructor, Timing, Grid, Start,\n"
        "Captain) holding Yes, Y, X, 1 or True, or a Roles column naming them (by ; or , apart).\n"
        "Rows that match no entrant, or two, are listed. Each member fills at most one role a turn,\n"
        "as many slots filled as can be; the rest of the working group are workers, spread over the\n"
        "stations. The CSV has a row an entrant: Works during, Role, Station, First Name, Last Name,\n"
        "Number, Class (Role Worker for those without one). The sheet has a page a turn, headed\n"
        "\"Group 2 works while group 1 runs\", with a box to tick and a line to sign for everyone.\n"
        "Exit status 1 when a turn cannot be staffed (after writing; the sheet marks the gaps), when\n"
        "the groups leave no one to work, or a file fails.");
    c->callback([o, &run] { run.status = RunWorkers(*o, run); });
}

[[maybe_unused]] const bool registered = RegisterCommand(50, kName, AddWorkers);

}  // namespace
}  // namespace zemlok::cli
