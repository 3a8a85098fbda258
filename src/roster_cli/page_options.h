#pragma once
// What the subcommands that print sheets share: their title and paper options, the date of the
// sheets, and a validator for names a library knows.
#include <CLI/CLI.hpp>

#include <optional>
#include <string>

#include "roster_cli/command.h"
#include "sheets/sheets.h"

namespace zemlok::cli {

// A text that `ok` accepts; anything else is a usage error, "what: text".
CLI::Validator Accepted(std::string what, bool (*ok)(const std::string&));

struct PageOptions {
    std::string title;  // empty: the data file's name
    std::string paper;  // empty: the system's
    sheets::Paper chosenPaper() const;
    std::string chosenTitle(const std::string& dataFile) const;
};

// "--title TEXT" and "--paper a4|letter".
void AddPageOptions(CLI::App& command, PageOptions& options);

// The date the sheets carry (the PDF's creation date reads the same setting); nothing, after
// the message, when SOURCE_DATE_EPOCH holds no number of seconds: a setting of the caller's, a
// usage error as an option would be.
std::optional<std::string> SheetDate(Run& run);

}  // namespace zemlok::cli
