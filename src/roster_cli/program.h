#pragma once
// The zemlok-roster program: its command line, the subcommand that runs, and its exit status.
#include <iosfwd>

namespace zemlok::cli {

// Parses the command line and runs the subcommand it names; results go to out, messages to err.
// Returns the exit status: 0 success, 1 the job failed or the check found problems, 2 a usage
// error.
int RunRosterProgram(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

}  // namespace zemlok::cli
