// Whether a file's bytes can be a data file's: a line break or a tab where a record holds its
// texts marks a text file, and nothing else does.
#include "entrants/roster_file_content.h"

#include <gtest/gtest.h>

#include <string>

#include "entrants/roster.h"

namespace {

using zemlok::EntrantRecord;

std::string Bytes(const EntrantRecord& r) {
    const auto b = zemlok::EncodeRecord(r);
    return std::string(reinterpret_cast<const char*>(b.data()), b.size());
}

EntrantRecord Entrant(const std::string& first, const std::string& last, std::int16_t car) {
    EntrantRecord r = zemlok::ClearedRecord();
    zemlok::StoreText(r.NameFirst, first);
    zemlok::StoreText(r.NameLast, last);
    zemlok::StoreText(r.ModCar, "Mazda Miata");
    r.IDCar = car;
    return r;
}

TEST(HoldsEntrantRecords, ALineBreakOrTabInATextFieldMarksATextFile) {
    const std::string two = Bytes(Entrant("Ann", "Lee", 12)) + Bytes(Entrant("Bob", "Ray", 7));
    EntrantRecord colourWithTab = Entrant("Cy", "Fox", 3);
    colourWithTab.CarColor[9] = '\t';  // the last byte of the last text field
    // Numbers whose bytes are those of a tab, a line feed and a carriage return.
    EntrantRecord numbers = Entrant("Di", "Moss", 9);
    numbers.ClassIdx = 10;
    numbers.GroupNo = 13;
    numbers.SN = {0x0A0D, 0x0909, 0};
    std::string partialWithBreak = two + std::string(30, ' ');
    partialWithBreak[two.size() + 29] = '\n';

    const struct {
        const char* name;
        std::string bytes;
        bool holds;
    } cases[] = {
        {"records as the program writes them", two, true},
        {"no bytes at all", "", true},
        {"a fresh slot's NULs", two + std::string(88, '\0'), true},
        {"numbers with the bytes of a tab and line breaks", Bytes(numbers), true},
        {"a piece of a record after whole ones", two + std::string(50, ' '), true},
        {"a tab-separated export", "First Name\tLast Name\tMember #\tClass\r\nAnna\tLee\t1\tCS\r\n", false},
        {"a CSV export", "First Name,Last Name,Class,Number\nAnn,Lee,CS,1\nBob,Ray,SS,7\nCy,Fox,CS,12\n", false},
        {"a carriage return alone", std::string(40, 'x') + "\r" + std::string(47, 'x'), false},
        {"a tab in the car colour", two + Bytes(colourWithTab), false},
        {"a line break in a piece of a record", partialWithBreak, false},
    };
    for (const auto& c : cases) EXPECT_EQ(zemlok::HoldsEntrantRecords(c.bytes), c.holds) << c.name;
}

}  // namespace
