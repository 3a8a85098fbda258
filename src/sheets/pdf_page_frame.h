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

// The page's frame, in points.
constexpr double Margin = 36;        // half an inch on every side
constexpr double HeaderHeight = 50;  // title, sheet name, rule
constexpr double FooterHeight = 22;  // page number
constexpr double SectionHeadingHeight = 22;
constexpr double ColumnHeadingsHeight = 16;
constexpr double PartGap = 12;

PaperSize PaperSizeOf(Paper paper);

PageMeasure PdfMeasure(Paper paper);

}  // namespace sheets
