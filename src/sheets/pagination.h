#pragma once
// Page breaks: the sheets' sections poured onto pages of a given size, a section that does not
// fit going on under its heading on the next page.
#include <cstddef>
#include <functional>
#include <vector>

#include "sheets/sheet_layout.h"

namespace sheets {

// How much room the parts of a page take, in the medium's own unit (lines, points).
struct PageMeasure {
    double body = 0;            // the room between the page header and the footer
    double sectionHeading = 0;  // a section's heading
    double partGap = 0;         // between two parts on one page
    std::function<double(const Table&)> columnHeadings;  // above the rows of every part
    std::function<double(const Table&)> row;
};

// A run of one section's rows on one page.
struct PagePart {
    std::size_t section = 0;
    std::size_t firstRow = 0;
    std::size_t rowCount = 0;
    bool continued = false;  // the section began on an earlier page
};

struct Page {
    std::size_t sheet = 0;  // which of the sheets printed
    std::vector<PagePart> parts;
};

// Every sheet begins on a new page and has at least one (a sheet with nothing to list has one
// page without parts). A section marked so begins on a new page; the others follow on the same
// page when its heading and two of its rows (or all, if fewer) still fit. A page always takes at
// least one row, so even a page too small for one row makes progress.
std::vector<Page> Paginate(const std::vector<SheetContent>& sheets, const PageMeasure& measure);

}  // namespace sheets
