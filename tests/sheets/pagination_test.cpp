#include <gtest/gtest.h>

#include "sheets/pagination.h"
#include "sheets/sheet_content.h"
#include "sheets/sheet_fixtures.h"
#include "sheets/text_sheet.h"

namespace {

using sheets::Page;
using sheets::PagePart;
using sheets::Section;
using sheets::SheetContent;

// A page of 10 units: a heading, the column headings, a gap and a row take one unit each.
const sheets::Table kOneUnitRows{{{"Name", sheets::CellKind::Text, {0, 0, 10}, 0, 100}}, 1, 1};

sheets::PageMeasure TenUnits(double body = 10) {
    sheets::PageMeasure m;
    m.body = body;
    m.sectionHeading = 1;
    m.partGap = 1;
    m.columnHeadings = [](const sheets::Table&) { return 1.0; };
    m.row = [](const sheets::Table& t) { return t.pdfRowHeight; };
    return m;
}

Section Rows(const std::string& heading, std::size_t count, bool startsPage = false) {
    Section s{heading, &kOneUnitRows, {}, startsPage};
    s.rows.resize(count);
    return s;
}

// Each page as its parts: section, first row, rows, continued.
using Layout = std::vector<std::vector<std::tuple<std::size_t, std::size_t, std::size_t, bool>>>;

Layout LayoutOf(const std::vector<Page>& pages) {
    Layout out;
    for (const Page& p : pages) {
        out.emplace_back();
        for (const PagePart& part : p.parts) {
            out.back().emplace_back(part.section, part.firstRow, part.rowCount, part.continued);
        }
    }
    return out;
}

TEST(Pagination, SectionsThatStartAPageDoSo) {
    const SheetContent sheet{"S", {Rows("A", 3, true), Rows("B", 3, true)}};
    EXPECT_EQ(LayoutOf(sheets::Paginate({sheet}, TenUnits())),
              (Layout{{{0, 0, 3, false}}, {{1, 0, 3, false}}}));
}

TEST(Pagination, FlowingSectionsShareAPageAndGoOnUnderTheirHeading) {
    // A takes 2 + 3; B's heading, column headings and gap take 3, leaving room for 2 of its rows.
    const SheetContent sheet{"S", {Rows("A", 3), Rows("B", 3)}};
    EXPECT_EQ(LayoutOf(sheets::Paginate({sheet}, TenUnits())),
              (Layout{{{0, 0, 3, false}, {1, 0, 2, false}}, {{1, 2, 1, true}}}));
}

TEST(Pagination, AHeadingIsNotLeftWithOneRowAtTheFootOfAPage) {
    const struct {
        std::size_t firstRows;
        Layout layout;
    } cases[] = {
        {4, {{{0, 0, 4, false}}, {{1, 0, 3, false}}}},  // room for one row of B: B moves on
        {5, {{{0, 0, 5, false}}, {{1, 0, 3, false}}}},  // no room at all
    };
    for (const auto& c : cases) {
        const SheetContent sheet{"S", {Rows("A", c.firstRows), Rows("B", 3)}};
        EXPECT_EQ(LayoutOf(sheets::Paginate({sheet}, TenUnits())), c.layout) << c.firstRows;
    }
    // A section of one row may close a page.
    const SheetContent single{"S", {Rows("A", 4), Rows("B", 1)}};
    EXPECT_EQ(LayoutOf(sheets::Paginate({single}, TenUnits())),
              (Layout{{{0, 0, 4, false}, {1, 0, 1, false}}}));
}

TEST(Pagination, ALongSectionSpansPages) {
    const SheetContent sheet{"S", {Rows("", 25)}};  // no heading: 9 rows a page
    EXPECT_EQ(LayoutOf(sheets::Paginate({sheet}, TenUnits())),
              (Layout{{{0, 0, 9, false}}, {{0, 9, 9, true}}, {{0, 18, 7, true}}}));
    const SheetContent exact{"S", {Rows("", 18)}};
    EXPECT_EQ(sheets::Paginate({exact}, TenUnits()).size(), 2u);
}

TEST(Pagination, EverySheetBeginsAPageAndHasOne) {
    const SheetContent empty{"E", {}};
    const SheetContent one{"O", {Rows("A", 2)}};
    const SheetContent emptySection{"Z", {Rows("A", 0)}};
    const auto pages = sheets::Paginate({one, empty, one, emptySection}, TenUnits());
    ASSERT_EQ(pages.size(), 4u);
    EXPECT_EQ(LayoutOf(pages),
              (Layout{{{0, 0, 2, false}}, {}, {{0, 0, 2, false}}, {{0, 0, 0, false}}}));
    for (std::size_t k = 0; k < 4; ++k) EXPECT_EQ(pages[k].sheet, k);
}

TEST(Pagination, APageTooSmallForARowStillMakesProgress) {
    const SheetContent sheet{"S", {Rows("A", 3)}};
    EXPECT_EQ(LayoutOf(sheets::Paginate({sheet}, TenUnits(1))),
              (Layout{{{0, 0, 1, false}}, {{0, 1, 1, true}}, {{0, 2, 1, true}}}));
}

// The 200-entrant roster on text pages: every entrant once, in the sheet's order, each page full
// but the last of a section.
TEST(Pagination, TwoHundredEntrantsOnTextPages) {
    const auto roster = sheetfix::Field200();
    const auto content =
        sheets::SheetsOfKind(sheets::SheetKind::All, {roster, sheetfix::Classes()});
    const auto pages = sheets::Paginate(content, sheets::TextMeasure());

    std::vector<std::size_t> pagesOfSheet(3);
    for (const Page& p : pages) ++pagesOfSheet[p.sheet];
    // Groups: the summary, then 40 entrants per group at 15 a page; check-in 15 a page; the
    // classes at 40 a class, one line each.
    EXPECT_EQ(pagesOfSheet, (std::vector<std::size_t>{1 + 5 * 3, 14, 5}));

    for (std::size_t sheet = 0; sheet < content.size(); ++sheet) {
        std::vector<int> printed, expected;
        for (const auto& s : content[sheet].sections) {
            for (const auto& r : s.rows) expected.push_back(r.entrant);
        }
        for (const Page& p : pages) {
            if (p.sheet != sheet) continue;
            for (const PagePart& part : p.parts) {
                const auto& rows = content[sheet].sections[part.section].rows;
                for (std::size_t r = part.firstRow; r < part.firstRow + part.rowCount; ++r) {
                    printed.push_back(rows[r].entrant);
                }
            }
        }
        EXPECT_EQ(printed, expected) << content[sheet].name;
    }
}

}  // namespace
