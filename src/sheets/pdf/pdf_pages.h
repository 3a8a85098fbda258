#pragma once
// The PDF page: its size for each paper, and the room its parts take, in points.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "sheets/pagination.h"
#include "sheets/sheet_layout.h"
#include "sheets/sheets.h"

namespace sheets {

struct PaperSize {
    double width = 0;
    double height = 0;
};

PaperSize PaperSizeOf(Paper paper);

PageMeasure PdfMeasure(Paper paper);

// The pages as a PDF file's bytes; `creation` (seconds since 1970) fixes the file's creation
// date, else the file gets the moment it is made.
std::string RenderPdf(const std::vector<SheetContent>& sheets, const std::vector<Page>& pages,
                      Paper paper, const std::string& title, const std::string& date,
                      const std::optional<std::int64_t>& creation);

}  // namespace sheets
