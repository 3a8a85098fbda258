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
    for (const char* row : PaperRows) tk.addItem(sw::Window, sw::PaperList, row);
    for (int k = 0; k < static_cast<int>(std::size(PaperRows)); ++k)
        if (sheets::PaperNamed(PaperRows[k]) == system) tk.setListIndex(sw::Window, sw::PaperList, k);
}

sheets::Paper ChosenPaper(forms::Toolkit& tk) {
    const int row = tk.listIndex(sw::Window, sw::PaperList);
    if (row < 0) return sheets::SystemPaper();
    return sheets::PaperNamed(tk.item(sw::Window, sw::PaperList, row)).value_or(sheets::SystemPaper());
}

std::string ChosenTitle(forms::Toolkit& tk, const EntrantRoster& roster) {
    const std::string typed = TrimSpaces(tk.text(sw::Window, sw::EventTitle));
    return typed.empty() ? platform::BaseName(roster.DataFileName()) : typed;
}

}  // namespace zemlok
