/*
 * Adds the title and paper options of printed sheets, and wraps a yes-or-no function as a
 * validator, so that an unknown name is refused during parsing and not when the job runs.
 */
#include "roster_cli/page_options.h"

namespace zemlok::cli {
namespace {

bool KnownPaper(const std::string& name) { return sheets::PaperNamed(name).has_value(); }

}  // namespace

CLI::Validator Accepted(std::string what, bool (*ok)(const std::string&)) {
    // CLI11 reads an empty result as accepted and a text as the error.
    return CLI::Validator([what, ok](std::string& text) { return ok(text) ? std::string() : what + ": " + text; },
                          "");
}

std::optional<sheets::Paper> PageOptions::chosenPaper() const {
    // A name given has already passed KnownPaper, so nullopt here means that --paper was left out.
    return paper.empty() ? std::nullopt : sheets::PaperNamed(paper);
}

void AddPageOptions(CLI::App& command, PageOptions& options) {
    command.add_option("--title", options.title, "the title at the top of every page (default: the data file's name)")
        ->type_name("TEXT");
    command
        .add_option("--paper", options.paper,
                    "the PDF's paper size (default: the system's, as PAPERSIZE or /etc/papersize sets it; "
                    "A4 when none is set)")
        ->type_name("a4|letter")
        ->check(Accepted("unknown paper", KnownPaper));
}

}  // namespace zemlok::cli
