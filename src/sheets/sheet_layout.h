#pragma once
// What a printed sheet holds, before it meets a medium: sections of rows under tables of columns.
// Each column says where it goes on an 80-column text page and on a PDF page, so the two
// renderers share every decision about content, order and page breaks.
#include <string>
#include <string_view>
#include <vector>

namespace sheets {

enum class CellKind {
    Text,           // left-aligned text
    Number,         // right-aligned text
    CarNumber,      // right-aligned, large and bold on paper
    Mark,           // a small note under the text column before it
    Box,            // an empty box to write a run time in; on paper, boxes side by side share
                    // their edges, and the rules between rows close them
    TickBox,        // a small square to tick
    SignatureLine,  // a line to sign on
    Bar,            // a bar as long as the cell's fraction of the column width
};

// Place on the text page: which line of the entry, first column, width in characters.
struct TextPlace {
    int line = 0;
    int column = 0;
    int width = 0;
};

struct Column {
    std::string_view heading;
    CellKind kind = CellKind::Text;
    TextPlace text;
    // Place on the PDF page, in points from the table's left edge, for a table TableWidth wide
    // (the renderer scales it to the paper's width).
    double pdfX = 0;
    double pdfWidth = 0;
};

constexpr double TableWidth = 520;

struct Table {
    std::vector<Column> columns;
    int textLines = 1;        // lines an entry takes on the text page, blank lines included
    double pdfRowHeight = 0;  // points
};

struct Cell {
    std::string text;     // UTF-8; empty for boxes and lines
    double fraction = 0;  // of a bar: 0..1
};

struct Row {
    std::vector<Cell> cells;  // one per column of the section's table
    int entrant = -1;         // position in the roster of the entrant it shows; -1 for none
};

struct Section {
    std::string heading;  // empty for none
    const Table* table = nullptr;
    std::vector<Row> rows;
    bool startsPage = false;  // begins on a fresh page
};

// One sheet: its name for the page header, and its sections in print order.
struct SheetContent {
    std::string name;
    std::vector<Section> sections;
};

}  // namespace sheets
