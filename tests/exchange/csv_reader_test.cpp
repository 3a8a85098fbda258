/*
 * Checks how delimited text becomes rows: each row's fields, the line it starts on, the delimiter
 * chosen, the count of lines and the line of an error. Tables of small texts go through ReadCsv
 * and are compared as plain pairs. ReadCsvPieces gets its text from a callback that returns the
 * next piece, or nullopt at the end, and must agree with ReadCsv however the text is parted. The
 * later tests bound the work: a row limit, a filter on the rows kept, and limits on fields and
 * bytes.
 */
#include "exchange/csv_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

namespace {

using zemlok::exchange::ReadCsv;
using Rows = std::vector<std::pair<int, std::vector<std::string>>>;

// Reduces a table to pairs of line and fields, so that two tables compare with one ==. Cut marks
// are not carried over; a test that needs them asks isCut on the row itself.
Rows RowsOf(const zemlok::exchange::CsvTable& t) {
    Rows out;
    for (const auto& r : t.rows) out.push_back({r.line, r.fields});
    return out;
}

TEST(ReadCsv, ReadsFieldsAndTheLineEachRowStartsOn) {
    const struct {
        const char* name;
        std::string text;
        char delimiter;
        Rows rows;
    } cases[] = {
        {"plain CRLF", "a,b\r\n1,2\r\n", ',', {{1, {"a", "b"}}, {2, {"1", "2"}}}},
        {"LF, no final line end", "a,b\n1,2", ',', {{1, {"a", "b"}}, {2, {"1", "2"}}}},
        {"CR alone", "a,b\r1,2\r", ',', {{1, {"a", "b"}}, {2, {"1", "2"}}}},
        {"quoted comma", "a\n\"Lee, Ann\",2\n", ',', {{1, {"a"}}, {2, {"Lee, Ann", "2"}}}},
        {"doubled quotes", "a\n\"say \"\"hi\"\"\"\n", ',', {{1, {"a"}}, {2, {"say \"hi\""}}}},
        {"line breaks inside quotes keep the count", "a\n\"x\r\ny\ny\",1\nlast\n", ',',
         {{1, {"a"}}, {2, {"x\r\ny\ny", "1"}}, {5, {"last"}}}},
        {"blank lines and empty rows are no rows", "a\n\n,,\nb\n", ',', {{1, {"a"}}, {4, {"b"}}}},
        {"spaces around unquoted fields dropped", "a , b\n\" c \", d \n", ',',
         {{1, {"a", "b"}}, {2, {" c ", "d"}}}},
        {"empty fields kept", "a,,c\n", ',', {{1, {"a", "", "c"}}}},
        {"tab-separated", "First\tLast\nAnn\tLee\n", '\t', {{1, {"First", "Last"}}, {2, {"Ann", "Lee"}}}},
        {"tab-separated keeps empty fields", "a\t\tc\n", '\t', {{1, {"a", "", "c"}}}},
        {"tabs with a comma outside quotes is CSV", "a\tb,c\n", ',', {{1, {"a\tb", "c"}}}},
        {"tabs with a comma inside quotes is TSV", "\"a,b\"\tc\n", '\t', {{1, {"a,b", "c"}}}},
        {"UTF-8 inside fields", "N\xC3\xA4me\n\"Z\xC3\xB6\"\n", ',', {{1, {"N\xC3\xA4me"}}, {2, {"Z\xC3\xB6"}}}},
        {"nothing", "", ',', {}},
    };
    for (const auto& c : cases) {
        const auto table = ReadCsv(c.text);
        // The message is streamed only when the expectation fails, so the optional is read only
        // when it holds an error.
        EXPECT_FALSE(table.error) << c.name << ": " << table.error->message;
        EXPECT_EQ(table.delimiter, c.delimiter) << c.name;
        EXPECT_EQ(RowsOf(table), c.rows) << c.name;
    }
}

// A line end closes its line and does not open another: "b\r\n" and a bare "b" both end the count
// at 2.
TEST(ReadCsv, CountsTheLinesOfTheText) {
    EXPECT_EQ(ReadCsv("a\r\nb\r\n").lines, 2);
    EXPECT_EQ(ReadCsv("a\nb").lines, 2);
    EXPECT_EQ(ReadCsv("").lines, 0);
}

TEST(ReadCsv, NamesTheLineOfAMalformedField) {
    const struct {
        const char* name;
        std::string text;
        int line;
    } cases[] = {
        {"quote inside an unquoted field", "a\nb\nLee \"Al\" Ann,2\n", 3},
        {"text after a closing quote", "a\n\"Lee\"x,2\n", 2},
        {"quote never closed", "a\nb\n\"Lee,2\nmore\nlines\n", 3},
        {"quote never closed on the first line", "\"a", 1},
    };
    for (const auto& c : cases) {
        const auto table = ReadCsv(c.text);
        // An assertion, because the lines below read through the optional.
        ASSERT_TRUE(table.error) << c.name;
        EXPECT_EQ(table.error->line, c.line) << c.name;
        EXPECT_FALSE(table.error->message.empty());
    }
}

}  // namespace

namespace {

using zemlok::exchange::CsvTable;
using zemlok::exchange::MaxFieldsInRow;
using zemlok::exchange::MaxKeptFieldBytes;
using zemlok::exchange::ReadCsvPieces;

// The text fed in pieces of `size` bytes (never parting a CR LF, as the decoder gives them).
CsvTable InPieces(const std::string& text, std::size_t size, std::size_t maxRows = SIZE_MAX) {
    // Position of the next piece, shared with the callback by reference. `size` must be at least
    // 1, or the position would never move on.
    std::size_t at = 0;
    return ReadCsvPieces(
        [&]() -> std::optional<std::string_view> {
            if (at >= text.size()) return std::nullopt;
            std::size_t end = std::min(text.size(), at + size);
            // Takes the LF along when a piece would end between CR and LF, so a piece can be one
            // byte longer than `size`: at size 1, "a\r\nb" comes as "a", "\r\n", "b".
            if (text[end - 1] == '\r' && end < text.size() && text[end] == '\n') ++end;
            const std::string_view piece = std::string_view(text).substr(at, end - at);
            at = end;
            return piece;
        },
        maxRows);
}

// Whatever the pieces, the same rows, lines and errors as the text read at once.
TEST(ReadCsvPieces, GivesWhatTheWholeTextGives) {
    const std::string texts[] = {
        "First,Last\r\nAnn,Lee\r\n\"Lee,\r\n Ann\",\"say \"\"hi\"\"\"\r\n,,\r\nlast",
        "a\tb\n\"x\ty\"\tz\n\n",
        "\"a\nb\"\n\"open\r\nfield",
        "a\nLee \"Al\",2\n",
    };
    for (const std::string& text : texts) {
        const CsvTable whole = ReadCsv(text);
        // Size 1 puts a piece edge between doubled quotes and inside quoted fields; the larger
        // sizes move the edges across the same places.
        for (std::size_t size = 1; size <= 7; ++size) {
            SCOPED_TRACE(text + " in pieces of " + std::to_string(size));
            const CsvTable pieces = InPieces(text, size);
            // Compared before the error is looked at, so the rows read ahead of a malformed field
            // must agree too.
            EXPECT_EQ(RowsOf(pieces), RowsOf(whole));
            EXPECT_EQ(pieces.delimiter, whole.delimiter);
            EXPECT_EQ(pieces.lines, whole.lines);
            ASSERT_EQ(pieces.error.has_value(), whole.error.has_value());
            if (whole.error) {
                EXPECT_EQ(pieces.error->line, whole.error->line);
            }
        }
    }
}

// Reading stops at the row the caller asks for; the table says whether more followed it, and
// the lines are counted to the end.
TEST(ReadCsv, StopsAtTheRowsAskedFor) {
    // The header counts as a row: limit 3 means "h", "1" and "2". Only a real row after the last
    // one kept sets `stopped`; blank lines and the row of empty fields " , " do not.
    const struct {
        const char* name;
        std::string text;
        std::size_t maxRows;
        std::size_t rows;
        bool stopped;
    } cases[] = {
        {"more rows follow", "h\n1\n2\n3\n4\n", 3, 3, true},
        {"the last row reaches the limit", "h\n1\n2\n", 3, 3, false},
        {"only blank lines follow", "h\n1\n2\n\n , \n\n", 3, 3, false},
        {"fewer rows than asked", "h\n1\n", 3, 2, false},
        {"no line end after the last", "h\n1\n2", 3, 3, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CsvTable t = ReadCsv(c.text, c.maxRows);
        EXPECT_FALSE(t.error);
        EXPECT_EQ(t.rows.size(), c.rows);
        EXPECT_EQ(t.stopped, c.stopped);
        // The limit must not change the line count, so the same text read without one gives the
        // expected number.
        EXPECT_EQ(t.lines, ReadCsv(c.text).lines);
    }
    // A million lines: only the rows asked for are kept, every line is counted.
    std::string big = "Last\n";
    for (int k = 0; k < 1000000; ++k) big += "a\n";
    const CsvTable t = ReadCsv(big, 202);
    EXPECT_EQ(t.rows.size(), 202u);
    EXPECT_TRUE(t.stopped);
    EXPECT_EQ(t.lines, 1000001);
}

// Rows the caller does not keep are seen, with their lines, but neither kept nor counted against
// the rows asked for.
TEST(ReadCsvPieces, RowsNotKeptAreNotCounted) {
    std::vector<int> seen;
    // Keeps odd lines and records each row it is asked about.
    const auto keptOdd = [&](const zemlok::exchange::CsvRow& row) {
        seen.push_back(row.line);
        return row.line % 2 == 1;
    };
    const std::string text = "h\n2\n3\n\n5\n6\n7\n8\n9\n";
    std::size_t at = 0;
    const CsvTable t = ReadCsvPieces(
        [&]() -> std::optional<std::string_view> {
            if (at > 0) return std::nullopt;
            at = text.size();
            return text;
        },
        3, keptOdd);
    EXPECT_EQ(RowsOf(t), (Rows{{1, {"h"}}, {3, {"3"}}, {5, {"5"}}}));
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 5}));
    EXPECT_TRUE(t.stopped);
    EXPECT_EQ(t.lines, 9);
}

// What is kept of a row is bounded: a row of too many fields is an error naming its line, and a
// long field is kept by its first MaxKeptFieldBytes (whole characters), marked cut, the lines of
// the rows after it still right.
TEST(ReadCsv, BoundsTheFieldsOfARowAndTheBytesOfAField) {
    const CsvTable commas = ReadCsv("Last\n" + std::string(3 * MaxFieldsInRow, ',') + "\n");
    ASSERT_TRUE(commas.error);
    EXPECT_EQ(commas.error->line, 2);
    EXPECT_TRUE(commas.rows.size() <= 1);
    // One comma fewer than the limit makes exactly MaxFieldsInRow fields, which is still allowed.
    EXPECT_FALSE(ReadCsv(std::string(MaxFieldsInRow - 1, ',') + "x\n").error);

    const std::string big(300000, 'x');
    const std::string breaks = std::string(100000, 'y') + "\r\n" + std::string(100000, 'y') + "\n\n";
    // In the UTF-8 case the leading "a" puts each two-byte character at an odd offset. With an
    // even limit N the last one would be split, so N - 1 bytes are kept.
    const struct {
        const char* name;
        std::string field;    // as written in the file
        std::string kept;     // what the row keeps of it
    } cases[] = {
        {"unquoted", big, big.substr(0, MaxKeptFieldBytes)},
        {"quoted, with line breaks past the kept part", "\"" + breaks + "\"", breaks.substr(0, MaxKeptFieldBytes)},
        {"quoted, spaces after the closing quote", "\"" + big + "\"   ", big.substr(0, MaxKeptFieldBytes)},
        {"unquoted, spaces at its end", big + std::string(70000, ' '), big.substr(0, MaxKeptFieldBytes)},
        {"UTF-8 parted at the limit", "a" + [] { std::string s; for (int i = 0; i < 5000; ++i) s += "\xC3\xA9"; return s; }(),
         "a" + [] { std::string s; for (std::size_t i = 0; i < (MaxKeptFieldBytes - 1) / 2; ++i) s += "\xC3\xA9"; return s; }()},
        {"just short of the limit", std::string(MaxKeptFieldBytes, 'z'), std::string(MaxKeptFieldBytes, 'z')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CsvTable t = ReadCsv("Last,Car\n" + c.field + ",12\nLee,7\n");
        ASSERT_FALSE(t.error) << t.error->message;
        ASSERT_EQ(t.rows.size(), 3u);
        const bool cut = c.field.size() > MaxKeptFieldBytes && c.field != std::string(MaxKeptFieldBytes, 'z');
        // Sizes first, then a plain comparison, so a failure does not print the whole of both
        // fields.
        EXPECT_EQ(t.rows[1].fields[0].size(), c.kept.size());
        EXPECT_TRUE(t.rows[1].fields[0] == c.kept);
        EXPECT_EQ(t.rows[1].fields[1], "12");
        EXPECT_EQ(t.rows[1].isCut(0), cut);
        EXPECT_FALSE(t.rows[1].isCut(1));
        const int breaksInField = static_cast<int>(std::count(c.field.begin(), c.field.end(), '\n'));
        EXPECT_EQ(t.rows[2].line, 3 + breaksInField);
    }
}

}  // namespace
