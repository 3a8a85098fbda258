/*
 * Gives each paper's size in points and the heights by which pagination fills a PDF page, so that
 * page breaks are settled before the module draws.
 */
#include "sheets/pdf_page_frame.h"

#include "sheets/pdf/pdf_interface.h"

namespace sheets {

PaperSize PaperSizeOf(Paper paper) {
    switch (paper) {
        case Paper::Letter: return {612, 792};
        case Paper::A4: break;
    }
    return {595.276, 841.89};  // 210 x 297 mm
}

PageMeasure PdfMeasure(Paper paper) {
    PageMeasure m;
    m.body = PaperSizeOf(paper).height - 2 * ZEMLOK_PDF_MARGIN - ZEMLOK_PDF_HEADER_HEIGHT - ZEMLOK_PDF_FOOTER_HEIGHT;
    m.sectionHeading = ZEMLOK_PDF_SECTION_HEADING_HEIGHT;
    m.partGap = ZEMLOK_PDF_PART_GAP;
    m.columnHeadings = [](const Table&) { return ZEMLOK_PDF_COLUMN_HEADINGS_HEIGHT; };
    // Row height belongs to the table, so sections may differ.
    m.row = [](const Table& t) { return t.pdfRowHeight; };
    return m;
}

}  // namespace sheets
