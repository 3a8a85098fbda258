/*
 * Checks the plain text form of the sheets, from whole golden files down to single columns. TextOf
 * renders a roster through SheetText, Split cuts the result at form feeds into pages and at line
 * ends into lines, and the tests compare these with expected text. Page numbers, widths and bar
 * lengths are worked out from rosters small or regular enough to count by hand. The page count is
 * also held against Paginate with the text measure, so that pagination and rendering stay in step.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "sheets/pagination.h"
#include "sheets/print_texts.h"
#include "sheets/sheet_content.h"
#include "sheets/sheet_fixtures.h"
#include "sheets/text_sheet.h"

namespace {

using sheets::SheetKind;

// A separator at the very end adds no empty piece: "a\nb\n" gives two lines, so a page that ends
// in a line end yields its true line count. Empty text gives no pieces.
std::vector<std::string> Split(const std::string& text, char at) {
    std::vector<std::string> out;
    std::string piece;
    std::istringstream in(text);
    while (std::getline(in, piece, at)) out.push_back(piece);
    return out;
}

// Counts the bytes that start a UTF-8 character by skipping those of the form 10xxxxxx. The
// ellipsis, three bytes long, counts as one column.
std::size_t Columns(const std::string& utf8) {
    std::size_t n = 0;
    for (char c : utf8) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
}

// Binary mode keeps the bytes as they are. A file that cannot be opened reads as empty text, so
// the comparison in ExpectGolden then fails for any sheet with content.
std::string ReadGolden(const std::string& name) {
    std::ifstream in(std::string(SHEETS_GOLDEN_DIR) + "/" + name, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Compares with the golden file; ZEMLOK_UPDATE_GOLDEN=1 writes it instead, for a deliberate change
// of the layout (then read the difference before committing it).
void ExpectGolden(const std::string& name, const std::string& text) {
    // Being set is what counts, whatever the value, even 0. The test then passes without comparing
    // anything.
    if (std::getenv("ZEMLOK_UPDATE_GOLDEN")) {
        std::ofstream(std::string(SHEETS_GOLDEN_DIR) + "/" + name, std::ios::binary) << text;
        return;
    }
    EXPECT_EQ(text, ReadGolden(name)) << "golden file " << name;
}

std::string TextOf(SheetKind kind, const std::vector<zemlok::EntrantRecord>& roster,
                   const std::vector<std::string>& classes = sheetfix::Classes()) {
    return sheets::SheetText(sheetfix::Request(kind), {roster, classes});
}

// This roster brings the odd cases into the golden files: accented names stored in the PC
// character set, a missing first name, a shared car, an ungrouped entrant and a class index beyond
// the class list.
TEST(TextSheet, GoldenSheetsOfASmallRoster) {
    const auto roster = sheetfix::SmallRoster();
    ExpectGolden("groups.txt", TextOf(SheetKind::Groups, roster));
    ExpectGolden("checkin.txt", TextOf(SheetKind::Checkin, roster));
    ExpectGolden("classes.txt", TextOf(SheetKind::Classes, roster));
}

TEST(TextSheet, AllIsTheThreeSheetsNumberedThrough) {
    const auto roster = sheetfix::SmallRoster();
    const auto all = Split(TextOf(SheetKind::All, roster), '\f');
    const std::size_t groups = Split(TextOf(SheetKind::Groups, roster), '\f').size();
    const std::size_t checkin = Split(TextOf(SheetKind::Checkin, roster), '\f').size();
    const std::size_t classes = Split(TextOf(SheetKind::Classes, roster), '\f').size();
    // Asserted because the page counts of the single sheets serve as indexes into all below:
    // groups is the index of the first check-in page.
    ASSERT_EQ(all.size(), groups + checkin + classes);
    EXPECT_NE(all[groups].find("\nCheck-in\n"), std::string::npos);
    EXPECT_NE(all[groups + checkin].find("\nClasses\n"), std::string::npos);
    // Numbers run on through all three sheets, whereas a sheet printed alone starts again at 1, so
    // the pages cannot be compared as whole texts.
    const std::string total = " of " + std::to_string(all.size()) + "\n";
    for (std::size_t k = 0; k < all.size(); ++k) {
        EXPECT_TRUE(all[k].ends_with("page " + std::to_string(k + 1) + total)) << k;
    }
}

// Every page of the 200-entrant roster: 56 lines of at most 80 columns, the header with title,
// sheet and date, the footer at the foot, and nothing but line ends and form feeds below a space.
TEST(TextSheet, TwoHundredEntrantsOnWellFormedPages) {
    const auto roster = sheetfix::Field200();
    const std::string text = TextOf(SheetKind::All, roster);
    const auto pages = Split(text, '\f');
    const auto content = sheets::SheetsOfKind(SheetKind::All, {roster, sheetfix::Classes()});
    ASSERT_EQ(pages.size(), sheets::Paginate(content, sheets::TextMeasure()).size());
    // 16 pages of run groups, 14 of check-in and 5 of classes; the page ranges below rest on this
    // split.
    ASSERT_EQ(pages.size(), 35u);

    for (char c : text) {
        // Without the cast, the bytes of accented letters would be negative where char is signed
        // and would pass for control characters.
        if (static_cast<unsigned char>(c) < 0x20) {
            ASSERT_TRUE(c == '\n' || c == '\f') << int(c);
        }
    }
    for (std::size_t k = 0; k < pages.size(); ++k) {
        ASSERT_TRUE(pages[k].ends_with("\n"));
        const auto lines = Split(pages[k], '\n');
        ASSERT_EQ(lines.size(), static_cast<std::size_t>(sheets::TextPageLines))
            << "page " << k + 1;
        for (const auto& l : lines) EXPECT_LE(Columns(l), 80u) << l;
        EXPECT_TRUE(lines[0].starts_with("Spring Sprint ")) << lines[0];
        EXPECT_TRUE(lines[0].ends_with(" 18 May 2024")) << lines[0];
        const std::string sheet = k < 16 ? "Run groups" : k < 30 ? "Check-in" : "Classes";
        EXPECT_EQ(lines[1], sheet);
        const std::string footer = "page " + std::to_string(k + 1) + " of 35";
        // The footer ends at column 80: "page 1 of 35" has 12 characters, so 68 spaces stand
        // before it.
        EXPECT_EQ(lines.back(), std::string(80 - footer.size(), ' ') + footer);
    }
    // Each entrant's name is on the check-in pages once.
    std::string checkin;
    for (std::size_t k = 16; k < 30; ++k) checkin += pages[k];
    for (int i = 0; i < 200; ++i) {
        // Each last name carries its own number, 1000 + i, so a second find is a real repeat. The
        // space after the name shows that it was printed whole, not cut.
        const std::string name = sheets::NameLastFirst(roster[static_cast<std::size_t>(i)]);
        const auto at = checkin.find(name + " ");
        ASSERT_NE(at, std::string::npos) << name;
        EXPECT_EQ(checkin.find(name + " ", at + 1), std::string::npos) << name;
    }
}

TEST(TextSheet, TooLongTextsAreCutWithAnEllipsisAndControlCharactersCannotBreakAPage) {
    // The full name takes 37 columns, one more than its column holds, so 35 characters and the
    // ellipsis remain.
    const auto roster =
        sheetfix::Roster({{"Bartholomew-Jon", "Featherstonehaugh-Sm", 1, 0, 1, 60}});
    const std::vector<std::string> classes = {"Street\fTouring Extreme"};
    sheets::SheetRequest request = sheetfix::Request(SheetKind::Checkin);
    request.title = std::string(100, 'T') + "\f";
    const std::string text = sheets::SheetText(request, {roster, classes});
    // Form feeds sit in both the title and the class name; one let through would make a second
    // page here.
    EXPECT_EQ(Split(text, '\f').size(), 1u);
    const auto lines = Split(text, '\n');
    // 66 letters, the ellipsis, two spaces and the 11 characters of the date fill the 80 columns
    // exactly.
    EXPECT_EQ(lines[0], std::string(66, 'T') + "\u2026  18 May 2024");
    // The 36-column name and the 10-column class.
    EXPECT_NE(text.find("Featherstonehaugh-Sm, Bartholomew-J\u2026      1  Street To\u2026     1"),
              std::string::npos)
        << text;
}

TEST(TextSheet, GroupSummaryBarsScaleToTheLargestGroup) {
    // Group 1: 4 cars of 60 s; group 2: 1 car of 120 s; the ungrouped: 2 cars without estimates.
    const auto roster = sheetfix::Roster({{"A", "A", 1, 0, 1, 60},
                                          {"B", "B", 2, 0, 1, 60},
                                          {"C", "C", 3, 0, 1, 60},
                                          {"D", "D", 4, 0, 1, 60},
                                          {"E", "E", 5, 0, 2, 120},
                                          {"F", "F", 6, 0, 0, 0},
                                          {"G", "G", 7, 0, 0, 0}});
    // at() throws when a page or line is missing, which fails the test instead of reading past the
    // end.
    const auto lines = Split(Split(TextOf(SheetKind::Groups, roster), '\f').at(0), '\n');
    const auto bar = [](std::size_t n) { return std::string(n, '#'); };
    const auto gap = [](std::size_t n) { return std::string(n, ' '); };
    // The largest group fills both bars, 24 columns each; its time is 4 x 60 s = 240 s, or
    // 04:00.000.
    EXPECT_EQ(lines.at(7),
              "Group 1" + gap(9) + "4 " + bar(24) + gap(3) + "04:00.000" + gap(2) + bar(24));
    // One car of at most four gives 24 / 4 = 6 marks, and the other 18 columns are padded so that
    // the times line up. 120 s of 240 s gives 12 marks.
    EXPECT_EQ(lines.at(8),
              "Group 2" + gap(9) + "1 " + bar(6) + gap(18 + 3) + "02:00.000" + gap(2) + bar(12));
    // Two cars of four give 12 marks. With no estimates there is no time, and the line ends at the
    // bar without trailing spaces.
    EXPECT_EQ(lines.at(9), "Not grouped" + gap(5) + "2 " + bar(12));
    // The total has no bars, since these compare groups; 240 s + 120 s = 360 s.
    EXPECT_EQ(lines.at(10), "All groups" + gap(6) + "7 " + gap(24 + 3) + "06:00.000");
}

// Groups balanced by their cars: one bar a group, and how many of its entrants have an estimate
// where the total time and its bar would stand.
TEST(TextSheet, GroupsBalancedByCarsShowTheCarBarsAndHowManyEstimated) {
    const auto lines = Split(Split(TextOf(SheetKind::Groups, sheetfix::FewEstimates()), '\f').at(0), '\n');
    const auto bar = [](std::size_t n) { return std::string(n, '#'); };
    const auto gap = [](std::size_t n) { return std::string(n, ' '); };
    EXPECT_EQ(lines.at(4), "Cars per group (some entrants have no estimated lap time)");
    EXPECT_EQ(lines.at(5), "Group" + gap(8) + "Cars" + gap(27) + "Est time");
    // The 27 spaces cover one space, the 24 columns of the bar and a gap of two, so the heading
    // stands above the texts of the group lines.
    EXPECT_EQ(lines.at(7), "Group 1" + gap(8) + "42 " + bar(24) + gap(2) + "1 of 42 estimated");
    EXPECT_EQ(lines.at(8), "Group 2" + gap(8) + "42 " + bar(24) + gap(2) + "1 of 42 estimated");
    // The two estimates belong to the first two entrants, who fall into groups 1 and 2, so group 3
    // has none. With 42 cars each, all three bars are full.
    EXPECT_EQ(lines.at(9), "Group 3" + gap(8) + "42 " + bar(24) + gap(2) + "0 of 42 estimated");
    EXPECT_EQ(lines.at(10), "All groups" + gap(4) + "126" + gap(27) + "2 of 126 estimated");
    // Everyone here has a group, so no line for the ungrouped comes before the total and the
    // summary ends one line above.
    EXPECT_EQ(lines.at(11), "");
}

TEST(TextSheet, AnEmptyRosterPrintsAPageSayingSo) {
    const std::vector<zemlok::EntrantRecord> none;
    for (SheetKind kind : {SheetKind::Checkin, SheetKind::Classes}) {
        const std::string text = TextOf(kind, none);
        EXPECT_EQ(Split(text, '\f').size(), 1u);
        EXPECT_NE(text.find("\nNo entrants\n"), std::string::npos);
        EXPECT_NE(text.find("page 1 of 1\n"), std::string::npos);
    }
    // Even without entrants, each of the three sheets keeps a page of its own.
    EXPECT_EQ(Split(TextOf(SheetKind::All, none), '\f').size(), 3u);
}

}  // namespace
