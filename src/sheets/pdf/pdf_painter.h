#pragma once
// Drawing the pages of the sheets with cairo, their text set by pango.
#include <cairo.h>
#include <pango/pangocairo.h>

#include <array>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <string_view>

#include "sheets/pdf/pdf_interface.h"

namespace sheets {

struct FontStyle {
    const char* family;
    double size;
};

// The text as valid UTF-8, which pango and the PDF's metadata need: a title taken from a file name
// may hold bytes that are not.
std::string ValidText(std::string_view utf8);

// The paper, in points.
struct PageSize {
    double width = 0;
    double height = 0;
};

class PdfPainter {
public:
    PdfPainter(cairo_t* cr, PageSize size);
    ~PdfPainter();
    PdfPainter(const PdfPainter&) = delete;
    PdfPainter& operator=(const PdfPainter&) = delete;

    void page(const zemlok_pdf_document& document, const zemlok_pdf_page& page, std::size_t number);

private:
    enum class Align { Left, Right, Centre };
    // How a rule, box or bar is drawn. A page's shapes are gathered by ink and drawn as one path
    // each: hundreds of rules and boxes then cost a few drawing operations, not one apiece.
    enum Ink {
        HeavyRule,
        HeadingRule,
        RowRule,
        BoxLine,
        TickLine,
        SignatureRule,
        BarFill,
        InkCount
    };
    struct Shape {
        bool rectangle;
        double x, y, w, h;  // a line runs from (x, y) to (x + w, y + h)
    };

    struct GObjectDeleter {
        void operator()(void* p) const { g_object_unref(p); }
    };
    using GObjectPtr = std::unique_ptr<void, GObjectDeleter>;

    // A text set in a style and fitted to a width, once, and kept: names, classes and numbers
    // recur from sheet to sheet. Its glyph runs are in visual order; a text cut short with an
    // ellipsis keeps the pango layout that cut it.
    struct SetText {
        SetText() = default;
        SetText(const SetText&) = delete;
        SetText& operator=(const SetText&) = delete;
        ~SetText();
        void clear();

        std::string text;
        std::vector<PangoGlyphItem> runs;
        GObjectPtr layout;
        double width = 0;
        double ascent = 0;
        double descent = 0;
    };

    // The glyphs of a page set in one font and colour, shown as one text operation at the end of
    // the page: cairo's cost goes by operations far more than by glyphs.
    struct GlyphRun {
        cairo_scaled_font_t* font = nullptr;
        double grey = 0;
        std::string utf8;
        std::vector<cairo_glyph_t> glyphs;
        std::vector<cairo_text_cluster_t> clusters;
    };

    void header(std::string_view title, std::string_view sheetName, std::string_view date);
    void columnHeadings(const zemlok_pdf_table& table, double y);
    void row(const zemlok_pdf_table& table, const zemlok_pdf_row& row, double top);
    void boxEdges(const zemlok_pdf_table& table, double top, double bottom);
    void text(std::string_view utf8, const FontStyle& style, double x, double y, double w, double h,
              Align align, double grey = 0);
    const SetText& fitted(std::string_view utf8, const FontStyle& style, double maxWidth);
    void shape(SetText& set, const FontStyle& style, double size);
    GList* itemize(const std::string& text, const FontStyle& style, double size);
    void line(Ink ink, double x0, double y0, double x1, double y1);
    void rectangle(Ink ink, double x, double y, double w, double h);
    void drawShapes();
    void addGlyphs(const SetText& set, double left, double top, double grey);
    double addGlyphRun(const char* text, PangoGlyphItem* item, double left, double baseline,
                       double grey);
    GlyphRun& runFor(cairo_scaled_font_t* font, double grey);
    void drawGlyphs();
    double x(const zemlok_pdf_column& c) const { return ZEMLOK_PDF_MARGIN + c.x * scale_; }
    double width(const zemlok_pdf_column& c) const { return c.width * scale_; }

    cairo_t* cr_;
    PageSize size_;
    double scale_ = 1;
    GObjectPtr context_;
    // A style at a size: its attributes for pango, and the item a plain ASCII text gets.
    struct Face {
        const FontStyle* style;
        double size;
        PangoAttrList* attrs;
        PangoItem* ascii;
    };
    std::vector<Face> faces_;
    std::unordered_map<std::string, std::unique_ptr<SetText>> texts_;
    std::array<std::vector<Shape>, InkCount> shapes_;
    std::vector<GlyphRun> runs_;
};

}  // namespace sheets
