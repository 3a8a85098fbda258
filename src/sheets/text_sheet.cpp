/*
 * Draws paginated sheets as lines of fixed-width text. TextMeasure tells Paginate how many lines
 * each piece takes, and RenderText later writes those pieces, so the two must agree: a line added
 * in one alone would overfill pages and push the footer down. Headers, headings, rows and footers
 * are composed in a TextLine, which places text by column. Pages hold indices into the sheets, so
 * RenderText needs the very sheets that were paginated.
 */
#include "sheets/text_sheet.h"

#include <algorithm>
#include <cmath>

#include "sheets/print_texts.h"
#include "sheets/sheet_content.h"

namespace sheets {
namespace {

// Must equal the number of lines Header returns, since TextMeasure takes it off the body.
constexpr int HeaderLines = 4;  // title and date, sheet name, rule, blank
constexpr int FooterLines = 2;  // blank, page number

// The characters of a UTF-8 text, each whole; every one takes one column of the page.
std::vector<std::string> Characters(std::string_view utf8) {
    std::vector<std::string> out;
    for (char c : utf8) {
        // Bytes of the form 10xxxxxx continue a character: 0xC3 0xA9 becomes one entry. One with
        // no character before it starts an entry of its own.
        const bool continuation = (static_cast<unsigned char>(c) & 0xC0) == 0x80;
        if (continuation && !out.empty())
            out.back() += c;
        else
            out.emplace_back(1, c);
    }
    return out;
}

// One line of the page, column by column.
class TextLine {
public:
    TextLine() : cells_(TextPageWidth, " ") {}

    // Puts the text into the columns from `column`, `width` wide; a longer text is cut and ends
    // with an ellipsis.
    void put(std::string_view utf8, int column, int width, bool alignRight = false) {
        std::vector<std::string> chars = Characters(utf8);
        // Ten characters in a width of 6 keep the first five, and the ellipsis takes the sixth
        // column.
        if (static_cast<int>(chars.size()) > width && width > 0) {
            chars.resize(static_cast<std::size_t>(width));
            chars.back() = "\u2026";
        }
        // Three characters right-aligned at column 10 in a width of 6 start at 13.
        const int start = alignRight ? column + width - static_cast<int>(chars.size()) : column;
        for (std::size_t k = 0; k < chars.size(); ++k) {
            const int at = start + static_cast<int>(k);
            // Columns off the page are dropped, so a misplaced column loses text but cannot write
            // outside the line.
            if (at >= 0 && at < TextPageWidth) cells_[static_cast<std::size_t>(at)] = chars[k];
        }
    }

    std::string text() const {
        std::string out;
        for (const std::string& c : cells_) out += c;
        // On a blank line nothing is found, and npos + 1 wraps to 0, so the whole line is erased.
        out.erase(out.find_last_not_of(' ') + 1);
        return out;
    }

private:
    std::vector<std::string> cells_;
};

bool AlignsRight(CellKind kind) { return kind == CellKind::Number || kind == CellKind::CarNumber; }

// The text a cell shows in its width.
std::string CellText(const Column& column, const Cell& cell) {
    // A negative width becomes 0 before the cast, which would otherwise make it huge.
    const auto width = static_cast<std::size_t>(std::max(column.text.width, 0));
    switch (column.kind) {
        // The brackets count towards the width: 6 gives "[____]". Below 2 the subtraction would
        // wrap.
        case CellKind::Box: return width < 2 ? "" : "[" + std::string(width - 2, '_') + "]";
        case CellKind::TickBox: return "[ ]";
        case CellKind::SignatureLine: return std::string(width, '_');
        case CellKind::Bar: {
            const double f = std::clamp(cell.fraction, 0.0, 1.0);
            // A fraction of 0.26 in a width of 20 is 5.2, drawn as 5 marks; 0.01 rounds to 0 and
            // is raised to 1 below.
            auto n = static_cast<std::size_t>(std::lround(f * static_cast<double>(width)));
            if (f > 0 && n == 0) n = 1;  // a group with anything in it shows
            return std::string(n, '#');
        }
        default: return cell.text;
    }
}

// The lines of the table's column headings: one per entry line that has a heading, then a rule.
std::vector<std::string> HeadingLines(const Table& table) {
    std::vector<std::string> out;
    int extent = 0;
    for (int line = 0; line < table.textLines; ++line) {
        TextLine text;
        bool any = false;
        for (const Column& c : table.columns) {
            // Taken before the skip, so columns without a heading lengthen the rule as well.
            extent = std::max(extent, c.text.column + c.text.width);
            if (c.text.line != line || c.heading.empty()) continue;
            text.put(c.heading, c.text.column, c.text.width, AlignsRight(c.kind));
            any = true;
        }
        if (any) out.push_back(text.text());
    }
    out.push_back(std::string(static_cast<std::size_t>(std::min(extent, TextPageWidth)), '-'));
    return out;
}

std::vector<std::string> RowLines(const Table& table, const Row& row) {
    std::vector<std::string> out;
    for (int line = 0; line < table.textLines; ++line) {
        TextLine text;
        for (std::size_t k = 0; k < table.columns.size() && k < row.cells.size(); ++k) {
            const Column& c = table.columns[k];
            if (c.text.line == line) {
                text.put(CellText(c, row.cells[k]), c.text.column, c.text.width,
                         AlignsRight(c.kind));
            }
        }
        // Blank lines are kept, because a row is measured as textLines lines whatever its cells
        // hold.
        out.push_back(text.text());
    }
    return out;
}

std::string Footer(std::size_t number, std::size_t total) {
    TextLine line;
    line.put("page " + std::to_string(number) + " of " + std::to_string(total), 0, TextPageWidth,
             true);
    return line.text();
}

std::vector<std::string> Header(const std::string& title, const std::string& sheetName,
                                const std::string& date) {
    const int dateWidth = static_cast<int>(Characters(date).size());
    TextLine first;
    // Two columns stay free between title and date: on 80 columns, an 11-character date leaves the
    // title 67.
    first.put(title, 0, std::max(TextPageWidth - dateWidth - 2, 0));
    first.put(date, TextPageWidth - dateWidth, dateWidth);
    TextLine second;
    second.put(sheetName, 0, TextPageWidth);
    return {first.text(), second.text(), std::string(TextPageWidth, '='), ""};
}

}  // namespace

PageMeasure TextMeasure() {
    PageMeasure m;
    m.body = TextPageLines - HeaderLines - FooterLines;
    m.sectionHeading = 1;
    m.partGap = 1;
    // Counted by building the headings, so the height follows whichever entry lines have one, plus
    // the rule.
    m.columnHeadings = [](const Table& t) { return static_cast<double>(HeadingLines(t).size()); };
    m.row = [](const Table& t) { return static_cast<double>(t.textLines); };
    return m;
}

std::string RenderText(const std::vector<SheetContent>& sheets, const std::vector<Page>& pages,
                       const std::string& title, const std::string& date) {
    std::string out;
    for (std::size_t p = 0; p < pages.size(); ++p) {
        const Page& page = pages[p];
        const SheetContent& sheet = sheets[page.sheet];
        std::vector<std::string> lines = Header(title, sheet.name, date);
        for (std::size_t k = 0; k < page.parts.size(); ++k) {
            const PagePart& part = page.parts[k];
            const Section& section = sheet.sections[part.section];
            // The blank line is the partGap of 1 that TextMeasure reports; the first part of a
            // page has none.
            if (k > 0) lines.emplace_back();
            if (!section.heading.empty()) {
                TextLine heading;
                // The suffix is part of the text that is cut to the page width, so the heading
                // still takes the one line measured for it.
                heading.put(section.heading + (part.continued ? " (continued)" : ""), 0,
                            TextPageWidth);
                lines.push_back(heading.text());
            }
            for (std::string& l : HeadingLines(*section.table)) lines.push_back(std::move(l));
            for (std::size_t r = part.firstRow; r < part.firstRow + part.rowCount; ++r) {
                for (std::string& l : RowLines(*section.table, section.rows[r])) {
                    lines.push_back(std::move(l));
                }
            }
        }
        // A page without parts still gets its header and footer.
        if (page.parts.empty()) lines.emplace_back("No entrants");
        // The footer sits at the foot of every page.
        while (static_cast<int>(lines.size()) < TextPageLines - 1) lines.emplace_back();
        lines.push_back(Footer(p + 1, pages.size()));

        // Form feeds stand between pages, with none after the last; without pages the result is
        // empty.
        if (p > 0) out += '\f';
        for (const std::string& l : lines) out += l + "\n";
    }
    return out;
}

}  // namespace sheets
