// The program sets up only the subcommand its first word names; the help, the usage errors and
// the exit statuses must be those of the program with every subcommand set up.
#include <string>
#include <vector>

#include "cli_fixture.h"
#include "roster_cli/command.h"

namespace {

using zemlok::cli::CommandSetUp;
using SetUpOfSubcommands = cli_test::RosterCommandLine;

// Exit statuses: 0 also covers --version, 1 is a job that ran and found something to report, 2 is
// a command line that was refused.
constexpr int kHelp = 0, kFound = 1, kUsage = 2;

TEST_F(SetUpOfSubcommands, HelpErrorsAndStatusesAreThoseOfTheProgramWithEverySubcommand) {
    // The fixture's class file has positions 0 to 2, so class 9 gives check something to find and
    // its plain run ends with kFound.
    Write("roster.dat", cli_test::RecordBytes(cli_test::Entrant("Ann", "Lee", 12, 9)));
    struct Case {
        std::vector<std::string> args;
        int status;
    };
    // The first word decides which subcommand is set up, so the cases vary what stands there:
    // nothing, an option, an unknown or misspelt name, and a real name followed by too much, too
    // little or another subcommand's name.
    std::vector<Case> cases = {
        {{}, kUsage},
        {{"--help"}, kHelp},
        {{"--version"}, kHelp},
        {{"--help", "check"}, kHelp},
        {{"frobnicate", "roster.dat"}, kUsage},
        {{"Check", "roster.dat"}, kUsage},  // names are matched exactly
        {{"chec", "roster.dat"}, kUsage},
        {{"--check", "roster.dat"}, kUsage},
        {{"check", "roster.dat", "b.dat"}, kUsage},
        {{"check", "roster.dat", "export"}, kUsage},  // another subcommand's name after a job's
        {{"check", "check", "roster.dat"}, kUsage},
        {{"check", "--version"}, kUsage},
        {{"check", "--classes"}, kUsage},
        {{"check", "--help", "export"}, kHelp},
        {{"check", "roster.dat"}, kFound},  // the job runs: class 9 is outside the class file
    };
    // Taken from the program's own table, so a subcommand added there is covered without a change
    // here.
    for (const zemlok::cli::Subcommand* command : zemlok::cli::Subcommands()) {
        cases.push_back({{command->name, "--help"}, kHelp});
        cases.push_back({{command->name}, kUsage});  // each needs a file
        cases.push_back({{command->name, "--no-such-option", "roster.dat"}, kUsage});
    }
    for (const Case& c : cases) {
        std::string line;
        for (const std::string& a : c.args) line += " " + a;
        const cli_test::Outcome named = Run(c.args, CommandSetUp::Named);
        const cli_test::Outcome all = Run(c.args, CommandSetUp::All);
        EXPECT_EQ(named.status, c.status) << line << "\n" << named.err;
        EXPECT_EQ(named.status, all.status) << line;
        EXPECT_EQ(named.out, all.out) << line;
        EXPECT_EQ(named.err, all.err) << line;
        // Two empty outputs would also compare equal, so the stream that should carry the text is
        // checked: standard error for usage errors, standard output for help and findings.
        EXPECT_NE((c.status == kUsage ? named.err : named.out), "") << line;
    }
    EXPECT_EQ(dir.names(), (std::vector<std::string>{"Class.txt", "roster.dat"}));
}

TEST_F(SetUpOfSubcommands, HelpListsEverySubcommandAndAMisspeltOptionIsNamed) {
    const std::string help = Run({"--help"}).out;
    // The line break, two spaces and trailing space match the name as an entry of the list, not as
    // a word inside some description.
    for (const zemlok::cli::Subcommand* command : zemlok::cli::Subcommands())
        EXPECT_NE(help.find("\n  " + std::string(command->name) + " "), std::string::npos) << command->name << "\n" << help;

    const cli_test::Outcome checkHelp = Run({"check", "--help"});
    EXPECT_EQ(checkHelp.status, kHelp);
    EXPECT_NE(checkHelp.out.find("Usage: zemlok-roster check [OPTIONS] DATAFILE"), std::string::npos) << checkHelp.out;
    EXPECT_NE(checkHelp.out.find("--classes"), std::string::npos) << checkHelp.out;

    // With --clases unknown, Class.txt is taken as the data file, which leaves roster.dat over;
    // the message therefore names both. Only its first line is compared.
    const cli_test::Outcome misspelt = Run({"check", "--clases", "Class.txt", "roster.dat"});
    EXPECT_EQ(misspelt.status, kUsage);
    EXPECT_EQ(misspelt.out, "");
    EXPECT_EQ(misspelt.err.substr(0, misspelt.err.find('\n')), "The following arguments were not expected: roster.dat --clases")
        << misspelt.err;

    // Unlike a misspelt option, an unknown first word is not named in the first line.
    const cli_test::Outcome unknown = Run({"frobnicate"});
    EXPECT_EQ(unknown.status, kUsage);
    EXPECT_EQ(unknown.err.substr(0, unknown.err.find('\n')), "A subcommand is required") << unknown.err;
}

}  // namespace
