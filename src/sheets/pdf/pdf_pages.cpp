// The PDF renderer: the only code that sees cairo and pango. Text goes through pango with the
// DejaVu fonts, which have a glyph for every character of the PC character set, so each name
// prints with its accents.
#include "sheets/pdf/pdf_pages.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <memory>
#include <stdexcept>

#include "sheets/pdf/pdf_painter.h"
#include "sheets/print_texts.h"
#include "sheets/sheet_content.h"
#include "sheets/sheet_date.h"

namespace sheets {
namespace {

template <typename T, void (*Free)(T*)>
struct Deleter {
    void operator()(T* p) const { Free(p); }
};
using Surface = std::unique_ptr<cairo_surface_t, Deleter<cairo_surface_t, cairo_surface_destroy>>;
using Context = std::unique_ptr<cairo_t, Deleter<cairo_t, cairo_destroy>>;

cairo_status_t AppendBytes(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

void ThrowOnCairoError(cairo_status_t status) {
    if (status != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error(std::string("The PDF could not be made: ") +
                                 cairo_status_to_string(status));
    }
}

}  // namespace

PaperSize PaperSizeOf(Paper paper) {
    switch (paper) {
        case Paper::Letter: return {612, 792};
        case Paper::A4: break;
    }
    return {595.276, 841.89};  // 210 x 297 mm
}

PageMeasure PdfMeasure(Paper paper) {
    PageMeasure m;
    m.body = PaperSizeOf(paper).height - 2 * Margin - HeaderHeight - FooterHeight;
    m.sectionHeading = SectionHeadingHeight;
    m.partGap = PartGap;
    m.columnHeadings = [](const Table&) { return ColumnHeadingsHeight; };
    m.row = [](const Table& t) { return t.pdfRowHeight; };
    return m;
}

std::string RenderPdf(const std::vector<SheetContent>& sheets, const std::vector<Page>& pages,
                      Paper paper, const std::string& title, const std::string& date,
                      const std::optional<std::int64_t>& creation) {
    const PaperSize size = PaperSizeOf(paper);
    std::string out;
    {
        Surface surface(
            cairo_pdf_surface_create_for_stream(AppendBytes, &out, size.width, size.height));
        ThrowOnCairoError(cairo_surface_status(surface.get()));
        cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_TITLE,
                                       ValidText(title).c_str());
        cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_CREATOR, "zemlok");
        if (creation) {
            const std::string when = IsoDateTimeOf(*creation);
            cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_CREATE_DATE,
                                           when.c_str());
            cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_MOD_DATE,
                                           when.c_str());
        }
        // Bookmarks: one per sheet, and under it one per section where it begins.
        int sheetOutline = CAIRO_PDF_OUTLINE_ROOT;
        for (std::size_t p = 0; p < pages.size(); ++p) {
            const std::string link = "page=" + std::to_string(p + 1);
            const SheetContent& sheet = sheets[pages[p].sheet];
            if (p == 0 || pages[p - 1].sheet != pages[p].sheet) {
                sheetOutline = cairo_pdf_surface_add_outline(
                    surface.get(), CAIRO_PDF_OUTLINE_ROOT, ValidText(sheet.name).c_str(),
                    link.c_str(), cairo_pdf_outline_flags_t{});
            }
            for (const PagePart& part : pages[p].parts) {
                const std::string& heading = sheet.sections[part.section].heading;
                if (!part.continued && !heading.empty()) {
                    cairo_pdf_surface_add_outline(surface.get(), sheetOutline,
                                                  ValidText(heading).c_str(), link.c_str(),
                                                  cairo_pdf_outline_flags_t{});
                }
            }
        }

        {
            Context cr(cairo_create(surface.get()));
            PdfPainter painter(cr.get(), size);
            for (std::size_t p = 0; p < pages.size(); ++p) {
                painter.page(sheets, pages[p], p + 1, pages.size(), title, date);
            }
            ThrowOnCairoError(cairo_status(cr.get()));
        }
        cairo_surface_finish(surface.get());
        ThrowOnCairoError(cairo_surface_status(surface.get()));
    }
    return out;
}

std::string SheetPdf(const SheetRequest& request, const SheetInput& input) {
    const std::vector<SheetContent> content = SheetsOfKind(request.kind, input);
    return RenderPdf(content, Paginate(content, PdfMeasure(request.paper)), request.paper,
                     PrintableText(request.title), request.date, ReproducibleEpoch());
}

}  // namespace sheets
