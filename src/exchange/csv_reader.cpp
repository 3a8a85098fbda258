#include "exchange/csv_reader.h"

#include <csv.h>

#include <algorithm>

namespace zemlok::exchange {
namespace {

// Line breaks as the line count sees them: LF, CR LF, or a CR alone.
int LineBreaks(std::string_view text) {
    int breaks = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n')))
            ++breaks;
    }
    return breaks;
}

// What the parser's callbacks build.
struct Building {
    CsvTable table;
    CsvRow row;
    int line = 1;            // the line being fed to the parser
    int breaksInRow = 0;     // line breaks inside the quoted fields of the row so far

    void field(std::string_view data) {
        breaksInRow += LineBreaks(data);
        row.fields.emplace_back(data);
    }

    void endRow() {
        // The row ends on the line being fed; it started as many lines earlier as its quoted
        // fields hold line breaks.
        row.line = line - breaksInRow;
        const bool empty = std::all_of(row.fields.begin(), row.fields.end(),
                                       [](const std::string& f) { return f.empty(); });
        if (!empty) table.rows.push_back(std::move(row));
        row = CsvRow{};
        breaksInRow = 0;
    }
};

void OnField(void* data, std::size_t length, void* building) {
    static_cast<Building*>(building)->field(std::string_view(static_cast<const char*>(data), length));
}

void OnRowEnd(int, void* building) { static_cast<Building*>(building)->endRow(); }

int IsSpaceOnly(unsigned char c) { return c == ' '; }

// Where the piece of text fed as one line ends: after its LF, or after a CR alone.
std::size_t LineEnd(std::string_view text, std::size_t from) {
    for (std::size_t i = from; i < text.size(); ++i) {
        if (text[i] == '\n') return i + 1;
        if (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n')) return i + 1;
    }
    return text.size();
}

constexpr const char* MisplacedQuote =
    "a quote is out of place (a quoted field must end with its quote before the next "
    "delimiter, and a quote inside it is written twice)";

class Parser {
public:
    explicit Parser(char delimiter) {
        csv_init(&parser_, CSV_STRICT | CSV_STRICT_FINI);
        csv_set_delim(&parser_, static_cast<unsigned char>(delimiter));
        // A tab delimits fields here, so only spaces are trimmed.
        if (delimiter == '\t') csv_set_space_func(&parser_, IsSpaceOnly);
    }
    ~Parser() { csv_free(&parser_); }
    Parser(const Parser&) = delete;
    Parser& operator=(const Parser&) = delete;

    bool feed(std::string_view piece, Building& b) {
        return csv_parse(&parser_, piece.data(), piece.size(), OnField, OnRowEnd, &b) == piece.size();
    }
    bool finish(Building& b) { return csv_fini(&parser_, OnField, OnRowEnd, &b) == 0; }
    int error() { return csv_error(&parser_); }
    // Line breaks in the part of the field the parser holds but has not handed on yet.
    int breaksInOpenField() {
        return LineBreaks(std::string_view(reinterpret_cast<const char*>(parser_.entry_buf),
                                           parser_.entry_buf ? parser_.entry_pos : 0));
    }

private:
    csv_parser parser_{};
};

}  // namespace

char DelimiterOf(std::string_view text) {
    bool inQuotes = false, tab = false;
    for (char c : text) {
        if (c == '"') inQuotes = !inQuotes;
        if (inQuotes) continue;
        if (c == '\n' || c == '\r') break;
        if (c == ',') return ',';
        if (c == '\t') tab = true;
    }
    return tab ? '\t' : ',';
}

CsvTable ReadCsv(std::string_view text) {
    Building b;
    b.table.delimiter = DelimiterOf(text);
    Parser parser(b.table.delimiter);
    // Fed a line at a time, so that each row knows the line it ends on.
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = LineEnd(text, at);
        if (!parser.feed(text.substr(at, end - at), b)) {
            b.table.error = CsvError{b.line, parser.error() == CSV_EPARSE ? MisplacedQuote
                                                                         : "the file is too large"};
            return std::move(b.table);
        }
        if (end > at && (text[end - 1] == '\n' || text[end - 1] == '\r')) ++b.line;
        at = end;
    }
    const int openLine = b.line - b.breaksInRow - parser.breaksInOpenField();
    if (!parser.finish(b)) {
        b.table.error = CsvError{openLine, "a quoted field is not closed before the end of the file"};
    }
    b.table.lines = LineBreaks(text) + (text.empty() || text.back() == '\n' || text.back() == '\r' ? 0 : 1);
    return std::move(b.table);
}

}  // namespace zemlok::exchange
