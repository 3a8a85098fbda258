#pragma once
// Reading comma- or tab-separated text (RFC 4180: quoted fields that may hold delimiters, line
// breaks and doubled quotes; CRLF, LF or CR line ends) into rows of fields, each row with the
// line of the file it starts on. The text may come a piece at a time, and what is kept of it is
// bounded: the rows a caller needs, the fields of a row, the bytes of a field.
#include <cstddef>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_error.h"

namespace zemlok::exchange {

// No registration export comes near these; past them a file holds no roster.
inline constexpr std::size_t MaxFieldsInRow = 1000;
// What is kept of a field: far more than any field of a record holds (20 characters) or any
// number needs; the rest of a longer field is read past and dropped.
inline constexpr std::size_t MaxKeptFieldBytes = 4096;

struct CsvRow {
    int line = 0;  // the line of the file the row starts on, from 1
    std::vector<std::string> fields;
    std::vector<std::size_t> cut;  // the positions of fields longer than MaxKeptFieldBytes, kept cut

    bool isCut(std::size_t field) const;
};

struct CsvError {
    int line = 0;
    std::string message;
};

struct CsvTable {
    char delimiter = ',';
    int lines = 0;               // lines in the text
    std::vector<CsvRow> rows;    // rows that hold something; a row of empty fields is no row
    std::optional<CsvError> error;  // the text is not well-formed; rows hold what came before
    bool stopped = false;        // the rows asked for were read, and more text followed them
};

// libcsv, which reads the text, cannot be loaded: "CSV reading is not available: " and the
// loader's reason, which names the library. The import fails with it; nothing else does.
class CsvUnavailable : public platform::RunTimeError {
public:
    explicit CsvUnavailable(const std::string& reason) : RunTimeError("CSV reading is not available: " + reason, "") {}
};

// Tab when the first line holds a tab and no comma outside quotes, else comma.
char DelimiterOf(std::string_view text);

// The rows of a text (UTF-8), at most maxRows of them: reading stops at the row that reaches
// the limit (and the lines are still counted to the end). Spaces around an unquoted field are
// not part of it; spaces inside quotes are. A row of more than MaxFieldsInRow fields is an error.
// Throws CsvUnavailable when libcsv cannot be loaded.
CsvTable ReadCsv(std::string_view text, std::size_t maxRows = std::numeric_limits<std::size_t>::max());

// Whether a row read is kept: one that is not is neither kept nor counted against maxRows. It
// may throw only std::bad_alloc.
using CsvRowKept = std::function<bool(const CsvRow&)>;

// The same for a text that comes a piece at a time: nextPiece gives each piece in turn (UTF-8,
// never parting a CR LF) and nothing at the end; with kept, only the rows it keeps.
CsvTable ReadCsvPieces(const std::function<std::optional<std::string_view>()>& nextPiece,
                       std::size_t maxRows = std::numeric_limits<std::size_t>::max(), const CsvRowKept& kept = {});

}  // namespace zemlok::exchange
