/*
 * Fills the paper list and reads the window's paper and title back for a sheet. The chosen row is
 * read by its text, not its index, so a row added to PaperRows must be a name PaperNamed knows.
 */
#include "sheetswin/sheet_choices.h"

#include "entrants/texts.h"
#include "platform/path_parts.h"

namespace zemlok {

namespace {

// The rows as shown; each reads back by the name the command line takes (PaperNamed).
constexpr const char* PaperRows[] = {"A4", "Letter"};

}  // namespace

void FillPaperList(const forms::ListBox& paper) {
    const sheets::Paper system = sheets::SystemPaper();
    for (const char* row : PaperRows) paper.addItem(row);
    // When no row matches the system's paper, none is chosen here.
    for (int k = 0; k < static_cast<int>(std::size(PaperRows)); ++k)
        if (sheets::PaperNamed(PaperRows[k]) == system) paper.setIndex(k);
}

sheets::Paper ChosenPaper(const forms::ListBox& paper) {
    const int row = paper.index();
    if (row < 0) return sheets::SystemPaper();
    return sheets::PaperNamed(paper.item(row)).value_or(sheets::SystemPaper());
}

std::string ChosenTitle(const forms::TextBox& title, const std::string& dataFile) {
    const std::string typed = TrimSpaces(title.text());
    return typed.empty() ? platform::BaseName(dataFile) : typed;
}

}  // namespace zemlok
