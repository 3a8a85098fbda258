/*
 * Turns sheets and pages into the plain C arrays that the PDF module reads. Inner arrays are
 * filled completely before their address is stored one level up, from cells to rows to sections to
 * sheets; moving a finished vector into a member then leaves its buffer in place, so the address
 * holds. Cell texts, section headings and sheet names are borrowed, so the sheets must outlive
 * this form, and the form must outlive what document() returns.
 */
#include "sheets/pdf_document.h"

#include "sheets/pdf_page_frame.h"

namespace sheets {
namespace {

// The tables' places are given for the width the module scales from.
static_assert(TableWidth == ZEMLOK_PDF_TABLE_WIDTH);

// How the module draws a cell of the kind; the compiler names a kind missing here.
int PdfCellKind(CellKind kind) {
    switch (kind) {
        case CellKind::Text: return ZEMLOK_PDF_TEXT;
        case CellKind::Number: return ZEMLOK_PDF_NUMBER;
        case CellKind::CarNumber: return ZEMLOK_PDF_CAR_NUMBER;
        case CellKind::Mark: return ZEMLOK_PDF_MARK;
        case CellKind::Box: return ZEMLOK_PDF_BOX;
        case CellKind::TickBox: return ZEMLOK_PDF_TICK_BOX;
        case CellKind::SignatureLine: return ZEMLOK_PDF_SIGNATURE_LINE;
        case CellKind::Bar: return ZEMLOK_PDF_BAR;
    }
    return ZEMLOK_PDF_TEXT;
}

}  // namespace

PdfDocumentForm::PdfDocumentForm(const std::vector<SheetContent>& sheets, const std::vector<Page>& pages) {
    for (const SheetContent& sheet : sheets) {
        std::vector<zemlok_pdf_section> sections;
        for (const Section& section : sheet.sections) {
            std::vector<zemlok_pdf_cell> cells;
            for (const Row& row : section.rows) {
                for (const Cell& cell : row.cells) cells.push_back({cell.text.c_str(), cell.fraction});
            }
            std::vector<zemlok_pdf_row> rows;
            std::size_t at = 0;
            for (const Row& row : section.rows) {
                // Rows are slices of the section's one cell array: rows of 3 and 2 cells start at
                // 0 and 3.
                rows.push_back({cells.data() + at, row.cells.size()});
                at += row.cells.size();
            }
            sections.push_back({section.heading.c_str(), tableFor(*section.table), rows.data(), rows.size()});
            cells_.push_back(std::move(cells));
            rows_.push_back(std::move(rows));
        }
        sheets_.push_back({sheet.name.c_str(), sections.data(), sections.size()});
        sections_.push_back(std::move(sections));
    }
    for (const Page& page : pages) {
        std::vector<zemlok_pdf_part> parts;
        for (const PagePart& part : page.parts) {
            parts.push_back({part.section, part.firstRow, part.rowCount, part.continued ? 1 : 0});
        }
        pages_.push_back({page.sheet, parts.data(), parts.size()});
        parts_.push_back(std::move(parts));
    }
}

const zemlok_pdf_table* PdfDocumentForm::tableFor(const Table& table) {
    // Compared by address, so sections sharing a Table share its form, while an equal copy gets
    // its own.
    for (const auto& [known, form] : tableOf_) {
        if (known == &table) return form;
    }
    std::vector<zemlok_pdf_column> columns;
    for (const Column& c : table.columns) {
        // The heading is copied, and its characters are pointed to from here on, as is the form
        // below; headings_ and tables_ must therefore keep their elements in place as they grow.
        const std::string& heading = headings_.emplace_back(c.heading);
        columns.push_back({heading.c_str(), PdfCellKind(c.kind), c.pdfX, c.pdfWidth});
    }
    const zemlok_pdf_table& form =
        tables_.emplace_back(zemlok_pdf_table{columns.data(), columns.size(), table.pdfRowHeight});
    columns_.push_back(std::move(columns));
    tableOf_.emplace_back(&table, &form);
    return &form;
}

// Title and date are empty strings rather than null, since the form is given neither.
zemlok_pdf_document PdfDocumentForm::document() const {
    zemlok_pdf_document d{};
    d.sheets = sheets_.data();
    d.sheet_count = sheets_.size();
    d.pages = pages_.data();
    d.page_count = pages_.size();
    d.title = "";
    d.date = "";
    return d;
}

}  // namespace sheets
