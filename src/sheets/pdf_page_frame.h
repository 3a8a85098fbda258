#pragma once
// The PDF page: its size for each paper, and the room its parts take, in points. The sheets
// library pours the sheets onto pages of this size; the PDF module draws them in the same frame.
#include "sheets/pagination.h"
#include "sheets/pdf/pdf_interface.h"
#include "sheets/sheets.h"

namespace sheets {

struct PaperSize {
    double width = 0;
    double height = 0;
};

// The page's frame, in points, as the module draws it.
constexpr double Margin = ZEMLOK_PDF_MARGIN;
constexpr double HeaderHeight = ZEMLOK_PDF_HEADER_HEIGHT;
constexpr double FooterHeight = ZEMLOK_PDF_FOOTER_HEIGHT;
constexpr double SectionHeadingHeight = ZEMLOK_PDF_SECTION_HEADING_HEIGHT;
constexpr double ColumnHeadingsHeight = ZEMLOK_PDF_COLUMN_HEADINGS_HEIGHT;
constexpr double PartGap = ZEMLOK_PDF_PART_GAP;

PaperSize PaperSizeOf(Paper paper);

PageMeasure PdfMeasure(Paper paper);

}  // namespace sheets
