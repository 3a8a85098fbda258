#include "sheetswin/result_list.h"

#include <algorithm>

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
            if (c.name == sw::ResultList.name) return c.width - 2;
        return 1;
    }();
    return width;
}

}  // namespace

std::vector<std::string> ResultRows(const std::vector<std::string>& lines, int width) {
    std::vector<std::string> rows;
    std::size_t past = 0;
    // Rows past the limit are only counted.
    const auto add = [&](std::string row) {
        if (rows.size() < MaxResultRows) rows.push_back(std::move(row));
        else ++past;
    };
    for (const std::string& line : lines) {
        const std::vector<std::string> first = forms::WrapText(line, width);
        add(first.front());
        if (first.size() == 1) continue;
        // The first row is the start of the line as written; the rest is broken again at the
        // width left beside the indent.
        std::string rest = line.substr(first.front().size());
        rest.erase(0, rest.find_first_not_of(' '));
        for (const std::string& piece : forms::WrapText(rest, std::max(1, width - Indent)))
            add(std::string(Indent, ' ') + piece);
    }
    if (past > 0) {
        // The last row kept makes room for the note.
        rows.back() = "... and " + std::to_string(past + 1) + " more rows";
    }
    return rows;
}

void ShowResult(const forms::ListBox& results, const std::vector<std::string>& lines) {
    results.clear();
    for (std::string& row : ResultRows(lines, ListTextWidth())) results.addItem(std::move(row));
    results.setIndex(-1);
}

}  // namespace zemlok
