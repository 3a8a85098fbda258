// The four print buttons: a sheet as a PDF file beside the data file, with the window's title and
// paper.
#include "sheetswin/jobs.h"

#include "sheets/sheets.h"
#include "sheetswin/job_support.h"
#include "sheetswin/output_paths.h"
#include "sheetswin/sheet_choices.h"
#include "text/counted.h"

namespace zemlok {

void PrintSheet(const SheetsWindow& window, sheets::SheetKind kind) {
    const EntrantRoster& roster = window.state.roster;
    const std::string path = SheetPathFor(roster.DataFileName(), kind);
    const std::vector<EntrantRecord> entrants = HeldEntrants(roster);
    const std::vector<std::string>& classes = window.state.classes.Items();
    WriteOutputFile(
        window, path,
        [&](auto kept) {
            const sheets::SheetRequest request{.kind = kind,
                                               .paper = ChosenPaper(window.paper),
                                               .title = ChosenTitle(window.title, roster.DataFileName()),
                                               .date = sheets::SheetDateText()};
            sheets::WriteSheetFile(path, request, {entrants, classes}, window.pdf, kept);
        },
        {std::string(sheets::SheetKindTitle(kind)) + " of " + text::Counted(static_cast<std::int64_t>(entrants.size()), "entrant") +
         " written to " + path});
}

}  // namespace zemlok
