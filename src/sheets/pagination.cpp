#include "sheets/pagination.h"

#include <algorithm>
#include <cmath>

namespace sheets {
namespace {

// Rows that fit into the room left; none when the room is negative.
std::size_t RowsFitting(double room, double rowHeight) {
    if (room < 0) return 0;
    // A hair of tolerance, so that rows that fill the page exactly are not pushed off it.
    return static_cast<std::size_t>(std::floor(room / rowHeight + 1e-9));
}

}  // namespace

std::vector<Page> Paginate(const std::vector<SheetContent>& sheets, const PageMeasure& measure) {
    std::vector<Page> pages;
    for (std::size_t sheet = 0; sheet < sheets.size(); ++sheet) {
        Page page{sheet, {}};
        double used = 0;
        auto turnPage = [&] {
            pages.push_back(std::move(page));
            page = Page{sheet, {}};
            used = 0;
        };

        const auto& sections = sheets[sheet].sections;
        for (std::size_t si = 0; si < sections.size(); ++si) {
            const Section& section = sections[si];
            if (section.startsPage && !page.parts.empty()) turnPage();
            const double rowHeight = measure.row(*section.table);
            const std::size_t rows = section.rows.size();
            std::size_t first = 0;
            for (;;) {
                const bool continued = first > 0;
                const double head = (page.parts.empty() ? 0 : measure.partGap) +
                                    (section.heading.empty() ? 0 : measure.sectionHeading) +
                                    measure.columnHeadings(*section.table);
                const std::size_t left = rows - first;
                std::size_t take =
                    std::min(left, RowsFitting(measure.body - used - head, rowHeight));
                // A heading with a single row at the foot of a page helps no one.
                const std::size_t wanted = std::min<std::size_t>(left, 2);
                const bool fits = left == 0 ? measure.body - used - head >= 0 : take >= wanted;
                if (!fits && !page.parts.empty()) {
                    turnPage();
                    continue;
                }
                if (left > 0) take = std::max<std::size_t>(take, 1);
                page.parts.push_back({si, first, take, continued});
                used += head + static_cast<double>(take) * rowHeight;
                first += take;
                if (first == rows) break;
                turnPage();
            }
        }
        if (!page.parts.empty() || pages.empty() || pages.back().sheet != sheet) turnPage();
    }
    return pages;
}

}  // namespace sheets
