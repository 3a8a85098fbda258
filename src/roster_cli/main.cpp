// zemlok-roster: the roster jobs before and after the event, from the command line. This file
// leaves the command line's library to the subcommands' library: every file that includes it
// builds the library's validators again at the start.
#include <cerrno>
#include <csignal>
#include <iostream>

#include "platform/file_error.h"
#include "roster_cli/program.h"

int main(int argc, char** argv) {
    // A write past the file-size limit then fails with EFBIG, told as "Disk full", instead of
    // ending the program half-way; a file being replaced is left as it was.
    std::signal(SIGXFSZ, SIG_IGN);
    const int status = zemlok::cli::RunRosterProgram(argc, argv, std::cout, std::cerr);
    std::cout.flush();
    if (!std::cout) {
        std::cerr << zemlok::cli::ProgramName << ": standard output: " << platform::MessageForErrno(errno) << '\n';
        return zemlok::cli::Failed;
    }
    return status;
}
