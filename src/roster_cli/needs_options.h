#pragma once
// What the subcommands that weigh the work of the groups share: the stations and the needs of a
// working turn, "--stations S" and "--need ROLE=N".
#include <CLI/CLI.hpp>

#include <string>
#include <vector>

#include "workers/work_turns.h"

namespace zemlok::cli {

struct NeedsOptionTexts {
    int stations = workers::DefaultStations;
    std::vector<std::string> needs;  // "ROLE=N", each checked
    CLI::Option* stationsOption = nullptr;
    CLI::Option* needsOption = nullptr;

    // The needs the options give.
    workers::NeedsOptions options() const;
};

// Adds both options to the subcommand.
void AddNeedsOptions(CLI::App& command, NeedsOptionTexts& texts);

}  // namespace zemlok::cli
