/*
 * Lays out and draws one page at a time with cairo and pango. page() walks the parts from the top
 * down, but rules, boxes, bars and ordinary text are only queued on the way, shapes by ink and
 * glyphs by font and grey; drawShapes() and then drawGlyphs() empty the queues just before the
 * page is shown. Text passes through text(), fitted() and shape(), and each setting is kept for
 * the painter's lifetime under its style, width and characters. Places are in points from the top
 * left corner, y growing downwards, while columns come in table units that scale_ converts.
 */
#include "sheets/pdf/pdf_painter.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace sheets {
namespace {

constexpr double MinimumFontSize = 5;  // a text too long for its cell shrinks down to this
constexpr double FontSizeStep = 0.5;   // in steps of this

// The size in whole steps at or below `size`, and not below the smallest.
double HalfPointsDown(double size) {
    // 7.3 gives floor(14.6) * 0.5 = 7, and 4.8 gives 4.5, raised to 5. Multiples of a half are
    // exact in a double, so itemize() can find a face by comparing sizes with ==.
    return std::max(MinimumFontSize, std::floor(size / FontSizeStep) * FontSizeStep);
}

// fitted() and itemize() tell styles apart by address, not by content, so a style must be one
// lasting object like these, not a temporary.
constexpr FontStyle kBody{"DejaVu Sans", 9};
constexpr FontStyle kCarNumber{"DejaVu Sans Bold", 13};
constexpr FontStyle kMark{"DejaVu Sans", 6.5};
constexpr FontStyle kColumnHeading{"DejaVu Sans Bold", 7.5};
constexpr FontStyle kSectionHeading{"DejaVu Sans Bold", 12};
constexpr FontStyle kTitle{"DejaVu Sans Bold", 14};

// drawShapes() indexes the table below by Ink, so its entries must keep the enum's order. Grey
// runs from 0, black, to 1, white; lineWidth is in points and is read only when fill is false.
struct InkStyle {
    double lineWidth;
    double grey;
    bool fill;
};

// By PdfPainter's Ink.
constexpr InkStyle kInks[] = {
    {1.0, 0, false},    // HeavyRule: under the page header
    {0.8, 0, false},    // HeadingRule: under the column headings
    {0.4, 0.6, false},  // RowRule: between rows
    {0.6, 0, false},    // BoxLine: the upright edges of the boxes
    {0.7, 0, false},    // TickLine
    {0.5, 0, false},    // SignatureRule
    {0, 0.45, true},    // BarFill
};

constexpr double Margin = ZEMLOK_PDF_MARGIN;
constexpr double HeaderHeight = ZEMLOK_PDF_HEADER_HEIGHT;
constexpr double FooterHeight = ZEMLOK_PDF_FOOTER_HEIGHT;
constexpr double SectionHeadingHeight = ZEMLOK_PDF_SECTION_HEADING_HEIGHT;
constexpr double ColumnHeadingsHeight = ZEMLOK_PDF_COLUMN_HEADINGS_HEIGHT;
constexpr double PartGap = ZEMLOK_PDF_PART_GAP;
// In the units of the columns' x and width, unlike the lengths above, which are points on the
// page.
constexpr double TableWidth = ZEMLOK_PDF_TABLE_WIDTH;

// Only columnHeadings() asks this. row() names the alignment itself for each kind, so a change has
// to be made in both for headings and values to line up.
bool AlignsRight(int kind) { return kind == ZEMLOK_PDF_NUMBER || kind == ZEMLOK_PDF_CAR_NUMBER; }

// The items of a C array as a range.
template <class T>
std::span<const T> Items(const T* items, std::size_t count) {
    // With a count of zero the pointer is not looked at, so it may be null.
    return count == 0 ? std::span<const T>() : std::span<const T>(items, count);
}

}  // namespace

std::string ValidText(std::string_view utf8) {
    // Valid text is copied as it is. Otherwise the bad bytes are replaced with U+FFFD, which takes
    // three bytes, so the result can be longer than the input and byte offsets must be taken from
    // the result.
    if (g_utf8_validate(utf8.data(), static_cast<gssize>(utf8.size()), nullptr)) return std::string(utf8);
    gchar* valid = g_utf8_make_valid(utf8.data(), static_cast<gssize>(utf8.size()));
    std::string out(valid);
    g_free(valid);
    return out;
}

// cr is borrowed and must outlive the painter. The context is fully set up here because fitted()
// keeps its measurements: a setting changed later would not reach texts already shaped.
PdfPainter::PdfPainter(cairo_t* cr, PageSize size) : cr_(cr), size_(size) {
    context_.reset(pango_cairo_create_context(cr));
    auto* context = static_cast<PangoContext*>(context_.get());
    // Sizes are in points: one user unit of a PDF surface.
    pango_cairo_context_set_resolution(context, 72);
    // Glyph positions as the font designs them, not fitted to a screen's pixels.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    pango_cairo_context_set_font_options(context, options);
    cairo_font_options_destroy(options);
    // Rounded to whole points, every glyph would stand off its designed advance and need a
    // correction of its own in the PDF.
    pango_context_set_round_glyph_positions(context, FALSE);
    // Stretches the table to fill the room between the margins: with 540 points there and a table
    // width of 720, the scale would be 0.75.
    scale_ = (size.width - 2 * Margin) / TableWidth;
}

// The sheet, section and row indexes are used as given, so they must lie within the document's
// arrays. The number is printed as it comes, against the document's page count.
void PdfPainter::page(const zemlok_pdf_document& document, const zemlok_pdf_page& page,
                      std::size_t number) {
    const zemlok_pdf_sheet& sheet = document.sheets[page.sheet];
    const double width = size_.width - 2 * Margin;
    header(document.title, sheet.name, document.date);
    double y = Margin + HeaderHeight;
    const std::span<const zemlok_pdf_part> parts = Items(page.parts, page.part_count);
    for (std::size_t k = 0; k < parts.size(); ++k) {
        const zemlok_pdf_part& part = parts[k];
        const zemlok_pdf_section& section = sheet.sections[part.section];
        if (k > 0) y += PartGap;
        // An empty heading takes no height either, so the column headings move up into its place.
        if (*section.heading != '\0') {
            text(std::string(section.heading) + (part.continued ? " (continued)" : ""),
                 kSectionHeading, Margin, y, width, SectionHeadingHeight, Align::Left);
            y += SectionHeadingHeight;
        }
        columnHeadings(*section.table, y);
        y += ColumnHeadingsHeight;
        // Kept for boxEdges(), whose lines run along the rows only and not through the headings. A
        // part without rows leaves y equal to it, and no edges are drawn.
        const double rowsTop = y;
        for (std::size_t r = part.first_row; r < part.first_row + part.row_count; ++r) {
            row(*section.table, section.rows[r], y);
            y += section.table->row_height;
        }
        boxEdges(*section.table, rowsTop, y);
    }
    if (parts.empty()) {
        text("No entrants", kBody, Margin, y, width, SectionHeadingHeight, Align::Left);
    }
    // Placed from the bottom of the paper, whatever y has reached; how the rows were shared out
    // among the pages decides whether they stay above it.
    text("page " + std::to_string(number) + " of " + std::to_string(document.page_count), kBody,
         Margin, size_.height - Margin - FooterHeight, width, FooterHeight, Align::Centre);
    // Shapes go first so that queued text lies on top of the bars. Both queues must be emptied
    // before cairo_show_page, or their contents would land on the next page.
    drawShapes();
    drawGlyphs();
    cairo_show_page(cr_);
}

void PdfPainter::header(std::string_view title, std::string_view sheetName, std::string_view date) {
    const double width = size_.width - 2 * Margin;
    // The date is measured first because the title gets what it leaves, less a gap of 12: with 500
    // points across and a date of 60, the title is fitted to 428. Drawing the date below asks for
    // the same width, so it finds this setting again.
    const double dateWidth = fitted(date, kBody, width).width;
    text(title, kTitle, Margin, Margin, width - dateWidth - 12, 20, Align::Left);
    text(date, kBody, Margin, Margin, width, 20, Align::Right);
    text(sheetName, kBody, Margin, Margin + 20, width, 16, Align::Left);
    line(HeavyRule, Margin, Margin + HeaderHeight - 8, Margin + width, Margin + HeaderHeight - 8);
}

void PdfPainter::columnHeadings(const zemlok_pdf_table& table, double y) {
    for (const zemlok_pdf_column& c : Items(table.columns, table.column_count)) {
        if (*c.heading == '\0') continue;
        const Align align = AlignsRight(c.kind)                                        ? Align::Right
                            : c.kind == ZEMLOK_PDF_BOX || c.kind == ZEMLOK_PDF_TICK_BOX ? Align::Centre
                                                                                       : Align::Left;
        text(c.heading, kColumnHeading, x(c), y, width(c), ColumnHeadingsHeight, align, 0.25);
    }
    // One point above the first row: the rule is 0.8 thick and centred on its path, so it ends 0.6
    // short of the row.
    const double bottom = y + ColumnHeadingsHeight - 1;
    line(HeadingRule, Margin, bottom, Margin + TableWidth * scale_, bottom);
}

void PdfPainter::row(const zemlok_pdf_table& table, const zemlok_pdf_row& row, double top) {
    const double h = table.row_height;
    const std::span<const zemlok_pdf_column> columns = Items(table.columns, table.column_count);
    // Decided by the table and not by whether this row has a note, so texts stand at the same
    // height in every row. In a row 20 high, the text is centred in the top 12.4 points and the
    // note between 11 and 19.
    const bool marked = std::any_of(columns.begin(), columns.end(),
                                    [](const zemlok_pdf_column& c) { return c.kind == ZEMLOK_PDF_MARK; });
    // With a note under the text, the text keeps to the upper part of the row.
    const double mainHeight = marked ? h * 0.62 : h;
    // Cells match columns by position. A row with too few leaves its last columns blank, and
    // surplus cells are ignored.
    for (std::size_t k = 0; k < columns.size() && k < row.cell_count; ++k) {
        const zemlok_pdf_column& c = columns[k];
        const zemlok_pdf_cell& cell = row.cells[k];
        const double cx = x(c);
        const double cw = width(c);
        switch (c.kind) {
            case ZEMLOK_PDF_TEXT:
                text(cell.text, kBody, cx, top, cw, mainHeight, Align::Left);
                break;
            case ZEMLOK_PDF_NUMBER:
                text(cell.text, kBody, cx, top, cw, mainHeight, Align::Right);
                break;
            case ZEMLOK_PDF_CAR_NUMBER:
                text(cell.text, kCarNumber, cx, top, cw, mainHeight, Align::Right);
                break;
            case ZEMLOK_PDF_MARK:
                text(cell.text, kMark, cx, top + h * 0.55, cw, h * 0.4, Align::Left);
                break;
            case ZEMLOK_PDF_BOX: break;  // drawn for the whole part by boxEdges
            case ZEMLOK_PDF_TICK_BOX: {
                // A square of 10 points, or less in a narrower column. In a column 30 wide and a
                // row 20 high it starts 10 from the left and 5 from the top.
                const double side = std::min(10.0, cw);
                rectangle(TickLine, cx + (cw - side) / 2, top + (h - side) / 2, side, side);
                break;
            }
            case ZEMLOK_PDF_SIGNATURE_LINE:
                line(SignatureRule, cx, top + h * 0.7, cx + cw, top + h * 0.7);
                break;
            case ZEMLOK_PDF_BAR: {
                // A fraction outside 0 to 1 is held to the column's width, and 0 queues nothing.
                // At 0.25 in a column 80 wide the bar is 20 long.
                const double f = std::clamp(cell.fraction, 0.0, 1.0);
                if (f > 0) rectangle(BarFill, cx, top + h * 0.2, cw * f, h * 0.6);
                break;
            }
        }
    }
    // Drawn at the lower edge only, which is the next row's top, so neighbouring rows share one
    // rule.
    line(RowRule, Margin, top + h, Margin + TableWidth * scale_, top + h);
}

PdfPainter::SetText::~SetText() { clear(); }

// Frees the pango items and glyph strings, which the set owns. The text, the measurements and the
// layout stay, so fitted() can clear a set and go on using its text.
void PdfPainter::SetText::clear() {
    for (PangoGlyphItem& run : runs) {
        pango_item_free(run.item);
        pango_glyph_string_free(run.glyphs);
    }
    runs.clear();
}

// Itemizes and shapes the text directly rather than through a layout: a one-line cell needs
// neither line breaking nor a layout's bookkeeping, and a sheet sets thousands of them.
void PdfPainter::shape(SetText& set, const FontStyle& style, double size) {
    // fitted() may shape the same set several times at falling sizes; the runs of the last attempt
    // are released here.
    set.clear();
    set.width = set.ascent = set.descent = 0;
    const auto length = static_cast<int>(set.text.size());
    GList* logical = itemize(set.text, style, size);
    // Puts the items in the order they appear from left to right, in a new list that shares them.
    // So only the old list is freed, not its items.
    GList* visual = pango_reorder_items(logical);
    g_list_free(logical);
    for (GList* l = visual; l; l = l->next) {
        auto* item = static_cast<PangoItem*>(l->data);
        PangoGlyphString* glyphs = pango_glyph_string_new();
        // The whole text goes along with the item's own slice, so that letters whose form depends
        // on their neighbours are shaped rightly at an item's edge.
        pango_shape_full(set.text.data() + item->offset, item->length, set.text.data(), length,
                         &item->analysis, glyphs);
        PangoRectangle extents;
        // Logical extents rather than ink, so spaces count and the height is the font's, whatever
        // letters occur. y is negative above the baseline: with 1024 units to the point, -9216
        // gives an ascent of 9.
        pango_glyph_string_extents(glyphs, item->analysis.font, nullptr, &extents);
        set.width += static_cast<double>(extents.width) / PANGO_SCALE;
        set.ascent = std::max(set.ascent, static_cast<double>(-extents.y) / PANGO_SCALE);
        set.descent =
            std::max(set.descent, static_cast<double>(extents.y + extents.height) / PANGO_SCALE);
        // Item and glyph string now belong to the set, which frees them in clear().
        set.runs.push_back({item, glyphs, 0, 0, 0});
    }
    g_list_free(visual);
}

// The items of the text in the style at the size. Plain ASCII, most of what a sheet holds, is
// always one left-to-right item in the style's own font, so it is not itemized afresh.
GList* PdfPainter::itemize(const std::string& text, const FontStyle& style, double size) {
    // A plain search is enough because sizes are few: a style of 9 points can only take the nine
    // sizes from 9 down to 5.
    auto face = std::find_if(faces_.begin(), faces_.end(),
                             [&](const Face& f) { return f.style == &style && f.size == size; });
    if (face == faces_.end()) {
        Face f{&style, size, pango_attr_list_new(), nullptr};
        PangoFontDescription* font = pango_font_description_from_string(style.family);
        pango_font_description_set_absolute_size(font, size * PANGO_SCALE);
        pango_attr_list_insert(f.attrs, pango_attr_font_desc_new(font));
        pango_font_description_free(font);
        GList* sample =
            pango_itemize(static_cast<PangoContext*>(context_.get()), "a", 0, 1, f.attrs, nullptr);
        // The item for "a" becomes the pattern for plain ASCII. Should pango not return exactly
        // one item, ascii stays null and such texts are itemized in full like the others.
        if (sample && !sample->next) {
            f.ascii = static_cast<PangoItem*>(sample->data);
            g_list_free(sample);
        } else {
            g_list_free_full(sample, reinterpret_cast<GDestroyNotify>(pango_item_free));
        }
        faces_.push_back(f);
        face = faces_.end() - 1;
    }
    // Control characters are left out of the short cut, so a tab or line break goes through
    // pango's own itemizing.
    const bool ascii =
        std::all_of(text.begin(), text.end(), [](char c) { return c >= 0x20 && c < 0x7F; });
    if (ascii && face->ascii && !text.empty()) {
        // A copy, since the set that receives it will free it, while the pattern serves until the
        // painter goes. In ASCII a byte is a character, so both lengths are the same.
        PangoItem* item = pango_item_copy(face->ascii);
        item->offset = 0;
        item->length = static_cast<int>(text.size());
        item->num_chars = static_cast<int>(text.size());
        return g_list_prepend(nullptr, item);
    }
    return pango_itemize(static_cast<PangoContext*>(context_.get()), text.data(), 0,
                         static_cast<int>(text.size()), face->attrs, nullptr);
}

// Face holds plain pointers and frees nothing itself, so it is done here. The sets in texts_ go
// afterwards, still ahead of context_, since members are destroyed in reverse order of
// declaration.
PdfPainter::~PdfPainter() {
    for (Face& f : faces_) {
        pango_attr_list_unref(f.attrs);
        if (f.ascii) pango_item_free(f.ascii);
    }
}

// The upright edges of the boxes, one line each from the first row to the last: with the rules
// between the rows they close every box, at a fraction of the drawing a box apiece would take.
void PdfPainter::boxEdges(const zemlok_pdf_table& table, double top, double bottom) {
    if (bottom <= top) return;
    std::vector<double> edges;
    for (const zemlok_pdf_column& c : Items(table.columns, table.column_count)) {
        if (c.kind != ZEMLOK_PDF_BOX) continue;
        for (double edge : {x(c), x(c) + width(c)}) {
            // Adjoining boxes share an edge: columns at 100 and 120, both 20 wide, give lines at
            // 100, 120 and 140, not four. The tolerance absorbs rounding when places are scaled.
            if (std::none_of(edges.begin(), edges.end(),
                             [&](double e) { return std::abs(e - edge) < 0.01; })) {
                edges.push_back(edge);
            }
        }
    }
    for (double edge : edges) line(BoxLine, edge, top, edge, bottom);
}

// The reference stays good for the painter's lifetime: sets are held by pointer, so they do not
// move when the map grows, and none is removed.
const PdfPainter::SetText& PdfPainter::fitted(std::string_view utf8, const FontStyle& style,
                                              double maxWidth) {
    // The style (one of the constants above) and the width by their bytes, then the text.
    const FontStyle* styleAt = &style;
    // Address and width have a fixed length and the text comes last, so two different requests
    // cannot run together into the same key.
    std::string key(reinterpret_cast<const char*>(&styleAt), sizeof styleAt);
    key.append(reinterpret_cast<const char*>(&maxWidth), sizeof maxWidth);
    key += utf8;
    const auto found = texts_.find(key);
    if (found != texts_.end()) return *found->second;

    auto set = std::make_unique<SetText>();
    set->text = ValidText(utf8);
    shape(*set, style, style.size);
    // A text wider than its cell is set smaller so that it fits whole; only below the smallest
    // size is it cut short. The sizes go in half points, so that the many texts that are a little
    // too wide share a few sizes, each a font set up once, rather than one size apiece.
    if (set->width > maxWidth && set->width > 0) {
        // Width grows roughly in step with size, so this lands close at once: text 120 wide at 9
        // points in a cell of 100 gives 7.5. At 200 wide it gives 4.5, raised to 5, where the text
        // is still too wide and gets cut.
        double smaller = HalfPointsDown(style.size * maxWidth / set->width);
        shape(*set, style, smaller);
        // The estimate can fall slightly short, so go down by half points until it fits; the
        // smallest size ends the loop.
        while (set->width > maxWidth && smaller > MinimumFontSize) {
            smaller = HalfPointsDown(smaller - FontSizeStep);
            shape(*set, style, smaller);
        }
        if (set->width > maxWidth) {
            // From here the layout stands in for the runs, and addGlyphs() chooses between them by
            // whether a layout is set.
            set->clear();
            set->layout.reset(pango_layout_new(static_cast<PangoContext*>(context_.get())));
            auto* layout = static_cast<PangoLayout*>(set->layout.get());
            pango_layout_set_text(layout, set->text.data(), static_cast<int>(set->text.size()));
            PangoFontDescription* font = pango_font_description_from_string(style.family);
            pango_font_description_set_absolute_size(font, smaller * PANGO_SCALE);
            pango_layout_set_font_description(layout, font);
            pango_font_description_free(font);
            pango_layout_set_width(layout, static_cast<int>(maxWidth * PANGO_SCALE));
            pango_layout_set_ellipsize(layout, PANGO_ELLIPSIZE_END);
            PangoRectangle extents;
            pango_layout_get_extents(layout, nullptr, &extents);
            // Capped because the ellipsis alone may be wider than a very narrow cell; a larger
            // width would push right-aligned or centred text out past the cell's left edge.
            set->width = std::min(maxWidth, static_cast<double>(extents.width) / PANGO_SCALE);
            set->ascent = static_cast<double>(pango_layout_get_baseline(layout)) / PANGO_SCALE;
            set->descent = static_cast<double>(extents.height) / PANGO_SCALE - set->ascent;
        }
    }
    return *texts_.emplace(std::move(key), std::move(set)).first->second;
}

void PdfPainter::text(std::string_view utf8, const FontStyle& style, double bx, double by,
                      double bw, double bh, Align align, double grey) {
    if (utf8.empty() || bw <= 0) return;
    const SetText& set = fitted(utf8, style, bw);
    const double left = align == Align::Left    ? bx
                        : align == Align::Right ? bx + bw - set.width
                                                : bx + (bw - set.width) / 2;
    // Centres ascent and descent together in the height: in a box 20 high, an ascent of 8 and a
    // descent of 2 put the top at 5 and the baseline at 13.
    addGlyphs(set, left, by + (bh - set.ascent - set.descent) / 2, grey);
}

void PdfPainter::addGlyphs(const SetText& set, double left, double top, double grey) {
    const double baseline = top + set.ascent;
    double x = left;
    if (set.layout) {
        auto* layout = static_cast<PangoLayout*>(set.layout.get());
        PangoLayoutLine* line = pango_layout_get_line_readonly(layout, 0);
        for (GSList* r = line ? line->runs : nullptr; r; r = r->next) {
            // The runs' byte offsets count within the layout's own text, so that is the text to
            // pass on.
            x += addGlyphRun(pango_layout_get_text(layout), static_cast<PangoGlyphItem*>(r->data),
                             x, baseline, grey);
        }
        return;
    }
    for (const PangoGlyphItem& run : set.runs) {
        x += addGlyphRun(set.text.data(), const_cast<PangoGlyphItem*>(&run), x, baseline, grey);
    }
}

// Adds a run's glyphs at (left, baseline) to the page's text; returns the run's width.
double PdfPainter::addGlyphRun(const char* text, PangoGlyphItem* item, double left, double baseline,
                               double grey) {
    PangoGlyphString* glyphs = item->glyphs;
    const double width = static_cast<double>(pango_glyph_string_get_width(glyphs)) / PANGO_SCALE;
    auto* font = pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(item->item->analysis.font));
    const bool missing = std::any_of(glyphs->glyphs, glyphs->glyphs + glyphs->num_glyphs,
                                     [](const PangoGlyphInfo& g) {
                                         return (g.glyph & PANGO_GLYPH_UNKNOWN_FLAG) != 0;
                                     });
    // An odd level means right to left. This branch draws at once instead of queueing, so its text
    // comes before the page's shapes and lies beneath them.
    if (!font || missing || item->item->analysis.level % 2 != 0) {
        // Right-to-left text (a class name, say) and characters no font has (which pango shows
        // as boxes with their codes) keep pango's own rendering.
        cairo_set_source_rgb(cr_, grey, grey, grey);
        cairo_move_to(cr_, left, baseline);
        pango_cairo_show_glyph_item(cr_, text, item);
        cairo_new_path(cr_);
        return width;
    }
    GlyphRun& run = runFor(font, grey);
    std::vector<double> glyphX(static_cast<std::size_t>(glyphs->num_glyphs));
    // Adds up the advances in pango's whole units and converts only the sums, so no rounding
    // builds up. Advances of 5120 and 4096 from a left of 100 put the glyphs at 100 and 105 and
    // give a width of 9.
    for (int g = 0, at = 0; g < glyphs->num_glyphs; ++g) {
        const PangoGlyphGeometry& geometry = glyphs->glyphs[g].geometry;
        glyphX[static_cast<std::size_t>(g)] =
            left + static_cast<double>(at + geometry.x_offset) / PANGO_SCALE;
        at += geometry.width;
    }
    // Each cluster of characters with the glyphs that show it, so that the PDF's text reads back
    // as the characters printed.
    PangoGlyphItemIter iter;
    // Counting up from start_glyph to end_glyph suits left-to-right items only; in the others the
    // clusters run backwards, and those have already returned above.
    for (gboolean more = pango_glyph_item_iter_init_start(&iter, item, text); more;
         more = pango_glyph_item_iter_next_cluster(&iter)) {
        int count = 0;
        for (int g = iter.start_glyph; g < iter.end_glyph; ++g) {
            const PangoGlyphInfo& info = glyphs->glyphs[g];
            // An empty glyph shows nothing, and its advance is already in glyphX. Its characters
            // are still recorded below, in a cluster that may have no glyphs.
            if (info.glyph == PANGO_GLYPH_EMPTY) continue;
            run.glyphs.push_back(
                {info.glyph, glyphX[static_cast<std::size_t>(g)],
                 baseline + static_cast<double>(info.geometry.y_offset) / PANGO_SCALE});
            ++count;
        }
        const int bytes = iter.end_index - iter.start_index;
        // Cairo rejects a cluster with neither bytes nor glyphs. The clusters must also add up to
        // exactly the bytes and glyphs queued, so the three lists grow together.
        if (bytes == 0 && count == 0) continue;
        run.utf8.append(text + iter.start_index, static_cast<std::size_t>(bytes));
        run.clusters.push_back({bytes, count});
    }
    return width;
}

PdfPainter::GlyphRun& PdfPainter::runFor(cairo_scaled_font_t* font, double grey) {
    for (GlyphRun& run : runs_) {
        if (run.font == font && run.grey == grey) return run;
    }
    // The font is not referenced here: the sets in texts_ keep alive the pango fonts that own it.
    // A new entry may move the others, so a returned run is good only until the next call.
    runs_.push_back({font, grey, {}, {}, {}});
    return runs_.back();
}

void PdfPainter::drawGlyphs() {
    for (GlyphRun& run : runs_) {
        if (run.glyphs.empty() && run.utf8.empty()) continue;
        cairo_set_scaled_font(cr_, run.font);
        cairo_set_source_rgb(cr_, run.grey, run.grey, run.grey);
        cairo_show_text_glyphs(cr_, run.utf8.data(), static_cast<int>(run.utf8.size()),
                               run.glyphs.data(), static_cast<int>(run.glyphs.size()),
                               run.clusters.data(), static_cast<int>(run.clusters.size()),
                               cairo_text_cluster_flags_t{});
        // The emptied run stays in runs_ with its font and grey, so later pages reuse it and its
        // memory; a page that does not need it skips it above.
        run.utf8.clear();
        run.glyphs.clear();
        run.clusters.clear();
    }
}

void PdfPainter::line(Ink ink, double x0, double y0, double x1, double y1) {
    shapes_[ink].push_back({false, x0, y0, x1 - x0, y1 - y0});
}

void PdfPainter::rectangle(Ink ink, double rx, double ry, double w, double h) {
    shapes_[ink].push_back({true, rx, ry, w, h});
}

void PdfPainter::drawShapes() {
    for (int ink = 0; ink < InkCount; ++ink) {
        auto& shapes = shapes_[static_cast<std::size_t>(ink)];
        if (shapes.empty()) continue;
        const InkStyle& style = kInks[ink];
        cairo_new_path(cr_);
        for (const Shape& s : shapes) {
            if (s.rectangle) {
                cairo_rectangle(cr_, s.x, s.y, s.w, s.h);
            } else {
                // Each line starts a path piece of its own, so one stroke draws them all without
                // joining them.
                cairo_move_to(cr_, s.x, s.y);
                cairo_rel_line_to(cr_, s.w, s.h);
            }
        }
        cairo_set_source_rgb(cr_, style.grey, style.grey, style.grey);
        if (style.fill) {
            cairo_fill(cr_);
        } else {
            cairo_set_line_width(cr_, style.lineWidth);
            cairo_stroke(cr_);
        }
        shapes.clear();
    }
}

}  // namespace sheets
