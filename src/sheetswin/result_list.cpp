#include "sheetswin/result_list.h"

#include "forms/text_wrap.h"
#include "screens/names.h"
#include "screens/windows.h"

namespace zemlok {

namespace sw = screens::sheets_window;

namespace {

constexpr int Indent = 2;

// The columns inside the list's frame, from its definition.
int ListTextWidth() {
    static const int width = [] {
        for (const forms::ControlDef& c : screens::SheetsWindow().controls)
            if (c.name == sw::ResultList) return c.width - 2;
        return 1;
    }();
    return width;
}

}  // namespace

std::vector<std::string> ResultRows(const std::vector<std::string>& lines, int width) {
    std::vector<std::string> rows;
    for (const std::string& line : lines) {
        // Wrapped at the narrower width throughout, so that every row after the first still fits
        // once indented.
        const std::vector<std::string> pieces = forms::WrapText(line, std::max(1, width - Indent));
        for (std::size_t k = 0; k < pieces.size(); ++k)
            rows.push_back(k == 0 ? pieces[k] : std::string(Indent, ' ') + pieces[k]);
    }
    return rows;
}

void ShowResult(forms::Toolkit& tk, const std::vector<std::string>& lines) {
    while (tk.itemCount(sw::Window, sw::ResultList) > 0) tk.removeItem(sw::Window, sw::ResultList, 0);
    for (std::string& row : ResultRows(lines, ListTextWidth())) tk.addItem(sw::Window, sw::ResultList, std::move(row));
    tk.setListIndex(sw::Window, sw::ResultList, -1);
}

}  // namespace zemlok
