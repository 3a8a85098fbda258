#include "exchange/csv_reader.h"

#include <csv.h>

#include <algorithm>
#include <cstring>
#include <new>
#include <utility>

#include "platform/system_library.h"

namespace zemlok::exchange {
namespace {

// libcsv, loaded by the first reading: only an import reads CSV, and the library would
// otherwise be loaded by every start of either program. Its header declares what is called.
struct CsvLibrary {
    decltype(&csv_init) init;
    decltype(&csv_set_delim) setDelim;
    decltype(&csv_set_space_func) setSpaceFunc;
    decltype(&csv_set_blk_size) setBlkSize;
    decltype(&csv_get_buffer_size) getBufferSize;
    decltype(&csv_parse) parse;
    decltype(&csv_fini) fini;
    decltype(&csv_error) error;
    decltype(&csv_free) free;
};

const CsvLibrary& Csv() {
    // A failure is not kept: the next reading tries again.
    static const CsvLibrary library = [] {
        try {
            const platform::SystemLibrary lib = platform::SystemLibrary::Load(ZEMLOK_LIBCSV_SONAME);
            return CsvLibrary{
                lib.function<decltype(csv_init)>("csv_init"),
                lib.function<decltype(csv_set_delim)>("csv_set_delim"),
                lib.function<decltype(csv_set_space_func)>("csv_set_space_func"),
                lib.function<decltype(csv_set_blk_size)>("csv_set_blk_size"),
                lib.function<decltype(csv_get_buffer_size)>("csv_get_buffer_size"),
                lib.function<decltype(csv_parse)>("csv_parse"),
                lib.function<decltype(csv_fini)>("csv_fini"),
                lib.function<decltype(csv_error)>("csv_error"),
                lib.function<decltype(csv_free)>("csv_free"),
            };
        } catch (const platform::LibraryUnavailable& e) {
            throw CsvUnavailable(e.what());
        }
    }();
    return library;
}

// The parser's buffer grows by at least this much at a time, and by what it holds already, so
// that a long field costs time in proportion to its length.
constexpr std::size_t MinBufferGrowth = 64 * 1024;
// How far an open field may grow past what is kept of it before the rest is dropped.
constexpr std::size_t DropSlack = 64 * 1024;

// Line breaks as the line count sees them: LF, CR LF, or a CR alone.
int LineBreaks(std::string_view text) {
    int breaks = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n')))
            ++breaks;
    }
    return breaks;
}

// The text (UTF-8) cut back to whole characters: a character parted at the end is dropped.
std::string_view WholeCharacters(std::string_view text) {
    for (std::size_t back = 0; back < 3 && back < text.size(); ++back) {
        const auto c = static_cast<unsigned char>(text[text.size() - 1 - back]);
        if ((c & 0xC0) == 0x80) continue;
        // The character's first byte, with `back` bytes after it: whole when it needs no more.
        const std::size_t need = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
        return need > back + 1 ? text.substr(0, text.size() - 1 - back) : text;
    }
    return text;
}

// What the parser's callbacks build. They are called from C and must never throw: a failure is
// noted, and the reading stops.
struct Building {
    Building(std::size_t rowsWanted, const CsvRowKept& keeps) : maxRows(rowsWanted), kept(keeps) {}

    CsvTable table;
    CsvRow row;
    std::size_t maxRows;
    const CsvRowKept& kept;
    int line = 1;            // the line being fed to the parser
    int breaksInRow = 0;     // line breaks inside the quoted fields of the row so far
    int breaksDropped = 0;   // line breaks of the open field that its dropped part held
    bool fieldCut = false;   // part of the open field was dropped
    bool done = false;       // the rows asked for are in, or the text is not well-formed
    bool outOfMemory = false;

    void field(std::string_view data) noexcept {
        if (done) return;
        try {
            breaksInRow += LineBreaks(data) + std::exchange(breaksDropped, 0);
            if (row.fields.size() == MaxFieldsInRow) {
                fail(line, "more than " + std::to_string(MaxFieldsInRow) +
                               " fields in one row: no registration export has so many columns");
                return;
            }
            if (std::exchange(fieldCut, false) || data.size() > MaxKeptFieldBytes) {
                row.cut.push_back(row.fields.size());
                data = WholeCharacters(data.substr(0, MaxKeptFieldBytes));
            }
            row.fields.emplace_back(data);
        } catch (const std::bad_alloc&) {
            outOfMemory = done = true;
        }
    }

    void endRow() noexcept {
        if (done) return;
        try {
            // The row ends on the line being fed; it started as many lines earlier as its quoted
            // fields hold line breaks.
            row.line = line - breaksInRow;
            const bool empty = std::all_of(row.fields.begin(), row.fields.end(),
                                           [](const std::string& f) { return f.empty(); });
            if (!empty && (!kept || kept(row))) table.rows.push_back(std::move(row));
            row = CsvRow{};
            breaksInRow = 0;
            if (table.rows.size() >= maxRows) table.stopped = done = true;
        } catch (const std::bad_alloc&) {
            outOfMemory = done = true;
        }
    }

    void fail(int at, std::string message) {
        table.error = CsvError{at, std::move(message)};
        done = true;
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
    explicit Parser(char delimiter) : csv_(Csv()) {
        csv_.init(&parser_, CSV_STRICT | CSV_STRICT_FINI);
        csv_.setDelim(&parser_, static_cast<unsigned char>(delimiter));
        // A tab delimits fields here, so only spaces are trimmed.
        if (delimiter == '\t') csv_.setSpaceFunc(&parser_, IsSpaceOnly);
    }
    ~Parser() { csv_.free(&parser_); }
    Parser(const Parser&) = delete;
    Parser& operator=(const Parser&) = delete;

    bool feed(std::string_view piece, Building& b) {
        csv_.setBlkSize(&parser_, std::max(MinBufferGrowth, csv_.getBufferSize(&parser_)));
        return csv_.parse(&parser_, piece.data(), piece.size(), OnField, OnRowEnd, &b) == piece.size();
    }
    bool finish(Building& b) { return csv_.fini(&parser_, OnField, OnRowEnd, &b) == 0; }
    int error() { return csv_.error(&parser_); }
    // Line breaks in the part of the field the parser holds but has not handed on yet.
    int breaksInOpenField(const Building& b) { return LineBreaks(openField()) + b.breaksDropped; }

    // Drops what lies past the part of the open field that is kept. The parser may still take
    // back only the field's last bytes (the spaces at its end, and the closing quote before
    // them), so those stay, moved up behind the kept part.
    void dropPastKept(Building& b) {
        const std::size_t held = parser_.entry_pos;
        const std::size_t tail = parser_.spaces + 1;
        if (held < MaxKeptFieldBytes + tail + DropSlack) return;
        const int before = LineBreaks(openField());
        std::memmove(parser_.entry_buf + MaxKeptFieldBytes, parser_.entry_buf + held - tail, tail);
        parser_.entry_pos = MaxKeptFieldBytes + tail;
        b.breaksDropped += before - LineBreaks(openField());
        b.fieldCut = true;
    }

private:
    std::string_view openField() const {
        return std::string_view(reinterpret_cast<const char*>(parser_.entry_buf),
                                parser_.entry_buf ? parser_.entry_pos : 0);
    }

    const CsvLibrary& csv_;
    csv_parser parser_{};
};

// Finds the delimiter from the first line as the text comes (DelimiterOf).
class DelimiterScan {
public:
    void feed(std::string_view text) {
        for (char c : text) {
            if (found_) return;
            if (c == '"') inQuotes_ = !inQuotes_;
            if (inQuotes_) continue;
            if (c == '\n' || c == '\r') found_ = tab_ ? '\t' : ',';
            else if (c == ',') found_ = ',';
            else if (c == '\t') tab_ = true;
        }
    }
    bool decided() const { return found_.has_value(); }
    char delimiter() const { return found_.value_or(tab_ ? '\t' : ','); }

private:
    bool inQuotes_ = false, tab_ = false;
    std::optional<char> found_;
};

}  // namespace

bool CsvRow::isCut(std::size_t field) const { return std::find(cut.begin(), cut.end(), field) != cut.end(); }

char DelimiterOf(std::string_view text) {
    DelimiterScan scan;
    scan.feed(text);
    return scan.delimiter();
}

CsvTable ReadCsvPieces(const std::function<std::optional<std::string_view>()>& nextPiece, std::size_t maxRows,
                       const CsvRowKept& kept) {
    Building b(maxRows, kept);
    // The delimiter comes from the first line, so the pieces before its end wait for it.
    DelimiterScan scan;
    std::vector<std::string> waiting;
    std::optional<std::string_view> piece;
    while (!scan.decided() && (piece = nextPiece())) {
        waiting.emplace_back(*piece);
        scan.feed(*piece);
    }
    b.table.delimiter = scan.delimiter();
    Parser parser(b.table.delimiter);

    int breaks = 0;
    char last = '\n';
    bool stopped = false, moreAfterStop = false;
    const auto take = [&](std::string_view text) {
        if (text.empty()) return;
        breaks += LineBreaks(text);
        last = text.back();
        // Fed a line at a time, so that each row knows the line it ends on. Past the rows asked
        // for, or an error, the text is only counted in lines and looked at for more rows.
        std::size_t at = 0;
        while (at < text.size() && !b.done) {
            const std::size_t end = LineEnd(text, at);
            if (!parser.feed(text.substr(at, end - at), b) && !b.done) {
                b.fail(b.line, parser.error() == CSV_EPARSE ? MisplacedQuote : "the file is too large");
                break;
            }
            parser.dropPastKept(b);
            if (text[end - 1] == '\n' || text[end - 1] == '\r') ++b.line;
            at = end;
        }
        if (!stopped && b.table.stopped) stopped = true;
        else if (!stopped) return;
        // A row ends at a line end, so the rest begins a line: only blank lines hold no row.
        const std::string blank = {'\r', '\n', ' ', '\t', b.table.delimiter};
        if (!moreAfterStop) moreAfterStop = text.find_first_not_of(blank, at) != std::string_view::npos;
    };
    for (const std::string& w : waiting) take(w);
    waiting = {};
    while ((piece = nextPiece())) take(*piece);

    if (!b.done) {
        const int openLine = b.line - b.breaksInRow - parser.breaksInOpenField(b);
        if (!parser.finish(b) && !b.done)
            b.fail(openLine, "a quoted field is not closed before the end of the file");
    }
    if (b.outOfMemory) throw std::bad_alloc();
    b.table.stopped = moreAfterStop;
    b.table.lines = breaks + (last == '\n' || last == '\r' ? 0 : 1);
    return std::move(b.table);
}

CsvTable ReadCsv(std::string_view text, std::size_t maxRows) {
    bool given = false;
    return ReadCsvPieces(
        [&]() -> std::optional<std::string_view> {
            if (given) return std::nullopt;
            given = true;
            return text;
        },
        maxRows);
}

}  // namespace zemlok::exchange
