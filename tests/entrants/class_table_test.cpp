/*
 * Checks how the text of a class file becomes a list of items, and how that list becomes a table
 * of fixed-width names looked up by position. The fixture writes the given bytes to Class.txt in a
 * scratch folder and reads them back, so the reading tests go through a real file. Items are UTF-8
 * of any length, while a looked-up name is 15 bytes in the PC character set. Some tests build the
 * table straight from items and need no file.
 */
#include "entrants/class_table.h"

#include <gtest/gtest.h>

#include "platform/file_error.h"
#include "platform/machine_files.h"
#include "platform/scratch_dir.h"

namespace {

using Items = std::vector<std::string>;

class ClassFile : public ::testing::Test {
protected:
    Items Read(const std::string& content) {
        scratch::WriteBytes(dir.file("Class.txt"), content);
        return zemlok::ReadClassItems(files, dir.file("Class.txt"));
    }

    scratch::ScratchDir dir;
    // Declared after dir, since members are initialised in order and this one takes dir's path.
    platform::MachineFiles files{dir.path()};
};

TEST_F(ClassFile, ItemsComeInFileOrder) {
    // A hex escape takes in every hex digit after it, so the literals are split before "ck";
    // unsplit, the c would join the escape.
    const struct {
        const char* name;
        std::string content;
        Items items;
    } cases[] = {
        {"one per line", "Stock\r\nModified\r\nOpen\r\n", {"Stock", "Modified", "Open"}},
        {"no final line end", "Stock\r\nModified\r\nOpen", {"Stock", "Modified", "Open"}},
        {"a comma gives two", "Stock, Street Touring\r\n", {"Stock", "Street Touring"}},
        {"quotes keep the comma", "\"Stock, Street Touring\"\r\n", {"Stock, Street Touring"}},
        {"blank line", "Stock\r\n\r\nOpen\r\n", {"Stock", "", "Open"}},
        {"leading and trailing spaces", "  Stock  \r\n", {"Stock"}},
        {"UTF-8", "Gro\xC3\x9F\r\nSt\xC3\xBC" "ck\r\n", {"Gro\xC3\x9F", "St\xC3\xBC" "ck"}},
        {"UTF-8 with a byte order mark", "\xEF\xBB\xBFStock\r\n", {"Stock"}},
        {"PC character set", "St\x81" "ck\r\nGro\xE1\r\n", {"St\xC3\xBC" "ck", "Gro\xC3\x9F"}},
    };
    for (const auto& c : cases) EXPECT_EQ(Read(c.content), c.items) << c.name;
}

TEST_F(ClassFile, MissingFileIsFileNotFound) {
    // Read is not called first, so the new scratch folder holds no Class.txt.
    try {
        zemlok::ReadClassItems(files, dir.file("Class.txt"));
        // Without this, a read that threw nothing would pass unnoticed.
        ADD_FAILURE() << "missing Class.txt was read";
    } catch (const platform::FileError& e) {
        EXPECT_STREQ(e.what(), "File not found");
        EXPECT_EQ(e.path(), dir.file("Class.txt"));
    }
}

TEST_F(ClassFile, TableHoldsFifteenStoredBytesPerClass) {
    const zemlok::ClassTable table(Read("Stock\r\nModified\r\nOpen\r\n"));
    ASSERT_EQ(table.size(), 3u);
    EXPECT_EQ(table.ClassName(0), "Stock          ");
    EXPECT_EQ(table.ClassName(1), "Modified       ");
    EXPECT_EQ(table.ClassName(2), "Open           ");
    // A position outside the table gives an empty string, unlike a blank item, which gives 15
    // spaces.
    EXPECT_EQ(table.ClassName(3), "");
    EXPECT_EQ(table.ClassName(-1), "");
}

TEST_F(ClassFile, EntriesAreCutFilledAndStoredInThePcCharacterSet) {
    const zemlok::ClassTable table({"Twenty Characters!!!", "", "Gro\xC3\x9F", "Euro \xE2\x82\xAC"});
    EXPECT_EQ(table.ClassName(0), "Twenty Characte");
    EXPECT_EQ(table.ClassName(1), std::string(15, ' '));
    // Five UTF-8 bytes become four stored ones, so 11 spaces fill the 15.
    EXPECT_EQ(table.ClassName(2), "Gro\xE1" + std::string(11, ' '));
    // The PC character set has no euro sign, so a question mark is stored.
    EXPECT_EQ(table.ClassName(3), "Euro ?" + std::string(9, ' '));
}

TEST_F(ClassFile, ItemsBeyondTwentyOneKeepPositionsOfTheirOwn) {
    std::string content;
    for (int i = 0; i < 25; ++i) content += "Class " + std::to_string(i) + "\r\n";
    Items items = Read(content);
    ASSERT_EQ(items.size(), 25u);
    const zemlok::ClassTable table(items);
    EXPECT_EQ(table.ClassName(0), "Class 0        ");
    EXPECT_EQ(table.ClassName(20), "Class 20       ");
    EXPECT_EQ(table.ClassName(24), "Class 24       ");
    EXPECT_EQ(table.ClassName(25), "");
}

TEST_F(ClassFile, ATableReadAgainHoldsOnlyTheNewClasses) {
    zemlok::ClassTable table({"A", "B", "C"});
    table = zemlok::ClassTable({"X"});
    EXPECT_EQ(table.size(), 1u);
    EXPECT_EQ(table.Items(), Items{"X"});
    EXPECT_EQ(table.ClassName(0), "X              ");
    EXPECT_EQ(table.ClassName(1), "");
}

TEST_F(ClassFile, TheTableKeepsTheItemsWholeAsRead) {
    const Items items = Read("Twenty Characters!!!\r\nGro\xC3\x9F\r\n");
    // Reads the Class.txt that Read left in the folder, so it must come after it.
    const zemlok::ClassTable table = zemlok::ReadClassTable(files, dir.file("Class.txt"));
    EXPECT_EQ(table.Items(), items);
    EXPECT_EQ(table.ClassName(0), "Twenty Characte");
}

}  // namespace
