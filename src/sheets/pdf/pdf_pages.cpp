// The PDF module's entry point: the pages made into a PDF file with cairo. This module is the
// only code that sees cairo and pango. Text goes through pango with the DejaVu fonts, which have
// a glyph for every character of the PC character set, so each name prints with its accents.
#include <cairo-pdf.h>
#include <cairo.h>

#include <exception>
#include <memory>
#include <stdexcept>
#include <type_traits>

#include "sheets/pdf/pdf_interface.h"
#include "sheets/pdf/pdf_painter.h"

namespace sheets {
namespace {

template <typename T, void (*Free)(T*)>
struct Deleter {
    void operator()(T* p) const { Free(p); }
};
using Surface = std::unique_ptr<cairo_surface_t, Deleter<cairo_surface_t, cairo_surface_destroy>>;
using Context = std::unique_ptr<cairo_t, Deleter<cairo_t, cairo_destroy>>;

cairo_status_t AppendBytes(void* closure, const unsigned char* data, unsigned int length) {
    const auto* sink = static_cast<const zemlok_pdf_sink*>(closure);
    sink->append(sink->closure, reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

void ThrowOnCairoError(cairo_status_t status) {
    if (status != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error(std::string("The PDF could not be made: ") +
                                 cairo_status_to_string(status));
    }
}

// The pages as a PDF file's bytes.
void RenderPdf(const zemlok_pdf_document& document, const zemlok_pdf_sink& sink) {
    const PageSize size{document.paper_width, document.paper_height};
    Surface surface(cairo_pdf_surface_create_for_stream(
        AppendBytes, const_cast<zemlok_pdf_sink*>(&sink), size.width, size.height));
    ThrowOnCairoError(cairo_surface_status(surface.get()));
    cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_TITLE,
                                   ValidText(document.title).c_str());
    cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_CREATOR, "zemlok");
    if (document.creation_date != nullptr) {
        cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_CREATE_DATE,
                                       document.creation_date);
        cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_MOD_DATE,
                                       document.creation_date);
    }
    const zemlok_pdf_page* pages = document.pages;
    // Bookmarks: one per sheet, and under it one per section where it begins.
    int sheetOutline = CAIRO_PDF_OUTLINE_ROOT;
    for (std::size_t p = 0; p < document.page_count; ++p) {
        const std::string link = "page=" + std::to_string(p + 1);
        const zemlok_pdf_sheet& sheet = document.sheets[pages[p].sheet];
        if (p == 0 || pages[p - 1].sheet != pages[p].sheet) {
            sheetOutline = cairo_pdf_surface_add_outline(
                surface.get(), CAIRO_PDF_OUTLINE_ROOT, ValidText(sheet.name).c_str(),
                link.c_str(), cairo_pdf_outline_flags_t{});
        }
        for (std::size_t k = 0; k < pages[p].part_count; ++k) {
            const zemlok_pdf_part& part = pages[p].parts[k];
            const std::string_view heading = sheet.sections[part.section].heading;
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
        for (std::size_t p = 0; p < document.page_count; ++p) painter.page(document, pages[p], p + 1);
        ThrowOnCairoError(cairo_status(cr.get()));
    }
    cairo_surface_finish(surface.get());
    ThrowOnCairoError(cairo_surface_status(surface.get()));
}

}  // namespace
}  // namespace sheets

// The entry point (declared with C linkage by the interface) throws nothing: a failure leaves the
// module as its message.
extern "C" __attribute__((visibility("default"))) int zemlok_render_pdf_2(
    const zemlok_pdf_document* document, const zemlok_pdf_sink* sink) {
    try {
        sheets::RenderPdf(*document, *sink);
        return 0;
    } catch (const std::exception& e) {
        sink->fail(sink->closure, e.what());
    } catch (...) {
        sink->fail(sink->closure, "The PDF could not be made");
    }
    return 1;
}
static_assert(std::is_same_v<decltype(zemlok_render_pdf_2), zemlok_render_pdf_entry>);
