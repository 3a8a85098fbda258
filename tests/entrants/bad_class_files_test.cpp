// Class lists that no registrar meant to write: empty, binary, one enormous line, a quote left
// open, a thousand items. Each is read into the class table with a sound result.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "entrants/class_table.h"
#include "entrants/texts.h"
#include "platform/file_error.h"
#include "platform/machine_files.h"
#include "text/utf8.h"
#include "platform/scratch_dir.h"

namespace {

using Items = std::vector<std::string>;

class BadClassFiles : public ::testing::Test {
protected:
    Items Load(const std::string& content) {
        scratch::WriteBytes(dir.file("Class.txt"), content);
        Items items = zemlok::ReadClassItems(files, dir.file("Class.txt"));
        table = zemlok::ClassTable(items);
        return items;
    }

    // Every class of the table shown as 15 stored bytes.
    void ExpectFifteenBytesEach() const {
        for (int k = 0; k < static_cast<int>(table.size()); ++k) EXPECT_EQ(table.ClassName(k).size(), 15u) << k;
    }

    scratch::ScratchDir dir;
    platform::MachineFiles files{dir.path()};
    zemlok::ClassTable table;
};

std::string AllByteValues() {
    std::string bytes;
    for (int repeat = 0; repeat < 4; ++repeat)
        for (int b = 0; b < 256; ++b) bytes += static_cast<char>(b);
    return bytes;
}

std::string Numbered(int count) {
    std::string out;
    for (int i = 0; i < count; ++i) out += "Class " + std::to_string(i) + "\r\n";
    return out;
}

TEST_F(BadClassFiles, EachGivesItsItems) {
    const std::string huge(zemlok::ClassFileMaxBytes - 2, 'A');  // with its line end, the largest file read
    const struct {
        const char* what;
        std::string content;
        Items items;
    } cases[] = {
        {"empty", "", {}},
        {"only a line end", "\r\n", {""}},
        {"only a Ctrl+Z end mark", "\x1A", {}},
        {"PC codes, control codes as PC graphics", "\x01\x02\r\n\xDB\xDB\r\n", {"\u263A\u263B", "\u2588\u2588"}},
        {"UTF-8, control codes kept", "\x01\x02\r\n\xE2\x96\x88\r\n", {"\x01\x02", "\u2588"}},
        {"a NUL inside a name", std::string("St\0ck\r\n", 7), {std::string("St\0ck", 5)}},
        {"a quote left open ends with its line", "\"Open, Unlimited\r\nStock\r\n", {"Open, Unlimited", "Stock"}},
        {"a quote left open at the end", "Stock\r\n\"Open", {"Stock", "Open"}},
        {"text after a closing quote is the next item", "\"A\"B\r\n", {"A", "B"}},
        {"a lone quote", "\"", {""}},
        {"lone carriage returns", "Stock\rOpen\r", {"Stock", "Open"}},
        {"one line of 1 MB", huge + "\r\n", {huge}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Items items = Load(c.content);
        EXPECT_EQ(items, c.items);
        ASSERT_EQ(table.size(), items.size());
        ExpectFifteenBytesEach();
    }
    // The huge name is cut to 15 stored bytes in the table, whole in the items.
    EXPECT_EQ(table.ClassName(0), std::string(15, 'A'));
}

TEST_F(BadClassFiles, BinaryContentGivesTextTheScreenCanShow) {
    const Items items = Load(AllByteValues());
    // Not UTF-8, so read in the PC character set. The text ends at its first Ctrl+Z (code 26);
    // before it the line ends LF (10) and CR (13) split it, and the tab (9) before the LF is a
    // trailing blank.
    auto codes = [](int from, int to) {
        std::string bytes;
        for (int b = from; b <= to; ++b) bytes += static_cast<char>(b);
        return zemlok::Cp437ToUtf8(bytes);
    };
    EXPECT_EQ(items, (Items{codes(0, 8), codes(11, 12), codes(14, 25)}));
    for (const std::string& item : items) {
        EXPECT_TRUE(text::IsValidUtf8(item));
        EXPECT_EQ(item.find_first_of("\r\n,\x1A"), std::string::npos);
    }
    ASSERT_EQ(table.size(), items.size());
    ExpectFifteenBytesEach();
}

TEST_F(BadClassFiles, AThousandItemsEachKeepTheirPosition) {
    const Items items = Load(Numbered(1000));
    ASSERT_EQ(items.size(), 1000u);
    ASSERT_EQ(table.size(), 1000u);
    const std::pair<int, std::string> lookups[] = {
        {0, "Class 0        "}, {20, "Class 20       "}, {21, "Class 21       "},
        {999, "Class 999      "}, {1000, ""}, {-1, ""}, {32767, ""}, {-32768, ""},
    };
    for (const auto& [idx, name] : lookups) EXPECT_EQ(table.ClassName(idx), name) << idx;
}

// A class list stops at 1 MB: a file of exactly that size is read, one byte more is refused with
// its message, and so is a 4 GB sparse file, which is never read whole into memory.
TEST_F(BadClassFiles, AFilePastOneMegabyteIsRefused) {
    const std::string path = dir.file("Class.txt");
    EXPECT_EQ(Load(std::string(zemlok::ClassFileMaxBytes, 'x')).size(), 1u);
    for (std::uint64_t size : {std::uint64_t{zemlok::ClassFileMaxBytes} + 1, std::uint64_t{4} << 30}) {
        SCOPED_TRACE(size);
        scratch::WriteBytes(path, "");
        std::filesystem::resize_file(path, size);
        try {
            zemlok::ReadClassItems(files, path);
            ADD_FAILURE() << "read went through";
        } catch (const platform::FileError& e) {
            EXPECT_STREQ(e.what(), zemlok::ClassFileTooLargeMessage);
            EXPECT_EQ(e.path(), path);
        }
    }
}

}  // namespace
