// The PDF renderer: the only code that sees cairo and pango. Text goes through pango with the
// DejaVu fonts, which have a glyph for every character of the PC character set, so each name
// prints with its accents.
#include "sheets/pdf/pdf_pages.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "sheets/print_texts.h"
#include "sheets/sheet_content.h"
#include "sheets/sheet_date.h"

namespace sheets {
namespace {

constexpr double Margin = 36;         // half an inch on every side
constexpr double HeaderHeight = 50;   // title, sheet name, rule
constexpr double FooterHeight = 22;   // page number
constexpr double SectionHeading = 22;
constexpr double ColumnHeadings = 16;
constexpr double PartGap = 12;
constexpr double MinimumFontSize = 5;  // a text too long for its cell shrinks down to this

struct FontStyle {
    const char* family;
    double size;
};

constexpr FontStyle kBody{"DejaVu Sans", 9};
constexpr FontStyle kCarNumber{"DejaVu Sans Bold", 13};
constexpr FontStyle kMark{"DejaVu Sans", 6.5};
constexpr FontStyle kColumnHeading{"DejaVu Sans Bold", 7.5};
constexpr FontStyle kSectionHeading{"DejaVu Sans Bold", 12};
constexpr FontStyle kTitle{"DejaVu Sans Bold", 14};
constexpr FontStyle kSmall{"DejaVu Sans", 9};

template <typename T, void (*Free)(T*)>
struct Deleter {
    void operator()(T* p) const { Free(p); }
};
using Surface = std::unique_ptr<cairo_surface_t, Deleter<cairo_surface_t, cairo_surface_destroy>>;
using Context = std::unique_ptr<cairo_t, Deleter<cairo_t, cairo_destroy>>;
void UnrefObject(void* p) { g_object_unref(p); }
using GObjectPtr = std::unique_ptr<void, Deleter<void, UnrefObject>>;
using FontDescription =
    std::unique_ptr<PangoFontDescription, Deleter<PangoFontDescription, pango_font_description_free>>;

cairo_status_t AppendBytes(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

void ThrowOnCairoError(cairo_status_t status) {
    if (status != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error(std::string("The PDF could not be made: ") + cairo_status_to_string(status));
    }
}

// The text as valid UTF-8, which pango and the PDF's metadata need: a title taken from a file name
// may hold bytes that are not.
std::string ValidText(const std::string& utf8) {
    if (g_utf8_validate(utf8.data(), static_cast<gssize>(utf8.size()), nullptr)) return utf8;
    gchar* valid = g_utf8_make_valid(utf8.data(), static_cast<gssize>(utf8.size()));
    std::string out(valid);
    g_free(valid);
    return out;
}

bool AlignsRight(CellKind kind) { return kind == CellKind::Number || kind == CellKind::CarNumber; }

enum class Align { Left, Right, Centre };

// Draws the pages onto a cairo PDF surface.
class PdfPainter {
public:
    PdfPainter(cairo_t* cr, PaperSize size) : cr_(cr), size_(size) {
        context_.reset(pango_cairo_create_context(cr));
        auto* context = static_cast<PangoContext*>(context_.get());
        // Sizes are in points: one user unit of a PDF surface.
        pango_cairo_context_set_resolution(context, 72);
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        pango_cairo_context_set_font_options(context, options);
        cairo_font_options_destroy(options);
        layout_.reset(pango_layout_new(context));
        scale_ = (size.width - 2 * Margin) / TableWidth;
    }

    void page(const std::vector<SheetContent>& sheets, const Page& page, std::size_t number,
              std::size_t total, const std::string& title, const std::string& date) {
        const SheetContent& sheet = sheets[page.sheet];
        header(title, sheet.name, date);
        double y = Margin + HeaderHeight;
        for (std::size_t k = 0; k < page.parts.size(); ++k) {
            const PagePart& part = page.parts[k];
            const Section& section = sheet.sections[part.section];
            if (k > 0) y += PartGap;
            if (!section.heading.empty()) {
                text(section.heading + (part.continued ? " (continued)" : ""), kSectionHeading, Margin, y,
                     size_.width - 2 * Margin, SectionHeading, Align::Left);
                y += SectionHeading;
            }
            columnHeadings(*section.table, y);
            y += ColumnHeadings;
            for (std::size_t r = part.firstRow; r < part.firstRow + part.rowCount; ++r) {
                row(*section.table, section.rows[r], y);
                y += section.table->pdfRowHeight;
            }
        }
        if (page.parts.empty()) {
            text("No entrants", kBody, Margin, y, size_.width - 2 * Margin, SectionHeading, Align::Left);
        }
        text("page " + std::to_string(number) + " of " + std::to_string(total), kSmall, Margin,
             size_.height - Margin - FooterHeight, size_.width - 2 * Margin, FooterHeight, Align::Centre);
        cairo_show_page(cr_);
    }

private:
    void header(const std::string& title, const std::string& sheetName, const std::string& date) {
        const double width = size_.width - 2 * Margin;
        const double dateWidth = textWidth(date, kSmall);
        text(title, kTitle, Margin, Margin, width - dateWidth - 12, 20, Align::Left);
        text(date, kSmall, Margin, Margin, width, 20, Align::Right);
        text(sheetName, kBody, Margin, Margin + 20, width, 16, Align::Left);
        line(Margin, Margin + HeaderHeight - 8, Margin + width, 1.0, 0);
    }

    void columnHeadings(const Table& table, double y) {
        cairo_set_source_rgb(cr_, 0.25, 0.25, 0.25);
        for (const Column& c : table.columns) {
            if (c.heading.empty()) continue;
            const Align align = AlignsRight(c.kind)                                  ? Align::Right
                                : c.kind == CellKind::Box || c.kind == CellKind::TickBox ? Align::Centre
                                                                                      : Align::Left;
            text(std::string(c.heading), kColumnHeading, x(c), y, width(c), ColumnHeadings, align);
        }
        cairo_set_source_rgb(cr_, 0, 0, 0);
        line(Margin, y + ColumnHeadings - 1, Margin + TableWidth * scale_, 0.8, 0);
    }

    void row(const Table& table, const Row& row, double top) {
        const double h = table.pdfRowHeight;
        const bool marked = std::any_of(table.columns.begin(), table.columns.end(),
                                        [](const Column& c) { return c.kind == CellKind::Mark; });
        // With a note under the text, the text keeps to the upper part of the row.
        const double mainHeight = marked ? h * 0.62 : h;
        for (std::size_t k = 0; k < table.columns.size() && k < row.cells.size(); ++k) {
            const Column& c = table.columns[k];
            const Cell& cell = row.cells[k];
            const double cx = x(c);
            const double cw = width(c);
            switch (c.kind) {
                case CellKind::Text: text(cell.text, kBody, cx, top, cw, mainHeight, Align::Left); break;
                case CellKind::Number: text(cell.text, kBody, cx, top, cw, mainHeight, Align::Right); break;
                case CellKind::CarNumber:
                    text(cell.text, kCarNumber, cx, top, cw, mainHeight, Align::Right);
                    break;
                case CellKind::Mark:
                    text(cell.text, kMark, cx, top + h * 0.55, cw, h * 0.4, Align::Left);
                    break;
                case CellKind::Box:
                    cairo_set_line_width(cr_, 0.6);
                    cairo_rectangle(cr_, cx + 1, top + 3, cw - 2, h - 6);
                    cairo_stroke(cr_);
                    break;
                case CellKind::TickBox: {
                    const double side = std::min(10.0, cw);
                    cairo_set_line_width(cr_, 0.7);
                    cairo_rectangle(cr_, cx + (cw - side) / 2, top + (h - side) / 2, side, side);
                    cairo_stroke(cr_);
                    break;
                }
                case CellKind::SignatureLine: line(cx, top + h * 0.78, cx + cw, 0.5, 0); break;
                case CellKind::Bar: {
                    const double f = std::clamp(cell.fraction, 0.0, 1.0);
                    if (f <= 0) break;
                    cairo_set_source_rgb(cr_, 0.45, 0.45, 0.45);
                    cairo_rectangle(cr_, cx, top + h * 0.2, cw * f, h * 0.6);
                    cairo_fill(cr_);
                    cairo_set_source_rgb(cr_, 0, 0, 0);
                    break;
                }
            }
        }
        line(Margin, top + h, Margin + TableWidth * scale_, 0.3, 0.7);
    }

    double x(const Column& c) const { return Margin + c.pdfX * scale_; }
    double width(const Column& c) const { return c.pdfWidth * scale_; }

    void line(double x0, double y, double x1, double lineWidth, double grey) {
        cairo_save(cr_);
        cairo_set_source_rgb(cr_, grey, grey, grey);
        cairo_set_line_width(cr_, lineWidth);
        cairo_move_to(cr_, x0, y);
        cairo_line_to(cr_, x1, y);
        cairo_stroke(cr_);
        cairo_restore(cr_);
    }

    // Sets the layout's text and font; the logical width in points.
    double setText(const std::string& utf8, const FontStyle& style, double size) {
        FontDescription font(pango_font_description_from_string(style.family));
        pango_font_description_set_absolute_size(font.get(), size * PANGO_SCALE);
        auto* layout = static_cast<PangoLayout*>(layout_.get());
        pango_layout_set_font_description(layout, font.get());
        pango_layout_set_width(layout, -1);
        pango_layout_set_ellipsize(layout, PANGO_ELLIPSIZE_NONE);
        const std::string valid = ValidText(utf8);
        pango_layout_set_text(layout, valid.data(), static_cast<int>(valid.size()));
        PangoRectangle logical;
        pango_layout_get_extents(layout, nullptr, &logical);
        return static_cast<double>(logical.width) / PANGO_SCALE;
    }

    double textWidth(const std::string& utf8, const FontStyle& style) { return setText(utf8, style, style.size); }

    // Draws a one-line text in the box, centred upright; a text wider than the box is set smaller
    // so that it fits whole, and only below the smallest size is it cut short.
    void text(const std::string& utf8, const FontStyle& style, double bx, double by, double bw,
              double bh, Align align) {
        if (utf8.empty() || bw <= 0) return;
        double w = setText(utf8, style, style.size);
        if (w > bw) {
            const double smaller = std::max(MinimumFontSize, style.size * bw / w * 0.98);
            w = setText(utf8, style, smaller);
            if (w > bw) {
                auto* layout = static_cast<PangoLayout*>(layout_.get());
                pango_layout_set_width(layout, static_cast<int>(bw * PANGO_SCALE));
                pango_layout_set_ellipsize(layout, PANGO_ELLIPSIZE_END);
                w = bw;
            }
        }
        auto* layout = static_cast<PangoLayout*>(layout_.get());
        PangoRectangle logical;
        pango_layout_get_extents(layout, nullptr, &logical);
        const double h = static_cast<double>(logical.height) / PANGO_SCALE;
        const double left = align == Align::Left    ? bx
                            : align == Align::Right ? bx + bw - w
                                                    : bx + (bw - w) / 2;
        cairo_move_to(cr_, left, by + (bh - h) / 2);
        pango_cairo_show_layout(cr_, layout);
    }

    cairo_t* cr_;
    PaperSize size_;
    double scale_ = 1;
    GObjectPtr context_;
    GObjectPtr layout_;
};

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
    m.sectionHeading = SectionHeading;
    m.partGap = PartGap;
    m.columnHeadings = [](const Table&) { return ColumnHeadings; };
    m.row = [](const Table& t) { return t.pdfRowHeight; };
    return m;
}

std::string RenderPdf(const std::vector<SheetContent>& sheets, const std::vector<Page>& pages,
                      Paper paper, const std::string& title, const std::string& date,
                      const std::optional<std::int64_t>& creation) {
    const PaperSize size = PaperSizeOf(paper);
    std::string out;
    {
        Surface surface(cairo_pdf_surface_create_for_stream(AppendBytes, &out, size.width, size.height));
        ThrowOnCairoError(cairo_surface_status(surface.get()));
        cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_TITLE, ValidText(title).c_str());
        cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_CREATOR, "zemlok");
        if (creation) {
            const std::string when = IsoDateTimeOf(*creation);
            cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_CREATE_DATE, when.c_str());
            cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_MOD_DATE, when.c_str());
        }
        // Bookmarks: one per sheet, and under it one per section where it begins.
        int sheetOutline = CAIRO_PDF_OUTLINE_ROOT;
        for (std::size_t p = 0; p < pages.size(); ++p) {
            const std::string link = "page=" + std::to_string(p + 1);
            const SheetContent& sheet = sheets[pages[p].sheet];
            if (p == 0 || pages[p - 1].sheet != pages[p].sheet) {
                sheetOutline = cairo_pdf_surface_add_outline(surface.get(), CAIRO_PDF_OUTLINE_ROOT,
                                                             ValidText(sheet.name).c_str(), link.c_str(), cairo_pdf_outline_flags_t{});
            }
            for (const PagePart& part : pages[p].parts) {
                const std::string& heading = sheet.sections[part.section].heading;
                if (!part.continued && !heading.empty()) {
                    cairo_pdf_surface_add_outline(surface.get(), sheetOutline, ValidText(heading).c_str(), link.c_str(), cairo_pdf_outline_flags_t{});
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
