#include "sheetswin/sheet_choices.h"

#include "entrants/texts.h"
#include "platform/path_parts.h"
#include "screens/names.h"

namespace zemlok {

namespace sw = screens::sheets_window;

namespace {

// The rows as shown; each reads back by the name the command line takes (PaperNamed).
constexpr const char* PaperRows[] = {"A4", "Letter"};

}  // namespace

void FillPaperList(forms::Toolkit& tk) {
    const sheets::Paper system = sheets::SystemPaper();
    const forms::ListBox list = tk.control(sw::PaperList);
    for (const char* row : PaperRows) list.addItem(row);
    for (int k = 0; k < static_cast<int>(std::size(PaperRows)); ++k)
        if (sheets::PaperNamed(PaperRows[k]) == system) list.setIndex(k);
}

sheets::Paper ChosenPaper(forms::Toolkit& tk) {
    const forms::ListBox list = tk.control(sw::PaperList);
    const int row = list.index();
    if (row < 0) return sheets::SystemPaper();
    return sheets::PaperNamed(list.item(row)).value_or(sheets::SystemPaper());
}

std::string ChosenTitle(forms::Toolkit& tk, const EntrantRoster& roster) {
    const std::string typed = TrimSpaces(tk.control(sw::EventTitle).text());
    return typed.empty() ? platform::BaseName(roster.DataFileName()) : typed;
}

}  // namespace zemlok
