/*
 * Pins down how ParseTextItems cuts a text into items. A table gives exact inputs and outputs,
 * further tests check relations on last lines, very long lines and seeded random bytes, and the
 * last test goes through ReadTextItems with a real file in a scratch folder.
 */
#include "platform/text_items.h"

#include <gtest/gtest.h>

#include <random>

#include "platform/file_error.h"
#include "platform/machine_files.h"
#include "platform/scratch_dir.h"

namespace {

using platform::ParseTextItems;
using Items = std::vector<std::string>;

struct ItemCase {
    const char* name;
    std::string content;
    Items items;
};

// Commas and line ends both separate items, and a carriage return with its line feed counts as one
// line end. A line end that closes the text adds no item but a comma does, so "A,\r\n" gives "A"
// and "", "\r\n" gives one empty item and an empty text gives none. A quote has meaning where an
// item starts; inside an item it is kept as text.
TEST(ParseTextItems, ReadsItemsAsListInputDoes) {
    // The row with other bytes passes the lengths 6 and 4, because a std::string built from a bare
    // literal would stop at the zero byte.
    const ItemCase cases[] = {
        {"one per line", "Stock\r\nModified\r\nOpen\r\n", {"Stock", "Modified", "Open"}},
        {"no final line end", "Stock\r\nModified\r\nOpen", {"Stock", "Modified", "Open"}},
        {"plain line feeds", "Stock\nModified\nOpen\n", {"Stock", "Modified", "Open"}},
        {"lone carriage returns", "Stock\rOpen", {"Stock", "Open"}},
        {"comma splits a line", "Stock, Street Touring\r\n", {"Stock", "Street Touring"}},
        {"blanks around", "  Stock  \r\n\tOpen\t\r\n", {"Stock", "Open"}},
        {"inner spaces kept", "Street  Touring\r\n", {"Street  Touring"}},
        {"quotes keep commas and spaces", "\"Stock, Street\"\r\n\" Open \"\r\n",
         {"Stock, Street", " Open "}},
        {"blank line in the middle", "Stock\r\n\r\nOpen\r\n", {"Stock", "", "Open"}},
        {"line of blanks", "Stock\r\n   \r\nOpen", {"Stock", "", "Open"}},
        {"blank line at the end", "Stock\r\n\r\n", {"Stock", ""}},
        {"empty file", "", {}},
        {"only a line end", "\r\n", {""}},
        {"two commas", "A,,B\r\n", {"A", "", "B"}},
        {"comma then line end", "A,\r\nB", {"A", "", "B"}},
        {"comma at the very end", "A,", {"A", ""}},
        {"comma and line end at the end", "A,\r\n", {"A", ""}},
        {"lone comma", ",", {"", ""}},
        {"quoted then comma", "\"A\" , B\r\n", {"A", "B"}},
        {"quoted then other text", "\"A\"B,C\r\n", {"A", "B", "C"}},
        {"quoted then blanks and line end", "\"A\"  \r\nB", {"A", "B"}},
        {"quoted at the end", "\"A\"", {"A"}},
        {"quoted comma at the very end", "\"A\",", {"A", ""}},
        {"empty quotes", "\"\"\r\nB", {"", "B"}},
        {"quote inside an item is ordinary", "St\"ock\r\n", {"St\"ock"}},
        {"open quote ends with its line", "\"Stock, Street\r\nOpen\r\n",
         {"Stock, Street", "Open"}},
        {"open quote at the end", "\"Stock", {"Stock"}},
        {"control-Z ends the text", "Stock\r\nOpen\r\n\x1A\x1A", {"Stock", "Open"}},
        {"other bytes are kept", std::string("A\0B\xFF\r\n", 6), {std::string("A\0B\xFF", 4)}},
    };
    for (const ItemCase& c : cases) EXPECT_EQ(ParseTextItems(c.content), c.items) << c.name;
}

TEST(ParseTextItems, LastLineGivesTheSameItemsWithOrWithoutALineEnd) {
    // The bodies leave the parser in different states at the end of the text: in a plain item,
    // after a comma, after a closed quote, in blanks and inside an open quote.
    const std::string bodies[] = {"A", "A,B", "\"A,B\"", "A,", "  ", "\"A\"  ", "\"open"};
    for (const std::string& body : bodies) {
        EXPECT_EQ(ParseTextItems("X\r\n" + body), ParseTextItems("X\r\n" + body + "\r\n"))
            << body;
        EXPECT_EQ(ParseTextItems("X\n" + body), ParseTextItems("X\n" + body + "\n")) << body;
    }
}

TEST(ParseTextItems, HugeLinesAndOpenQuotesEndWithWholeItems) {
    const std::string line(1 << 20, 'a');
    EXPECT_EQ(ParseTextItems(line + "\r\nB"), (Items{line, "B"}));
    EXPECT_EQ(ParseTextItems("\"" + line), Items{line});
    const std::string blanks(1 << 20, ' ');
    EXPECT_EQ(ParseTextItems(blanks), Items{""});
    // 65536 commas have an empty item on either side, which makes 65537 items.
    EXPECT_EQ(ParseTextItems(std::string(1 << 16, ',')).size(), (1u << 16) + 1);
}

// Arbitrary bytes: every item is made of the input's own bytes and none holds a line end;
// splitting never produces more items than separators allow.
TEST(ParseTextItems, ArbitraryBytesGiveBoundedItems) {
    std::mt19937 rng(20240611);
    const char alphabet[] = {'a', ' ', '\t', ',', '"', '\r', '\n', '\0', '\x1A', '\xC3', 'z'};
    for (int round = 0; round < 2000; ++round) {
        std::string s(rng() % 64, ' ');
        for (char& ch : s) {
            // One byte in four is drawn from all 256 values and the rest from the alphabet, so
            // quotes, commas and line ends meet often even in texts of at most 63 bytes.
            ch = rng() % 4 == 0 ? static_cast<char>(rng() % 256) : alphabet[rng() % sizeof alphabet];
        }
        Items items = ParseTextItems(s);
        std::size_t separators = 0;
        // Quotes count as separators because text after a closing quote starts a new item: "A"B,C
        // with its quotes gives three items from a single comma.
        for (char ch : s) separators += ch == ',' || ch == '\r' || ch == '\n' || ch == '"';
        EXPECT_LE(items.size(), separators + 1) << round;
        for (const std::string& item : items) {
            EXPECT_EQ(item.find_first_of("\r\n"), std::string::npos) << round;
        }
    }
}

TEST(ReadTextItems, ReadsAFileAndReportsAMissingOne) {
    scratch::ScratchDir dir;
    platform::MachineFiles files(dir.path());
    scratch::WriteBytes(dir.file("Class.txt"), "Stock\r\n\"Mod, Open\"\r\n");
    EXPECT_EQ(platform::ReadTextItems(files, "Class.txt"), (Items{"Stock", "Mod, Open"}));
    // Caught by hand and not with EXPECT_THROW, since the message is checked as well as the type.
    try {
        platform::ReadTextItems(files, "missing.txt");
        ADD_FAILURE() << "missing file was read";
    } catch (const platform::FileError& e) {
        EXPECT_STREQ(e.what(), "File not found");
    }
}

}  // namespace
