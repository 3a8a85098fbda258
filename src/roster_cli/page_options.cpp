#include "roster_cli/page_options.h"

#include "platform/path_parts.h"
#include "sheets/sheet_date.h"

namespace zemlok::cli {
namespace {

bool KnownPaper(const std::string& name) { return sheets::PaperNamed(name).has_value(); }

}  // namespace

CLI::Validator Accepted(std::string what, bool (*ok)(const std::string&)) {
    return CLI::Validator([what, ok](std::string& text) { return ok(text) ? std::string() : what + ": " + text; },
                          "");
}

sheets::Paper PageOptions::chosenPaper() const { return paper.empty() ? sheets::SystemPaper() : *sheets::PaperNamed(paper); }

std::string PageOptions::chosenTitle(const std::string& dataFile) const {
    return title.empty() ? platform::BaseName(dataFile) : title;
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

std::optional<std::string> SheetDate(Run& run) {
    try {
        return sheets::SheetDateText();
    } catch (const sheets::SheetDateError& e) {
        Message(run, e.what());
        return std::nullopt;
    }
}

}  // namespace zemlok::cli
