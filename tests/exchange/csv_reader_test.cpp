#include "exchange/csv_reader.h"

#include <gtest/gtest.h>

namespace {

using zemlok::exchange::ReadCsv;
using Rows = std::vector<std::pair<int, std::vector<std::string>>>;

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
        EXPECT_FALSE(table.error) << c.name << ": " << table.error->message;
        EXPECT_EQ(table.delimiter, c.delimiter) << c.name;
        EXPECT_EQ(RowsOf(table), c.rows) << c.name;
    }
}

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
        ASSERT_TRUE(table.error) << c.name;
        EXPECT_EQ(table.error->line, c.line) << c.name;
        EXPECT_FALSE(table.error->message.empty());
    }
}

}  // namespace
