#pragma once
// The plain-text form of the sheets: 80 columns, pages of a fixed length separated by form feeds,
// ready for a line printer or lp.
#include <string>
#include <vector>

#include "sheets/pagination.h"
#include "sheets/sheet_layout.h"

namespace sheets {

constexpr int TextPageWidth = 80;
// Lines of a text page, footer included: fits a Letter or an A4 page at six lines an inch inside
// the usual print margins, so no page spills onto the next sheet of paper.
constexpr int TextPageLines = 56;

PageMeasure TextMeasure();

std::string RenderText(const std::vector<SheetContent>& sheets, const std::vector<Page>& pages,
                       const std::string& title, const std::string& date);

}  // namespace sheets
