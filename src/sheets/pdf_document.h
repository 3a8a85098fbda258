#pragma once
// The sheets and their pages in the PDF module's form (sheets/pdf/pdf_interface.h): plain C
// structs that point into the C++ content, which must outlive them.
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "sheets/pagination.h"
#include "sheets/pdf/pdf_interface.h"
#include "sheets/sheet_layout.h"

namespace sheets {

class PdfDocumentForm {
public:
    PdfDocumentForm(const std::vector<SheetContent>& sheets, const std::vector<Page>& pages);
    PdfDocumentForm(const PdfDocumentForm&) = delete;
    PdfDocumentForm& operator=(const PdfDocumentForm&) = delete;

    // The document with these sheets and pages; paper, title and dates to be filled in.
    zemlok_pdf_document document() const;

private:
    const zemlok_pdf_table* tableFor(const Table& table);

    // Each vector's items are pointed at from the level above, so none grows once they are: the
    // inner vectors are moved in whole, which keeps their items where they are.
    std::deque<std::string> headings_;  // the column headings, each ending in a NUL
    std::vector<std::vector<zemlok_pdf_column>> columns_;
    std::deque<zemlok_pdf_table> tables_;
    std::vector<std::pair<const Table*, const zemlok_pdf_table*>> tableOf_;
    std::vector<std::vector<zemlok_pdf_cell>> cells_;
    std::vector<std::vector<zemlok_pdf_row>> rows_;
    std::vector<std::vector<zemlok_pdf_section>> sections_;
    std::vector<zemlok_pdf_sheet> sheets_;
    std::vector<std::vector<zemlok_pdf_part>> parts_;
    std::vector<zemlok_pdf_page> pages_;
};

}  // namespace sheets
