/* The whole interface between the sheets library and the PDF module (zemlok-pdf.so), in plain C.
   The programs carry their own copy of the C++ library, linked in statically; the module is
   built against the shared one, which a system update may change under it. So nothing of C++
   crosses: the library hands the module the sheets and their pages as the structs below (texts
   as NUL-terminated UTF-8, arrays with their lengths, every pointer valid for the call only), and
   the module hands back nothing but the PDF's bytes, through the sink. Both sides include this
   header, and nothing else of each other's. */
#ifndef ZEMLOK_SHEETS_PDF_INTERFACE_H
#define ZEMLOK_SHEETS_PDF_INTERFACE_H

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

/* The page's frame, in points: the library pours the rows onto pages of this size, the module
   draws them in the same frame. */
#define ZEMLOK_PDF_MARGIN 36.0                 /* half an inch on every side */
#define ZEMLOK_PDF_HEADER_HEIGHT 50.0          /* title, sheet name, rule */
#define ZEMLOK_PDF_FOOTER_HEIGHT 22.0          /* page number */
#define ZEMLOK_PDF_SECTION_HEADING_HEIGHT 22.0
#define ZEMLOK_PDF_COLUMN_HEADINGS_HEIGHT 16.0
#define ZEMLOK_PDF_PART_GAP 12.0               /* between two parts of a page */
#define ZEMLOK_PDF_TABLE_WIDTH 520.0           /* the width the columns' places are given for */

/* How a cell is drawn. */
enum zemlok_pdf_cell_kind {
    ZEMLOK_PDF_TEXT = 0,            /* left-aligned text */
    ZEMLOK_PDF_NUMBER = 1,          /* right-aligned text */
    ZEMLOK_PDF_CAR_NUMBER = 2,      /* right-aligned, large and bold */
    ZEMLOK_PDF_MARK = 3,            /* a small note under the text column before it */
    ZEMLOK_PDF_BOX = 4,             /* a box to write a run time in; boxes side by side share edges */
    ZEMLOK_PDF_TICK_BOX = 5,        /* a small square to tick */
    ZEMLOK_PDF_SIGNATURE_LINE = 6,  /* a line to sign on */
    ZEMLOK_PDF_BAR = 7              /* a bar as long as the cell's fraction of the column width */
};

struct zemlok_pdf_column {
    const char* heading; /* "" for none */
    int kind;            /* a zemlok_pdf_cell_kind */
    double x;            /* points from the table's left edge, for a table ZEMLOK_PDF_TABLE_WIDTH */
    double width;        /* wide; the module scales both to the paper's width */
};

struct zemlok_pdf_table {
    const struct zemlok_pdf_column* columns;
    size_t column_count;
    double row_height; /* points */
};

struct zemlok_pdf_cell {
    const char* text; /* "" for boxes and lines */
    double fraction;  /* of a bar: 0..1 */
};

struct zemlok_pdf_row {
    const struct zemlok_pdf_cell* cells; /* one per column of the section's table */
    size_t cell_count;
};

struct zemlok_pdf_section {
    const char* heading; /* "" for none */
    const struct zemlok_pdf_table* table;
    const struct zemlok_pdf_row* rows;
    size_t row_count;
};

struct zemlok_pdf_sheet {
    const char* name; /* for the page header */
    const struct zemlok_pdf_section* sections;
    size_t section_count;
};

/* A run of one section's rows on one page. */
struct zemlok_pdf_part {
    size_t section; /* of the page's sheet */
    size_t first_row;
    size_t row_count;
    int continued; /* nonzero: the section began on an earlier page */
};

struct zemlok_pdf_page {
    size_t sheet; /* which of the document's sheets */
    const struct zemlok_pdf_part* parts;
    size_t part_count;
};

/* What the PDF holds: the sheets and their pages, as the text form gets them too. */
struct zemlok_pdf_document {
    const struct zemlok_pdf_sheet* sheets;
    size_t sheet_count;
    const struct zemlok_pdf_page* pages;
    size_t page_count;
    double paper_width; /* points */
    double paper_height;
    const char* title;         /* at the top of every page */
    const char* date;          /* the date beside it */
    const char* creation_date; /* "2024-05-18T02:40:00" for the metadata; NULL: now */
};

/* Where the module puts the PDF's bytes, in order, and the message when it cannot make it. */
struct zemlok_pdf_sink {
    void* closure;
    void (*append)(void* closure, const char* bytes, size_t length);
    void (*fail)(void* closure, const char* message);
};

/* The entry point, the module's one exported function: 0 when the PDF was made, else nonzero
   after `fail` was given the message. Nothing is thrown across it. Its name carries the
   interface's version, so a module built for another layout of these structs is refused when it
   is loaded, never called with the wrong one: a change to any struct above takes a new number. */
#define ZEMLOK_RENDER_PDF_ENTRY_NAME "zemlok_render_pdf_2"
typedef int zemlok_render_pdf_entry(const struct zemlok_pdf_document* document, const struct zemlok_pdf_sink* sink);
int zemlok_render_pdf_2(const struct zemlok_pdf_document* document, const struct zemlok_pdf_sink* sink);

#ifdef __cplusplus
}
#endif

#endif
