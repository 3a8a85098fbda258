#include "sheets/text_sheet.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string_view>
#include <utility>

#include "sheets/print_texts.h"
#include "sheets/sheet_content.h"

namespace sheets {
namespace {

// Must equal the number of lines Header returns, since TextMeasure takes it off the body.
constexpr int HeaderLines = 4;  // title and date, sheet name, rule, blank
constexpr int FooterLines = 2;  // blank, page number

// Whether a byte continues a UTF-8 character rather than starting one.
bool Continues(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The characters of a UTF-8 text: each takes one column of the page. A character is a byte with
// the continuation bytes after it; continuation bytes at the start make a character each.
std::size_t CharacterCount(std::string_view utf8) {
    std::size_t count = 0;
    for (std::size_t k = 0; k < utf8.size(); ++k) count += k == 0 || !Continues(utf8[k]);
    return count;
}

// One line of the page, column by column. A column holds one character, kept as where its bytes
// stand in the line's own copy of what was put into it, so no character is a string of its own;
// a line can be cleared and used again without giving back its room.
class TextLine {
public:
    void clear() {
        columns_.fill({});
        bytes_.clear();
    }

    // Puts the text into the columns from `column`, `width` wide; a longer text is cut and ends
    // with an ellipsis.
    void put(std::string_view utf8, int column, int width, bool alignRight = false) {
        const std::size_t count = CharacterCount(utf8);
        const bool cut = width > 0 && count > static_cast<std::size_t>(width);
        const std::size_t shown = cut ? static_cast<std::size_t>(width) : count;
        const int start = alignRight ? column + width - static_cast<int>(shown) : column;
        const auto base = static_cast<std::uint32_t>(bytes_.size());
        bytes_.append(utf8);
        // The character k of the text runs from byte `from` to `to`.
        std::size_t from = 0;
        for (std::size_t k = 0; k < shown; ++k) {
            std::size_t to = from + 1;
            while (to < utf8.size() && Continues(utf8[to])) ++to;
            Character character{base + static_cast<std::uint32_t>(from), static_cast<std::uint32_t>(to - from)};
            if (cut && k + 1 == shown) {
                character = {static_cast<std::uint32_t>(bytes_.size()), static_cast<std::uint32_t>(kEllipsis.size())};
                bytes_.append(kEllipsis);
            }
            const int at = start + static_cast<int>(k);
            if (at >= 0 && at < TextPageWidth) columns_[static_cast<std::size_t>(at)] = character;
            from = to;
        }
    }

    // The line as text, without the spaces at its end, appended to out.
    void appendTo(std::string& out) const {
        const std::size_t begin = out.size();
        std::size_t blanks = 0;  // blank columns not yet written: none are after the last character
        for (const Character& c : columns_) {
            if (c.length == 0) {
                ++blanks;
                continue;
            }
            out.append(blanks, ' ');
            blanks = 0;
            out.append(bytes_, c.at, c.length);
        }
        std::size_t end = out.size();
        while (end > begin && out[end - 1] == ' ') --end;
        out.resize(end);
    }

    std::string text() const {
        std::string out;
        appendTo(out);
        return out;
    }

private:
    static constexpr std::string_view kEllipsis = "\u2026";
    struct Character {
        std::uint32_t at = 0;
        std::uint32_t length = 0;  // 0: a blank column
    };
    std::array<Character, TextPageWidth> columns_{};
    std::string bytes_;
};

bool AlignsRight(CellKind kind) { return kind == CellKind::Number || kind == CellKind::CarNumber; }

// The text a cell shows in its width: the cell's own text, or what `drawn` is made to hold.
std::string_view CellText(const Column& column, const Cell& cell, std::string& drawn) {
    const auto width = static_cast<std::size_t>(std::max(column.text.width, 0));
    switch (column.kind) {
        case CellKind::Box:
            drawn = width < 2 ? "" : "[" + std::string(width - 2, '_') + "]";
            return drawn;
        case CellKind::TickBox: return "[ ]";
        case CellKind::SignatureLine: drawn.assign(width, '_'); return drawn;
        case CellKind::Bar: {
            const double f = std::clamp(cell.fraction, 0.0, 1.0);
            auto n = static_cast<std::size_t>(std::lround(f * static_cast<double>(width)));
            if (f > 0 && n == 0) n = 1;  // a group with anything in it shows
            drawn.assign(n, '#');
            return drawn;
        }
        default: return cell.text;
    }
}

// The lines of the table's column headings (one per entry line that has a heading, then a
// rule), each ended by a newline, and how many they are.
struct Headings {
    std::string text;
    int lines = 0;
};

Headings HeadingLines(const Table& table) {
    Headings out;
    TextLine text;
    int extent = 0;
    for (int line = 0; line < table.textLines; ++line) {
        text.clear();
        bool any = false;
        for (const Column& c : table.columns) {
            extent = std::max(extent, c.text.column + c.text.width);
            if (c.text.line != line || c.heading.empty()) continue;
            text.put(c.heading, c.text.column, c.text.width, AlignsRight(c.kind));
            any = true;
        }
        if (!any) continue;
        text.appendTo(out.text);
        out.text += '\n';
        ++out.lines;
    }
    out.text.append(static_cast<std::size_t>(std::min(extent, TextPageWidth)), '-');
    out.text += '\n';
    ++out.lines;
    return out;
}

// A page's lines written into the text of the sheet, counted for the footer's place.
class PageWriter {
public:
    explicit PageWriter(std::string& out) : out_(out) {}

    void line(std::string_view text) {
        out_ += text;
        out_ += '\n';
        ++lines_;
    }
    void line(const TextLine& text) {
        text.appendTo(out_);
        out_ += '\n';
        ++lines_;
    }
    void lines(const Headings& headings) {
        out_ += headings.text;
        lines_ += headings.lines;
    }
    // Blank lines down to the given line count.
    void blankTo(int count) {
        for (; lines_ < count; ++lines_) out_ += '\n';
    }

    // Reused for every line that is put together from parts.
    TextLine scratch;

private:
    std::string& out_;
    int lines_ = 0;
};

void RowLines(PageWriter& page, const Table& table, const Row& row, std::string& drawn) {
    for (int line = 0; line < table.textLines; ++line) {
        TextLine& text = page.scratch;
        text.clear();
        for (std::size_t k = 0; k < table.columns.size() && k < row.cells.size(); ++k) {
            const Column& c = table.columns[k];
            if (c.text.line == line) {
                text.put(CellText(c, row.cells[k], drawn), c.text.column, c.text.width, AlignsRight(c.kind));
            }
        }
        page.line(text);
    }
}

void Footer(PageWriter& page, std::size_t number, std::size_t total) {
    TextLine& line = page.scratch;
    line.clear();
    line.put("page " + std::to_string(number) + " of " + std::to_string(total), 0, TextPageWidth, true);
    page.line(line);
}

void Header(PageWriter& page, std::string_view title, std::string_view sheetName, std::string_view date) {
    const int dateWidth = static_cast<int>(CharacterCount(date));
    TextLine& first = page.scratch;
    first.clear();
    first.put(title, 0, std::max(TextPageWidth - dateWidth - 2, 0));
    first.put(date, TextPageWidth - dateWidth, dateWidth);
    page.line(first);
    TextLine& second = page.scratch;
    second.clear();
    second.put(sheetName, 0, TextPageWidth);
    page.line(second);
    page.line(std::string(TextPageWidth, '='));
    page.line("");
}

}  // namespace

PageMeasure TextMeasure() {
    PageMeasure m;
    m.body = TextPageLines - HeaderLines - FooterLines;
    m.sectionHeading = 1;
    m.partGap = 1;
    m.columnHeadings = [](const Table& t) { return static_cast<double>(HeadingLines(t).lines); };
    m.row = [](const Table& t) { return static_cast<double>(t.textLines); };
    return m;
}

std::string RenderText(const std::vector<SheetContent>& sheets, const std::vector<Page>& pages,
                       const std::string& title, const std::string& date) {
    std::string out;
    out.reserve(pages.size() * TextPageLines * TextPageWidth / 2);
    std::string drawn;
    // Each table's headings, made once: a table heads every part of its sections.
    std::vector<std::pair<const Table*, Headings>> headings;
    const auto headingsOf = [&](const Table& table) -> const Headings& {
        for (const auto& [t, h] : headings) {
            if (t == &table) return h;
        }
        return headings.emplace_back(&table, HeadingLines(table)).second;
    };
    for (std::size_t p = 0; p < pages.size(); ++p) {
        const Page& page = pages[p];
        const SheetContent& sheet = sheets[page.sheet];
        if (p > 0) out += '\f';
        PageWriter writer(out);
        Header(writer, title, sheet.name, date);
        for (std::size_t k = 0; k < page.parts.size(); ++k) {
            const PagePart& part = page.parts[k];
            const Section& section = sheet.sections[part.section];
            if (k > 0) writer.line("");
            if (!section.heading.empty()) {
                TextLine& heading = writer.scratch;
                heading.clear();
                heading.put(section.heading + (part.continued ? " (continued)" : ""), 0, TextPageWidth);
                writer.line(heading);
            }
            writer.lines(headingsOf(*section.table));
            for (std::size_t r = part.firstRow; r < part.firstRow + part.rowCount; ++r) {
                RowLines(writer, *section.table, section.rows[r], drawn);
            }
        }
        if (page.parts.empty()) writer.line("No entrants");
        // The footer sits at the foot of every page.
        writer.blankTo(TextPageLines - 1);
        Footer(writer, p + 1, pages.size());
    }
    return out;
}

}  // namespace sheets
