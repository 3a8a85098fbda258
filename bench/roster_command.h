#pragma once
// zemlok-roster run inside a benchmark's process, as its main runs it, in the current folder.
#include <sstream>
#include <string>
#include <vector>

#include "roster_cli/program.h"

namespace bench {

// Runs zemlok-roster with these arguments (the program's name put before them); its exit status,
// and what it wrote to standard error in `errors` when given. A PDF goes through the module at
// pdfModule, by default the program's own.
inline int RunRosterCommand(std::vector<std::string> args, std::string* errors = nullptr,
                            const std::string& pdfModule = {}) {
    args.insert(args.begin(), "zemlok-roster");
    std::vector<const char*> argv;
    for (const auto& a : args) argv.push_back(a.c_str());
    std::ostringstream out, err;
    const int status = zemlok::cli::RunRosterProgram(static_cast<int>(argv.size()), argv.data(), out, err,
                                                     zemlok::cli::CommandSetUp::Named, pdfModule);
    if (errors != nullptr) *errors = err.str();
    return status;
}

}  // namespace bench
