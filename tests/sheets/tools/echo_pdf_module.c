/* A PDF module in plain C, built against the module's interface alone: instead of a PDF it hands
   back, as lines of text, everything it was given, so that a test can see what crossed. It also
   tells how many calls it has had since it was loaded, which starts again only when the file is
   loaded anew. */
#include "sheets/pdf/pdf_interface.h"

static unsigned long calls_since_loaded;

static void put(const struct zemlok_pdf_sink* sink, const char* text) {
    size_t length = 0;
    while (text[length] != '\0') ++length;
    sink->append(sink->closure, text, length);
}

static void number(const struct zemlok_pdf_sink* sink, unsigned long value) {
    char digits[24];
    int at = (int)sizeof digits - 1;
    digits[at] = '\0';
    do {
        digits[--at] = (char)('0' + value % 10);
        value /= 10;
    } while (value != 0);
    put(sink, digits + at);
}

/* In thousandths, rounded: the tests give no negative places or sizes. */
static void thousandths(const struct zemlok_pdf_sink* sink, double value) {
    number(sink, (unsigned long)(value * 1000 + 0.5));
}

static void section(const struct zemlok_pdf_sink* sink, const struct zemlok_pdf_section* s) {
    size_t k, r;
    put(sink, "section ");
    put(sink, s->heading);
    put(sink, "\nrow height ");
    thousandths(sink, s->table->row_height);
    put(sink, "\n");
    for (k = 0; k < s->table->column_count; ++k) {
        const struct zemlok_pdf_column* c = &s->table->columns[k];
        put(sink, "column ");
        put(sink, c->heading);
        put(sink, "|");
        number(sink, (unsigned long)c->kind);
        put(sink, "|");
        thousandths(sink, c->x);
        put(sink, "|");
        thousandths(sink, c->width);
        put(sink, "\n");
    }
    for (r = 0; r < s->row_count; ++r) {
        put(sink, "row");
        for (k = 0; k < s->rows[r].cell_count; ++k) {
            put(sink, k == 0 ? " " : "|");
            put(sink, s->rows[r].cells[k].text);
            put(sink, "/");
            thousandths(sink, s->rows[r].cells[k].fraction);
        }
        put(sink, "\n");
    }
}

int zemlok_render_pdf_2(const struct zemlok_pdf_document* document, const struct zemlok_pdf_sink* sink) {
    size_t s, k;
    put(sink, "call ");
    number(sink, ++calls_since_loaded);
    put(sink, "\npaper ");
    thousandths(sink, document->paper_width);
    put(sink, " x ");
    thousandths(sink, document->paper_height);
    put(sink, "\ntitle ");
    put(sink, document->title);
    put(sink, "\ndate ");
    put(sink, document->date);
    put(sink, "\ncreated ");
    put(sink, document->creation_date != 0 ? document->creation_date : "now");
    put(sink, "\n");
    for (s = 0; s < document->sheet_count; ++s) {
        put(sink, "sheet ");
        put(sink, document->sheets[s].name);
        put(sink, "\n");
        for (k = 0; k < document->sheets[s].section_count; ++k) section(sink, &document->sheets[s].sections[k]);
    }
    for (s = 0; s < document->page_count; ++s) {
        put(sink, "page of sheet ");
        number(sink, document->pages[s].sheet);
        put(sink, "\n");
        for (k = 0; k < document->pages[s].part_count; ++k) {
            const struct zemlok_pdf_part* part = &document->pages[s].parts[k];
            put(sink, "part ");
            number(sink, part->section);
            put(sink, " ");
            number(sink, part->first_row);
            put(sink, " ");
            number(sink, part->row_count);
            put(sink, part->continued ? " continued\n" : "\n");
        }
    }
    return 0;
}
