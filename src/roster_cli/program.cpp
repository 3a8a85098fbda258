/*
 * Sets up the subcommands, parses the command line and gives back the exit status. The job runs
 * inside app.parse, through the callback of the subcommand that was named, and leaves its result
 * in run.status, which is returned after a normal parse. Parse errors, with help and version among
 * them, and other exceptions come out of that same call, and the catch clauses turn them into a
 * status.
 */
#include "roster_cli/program.h"

#include <algorithm>
#include <cstring>
#include <exception>
#include <new>
#include <ostream>
#include <string>

#include "platform/file_error.h"
#include "platform/machine_files.h"
#include "roster_cli/command.h"

namespace zemlok::cli {

namespace {

std::span<const Subcommand* const> CommandsToSetUp(int argc, const char* const* argv, CommandSetUp setUp) {
    const std::span<const Subcommand* const> commands = Subcommands();
    if (setUp == CommandSetUp::All || argc < 2) return commands;
    const auto named = std::find_if(commands.begin(), commands.end(),
                                    [&](const Subcommand* c) { return std::strcmp(c->name, argv[1]) == 0; });
    if (named == commands.end()) return commands;
    // A view of one entry within the constant table, not a copy, so it stays valid after the
    // return.
    return {named, 1};
}

}  // namespace

int RunRosterProgram(int argc, const char* const* argv, std::ostream& out, std::ostream& err, CommandSetUp setUp,
                     const std::string& pdfModule, std::unique_ptr<platform::FileSystem> files) {
    CLI::App app{"Roster jobs before and after the event, on the data files and class file of zemlok.",
                 ProgramName};
    app.set_version_flag("--version", ProgramVersion, "print the version and exit");
    app.require_subcommand(1);
    app.footer(
        "Run 'zemlok-roster SUBCOMMAND --help' for the options of each.\n"
        "Exit status: 0 success; 1 the job failed, or check found problems; 2 a usage error.");

    if (!files) files = std::make_unique<platform::MachineFiles>();
    // The callbacks keep a reference to this object, so it must exist before the setups and last
    // until the parsing has ended. The default for files is put in first, as Run::files()
    // dereferences the pointer without a test.
    Run run{out, err, std::move(files), Succeeded, sheets::PdfModule(pdfModule)};
    for (const Subcommand* command : CommandsToSetUp(argc, argv, setUp)) command->setup(app, run);

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // Help and version are asked for and succeed; anything else is a usage error.
        return app.exit(e, out, err) == 0 ? Succeeded : UsageError;
    } catch (const std::bad_alloc&) {
        // The jobs tell their own failures (jobs/outcome.h); this is the parsing's.
        Message(run, platform::OutOfMemoryMessage);
        return Failed;
    } catch (const std::exception& e) {
        // A fault of the program: still a message and status 1, never an abort.
        Message(run, std::string("internal error: ") + e.what());
        return Failed;
    } catch (...) {
        Message(run, "internal error");
        return Failed;
    }
    return run.status;
}

}  // namespace zemlok::cli
