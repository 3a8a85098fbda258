#pragma once
// What the subcommands that print sheets share: their title and paper options, and a validator
// for names a library knows.
#include <CLI/CLI.hpp>

#include <optional>
#include <string>

#include "sheets/sheets.h"

namespace zemlok::cli {

// A text that `ok` accepts; anything else is a usage error, "what: text".
CLI::Validator Accepted(std::string what, bool (*ok)(const std::string&));

struct PageOptions {
    std::string title;  // empty: the data file's name
    std::string paper;  // empty: the system's
    // The paper named, or nothing for the system's.
    std::optional<sheets::Paper> chosenPaper() const;
};

// "--title TEXT" and "--paper a4|letter".
void AddPageOptions(CLI::App& command, PageOptions& options);

}  // namespace zemlok::cli
