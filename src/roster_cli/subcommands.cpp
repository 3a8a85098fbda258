// The subcommands of zemlok-roster, in the order the help lists them: a constant table, so that
// nothing is registered before the program starts. A new subcommand is its own file, which
// defines its Subcommand (command.h), and one line here.
#include "roster_cli/command.h"

namespace zemlok::cli {

extern const Subcommand ImportSubcommand, ExportSubcommand, PrintSubcommand, CheckSubcommand, GroupsSubcommand,
    WorkersSubcommand;

namespace {

constexpr const Subcommand* Table[] = {
    &ImportSubcommand, &ExportSubcommand, &PrintSubcommand, &CheckSubcommand, &GroupsSubcommand, &WorkersSubcommand,
};

}  // namespace

std::span<const Subcommand* const> Subcommands() { return Table; }

}  // namespace zemlok::cli
