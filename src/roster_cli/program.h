#pragma once
// The zemlok-roster program: its command line, the subcommand that runs, and its exit status.
#include <iosfwd>
#include <memory>
#include <string>

#include "platform/file_system.h"

namespace zemlok::cli {

inline constexpr const char* ProgramName = "zemlok-roster";
inline constexpr const char* ProgramVersion = "zemlok-roster 1.0";

// Exit statuses.
inline constexpr int Succeeded = 0;
inline constexpr int Failed = 1;  // the job failed, or the check found problems
inline constexpr int UsageError = 2;

// Which subcommands are set up before the command line is parsed. Setting them all up costs more
// than most jobs, so by default only the one the first word names exactly is; without such a
// word (none, --help, --version, a word that names none) they all are. The help, every usage
// error and the exit status come out the same either way.
enum class CommandSetUp { Named, All };

// Parses the command line and runs the subcommand it names; results go to out, messages to err.
// A PDF is made by the PDF module at pdfModule, by default the program's own. Every file is read
// and written through `files`, which the run owns: by default the machine's own in the current
// directory. Returns the exit status: 0 success, 1 the job failed or the check found problems, 2
// a usage error.
int RunRosterProgram(int argc, const char* const* argv, std::ostream& out, std::ostream& err,
                     CommandSetUp setUp = CommandSetUp::Named, const std::string& pdfModule = {},
                     std::unique_ptr<platform::FileSystem> files = nullptr);

}  // namespace zemlok::cli
