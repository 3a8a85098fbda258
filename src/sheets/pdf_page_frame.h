#pragma once
// The PDF page: its size for each paper, and the room its parts take, in points. The sheets
// library pours the sheets onto pages of this size; the PDF module draws them in the same frame.
#include "sheets/pagination.h"
#include "sheets/sheets.h"

namespace sheets {

struct PaperSize {
    double width = 0;
    double height = 0;
};

PaperSize PaperSizeOf(Paper paper);

// The room the parts of a page take, in the frame the module draws (the ZEMLOK_PDF_ sizes of
// sheets/pdf/pdf_interface.h).
PageMeasure PdfMeasure(Paper paper);

}  // namespace sheets
