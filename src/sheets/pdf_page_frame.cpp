/*
 * Turns a paper size into the heights, in points, that pagination fills.
 */
#include "sheets/pdf_page_frame.h"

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
    // Header, footer and both margins come off the height: Letter leaves 792 - 72 - 50 - 22 = 648
    // points.
    m.body = PaperSizeOf(paper).height - 2 * Margin - HeaderHeight - FooterHeight;
    m.sectionHeading = SectionHeadingHeight;
    m.partGap = PartGap;
    m.columnHeadings = [](const Table&) { return ColumnHeadingsHeight; };
    m.row = [](const Table& t) { return t.pdfRowHeight; };
    return m;
}

}  // namespace sheets
