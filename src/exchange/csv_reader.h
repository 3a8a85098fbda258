#pragma once
// Reading comma- or tab-separated text (RFC 4180: quoted fields that may hold delimiters, line
// breaks and doubled quotes; CRLF, LF or CR line ends) into rows of fields, each row with the
// line of the file it starts on.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zemlok::exchange {

struct CsvRow {
    int line = 0;  // the line of the file the row starts on, from 1
    std::vector<std::string> fields;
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
};

// Tab when the first line holds a tab and no comma outside quotes, else comma.
char DelimiterOf(std::string_view text);

// The rows of a text (UTF-8). Spaces around an unquoted field are not part of it; spaces inside
// quotes are.
CsvTable ReadCsv(std::string_view text);

}  // namespace zemlok::exchange
