// The four print buttons: a sheet as a PDF file beside the data file.
#include "sheetswin/jobs.h"

#include "platform/path_parts.h"
#include "sheets/sheets.h"
#include "sheetswin/job_support.h"
#include "sheetswin/output_paths.h"

namespace zemlok {

namespace {

std::string SheetTitle(sheets::SheetKind kind) {
    switch (kind) {
        case sheets::SheetKind::Groups: return "Groups sheet";
        case sheets::SheetKind::Checkin: return "Check-in sheet";
        case sheets::SheetKind::Classes: return "Classes sheet";
        case sheets::SheetKind::All: return "All three sheets";
    }
    return "Sheet";
}

}  // namespace

void PrintSheet(forms::Toolkit& tk, const EntrantRoster& roster, sheets::SheetKind kind) {
    const std::string path = SheetPathFor(roster.DataFileName(), kind);
    const std::vector<EntrantRecord> entrants = HeldEntrants(roster);
    const std::vector<std::string> classes = ProgramClassItems(tk);
    WriteOutputFile(
        tk, roster, path,
        [&](auto kept) {
            // The data file's name heads every page: it is what the registrar named the event by.
            const sheets::SheetRequest request{.kind = kind,
                                               .paper = sheets::Paper::A4,
                                               .title = platform::BaseName(roster.DataFileName()),
                                               .date = sheets::SheetDateText()};
            sheets::WriteSheetFile(path, request, {entrants, classes}, kept);
        },
        {SheetTitle(kind) + " of " + std::to_string(entrants.size()) + " entrants written to " + path});
}

}  // namespace zemlok
