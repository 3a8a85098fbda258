/*
 * Checks that new classes can be appended to a class file's content without disturbing what is
 * there. Line ends, character set and a closing Ctrl+Z are kept, and the result is read back with
 * ClassItemsOfContent to prove that old and new items come out in order.
 */
#include "exchange/class_file.h"

#include <gtest/gtest.h>

#include "entrants/class_table.h"

namespace {

using zemlok::exchange::ClassFileWithItems;
using Items = std::vector<std::string>;

// An empty file has no line ends to copy and gets CRLF. A missing final line end is added first,
// or "XS" would run on from "CS".
TEST(ClassFileWithItems, AddsItemsAfterTheLastInTheFilesOwnForm) {
    const struct {
        const char* name;
        std::string content;
        Items items;
        std::string updated;
    } cases[] = {
        {"CRLF", "Stock\r\nCS\r\n", {"XS"}, "Stock\r\nCS\r\nXS\r\n"},
        {"LF", "Stock\nCS\n", {"XS", "EVX"}, "Stock\nCS\nXS\nEVX\n"},
        {"no final line end", "Stock\r\nCS", {"XS"}, "Stock\r\nCS\r\nXS\r\n"},
        {"empty file", "", {"XS"}, "XS\r\n"},
        {"comma needs quotes", "Stock\r\n", {"Stock, Open"}, "Stock\r\n\"Stock, Open\"\r\n"},
        {"UTF-8 stays UTF-8", "Gro\xC3\x9F\r\n", {"M\xC3\xBC"}, "Gro\xC3\x9F\r\nM\xC3\xBC\r\n"},
        {"PC character set stays so", "Gro\xE1\r\n", {"M\xC3\xBC"}, "Gro\xE1\r\nM\x81\r\n"},
        {"before a Ctrl+Z", "Stock\r\n\x1A", {"XS"}, "Stock\r\nXS\r\n\x1A"},
        {"two items on a line stay", "Stock, CS\r\n", {"XS"}, "Stock, CS\r\nXS\r\n"},
    };
    for (const auto& c : cases) {
        const std::optional<std::string> updated = ClassFileWithItems(c.content, c.items);
        ASSERT_TRUE(updated) << c.name;
        EXPECT_EQ(*updated, c.updated) << c.name;
        // The old items keep their places, so every stored class index keeps its class.
        Items expected = zemlok::ClassItemsOfContent(c.content);
        expected.insert(expected.end(), c.items.begin(), c.items.end());
        EXPECT_EQ(zemlok::ClassItemsOfContent(*updated), expected) << c.name;
    }
}

// An item holding both a comma and quotes, or a character the file's set lacks, gives no content
// at all.
TEST(ClassFileWithItems, RefusesWhatWouldNotReadBack) {
    EXPECT_FALSE(ClassFileWithItems("Stock\r\n", {"A, \"B\""}));
    EXPECT_FALSE(ClassFileWithItems("Gro\xE1\r\n", {"\xE2\x82\xAC"}));  // no euro sign in the PC set
}

}  // namespace
