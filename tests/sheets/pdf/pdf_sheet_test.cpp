/*
 * Makes whole PDFs and reads them back with pdftools, checking page counts, paper sizes, fonts and
 * the text that can be extracted. Each document comes from Pdf(), which loads the PDF module
 * afresh. ExpectPagesHold() works out the expected pages with SheetsOfKind() and Paginate(), then
 * looks for their headings and names in the extracted text, page by page and in order. The other
 * tests look for particular strings, or compare bytes and document properties.
 */
#include <gtest/gtest.h>

#include "pdf_tools.h"
#include "sheets/pdf_page_frame.h"
#include "sheets/print_texts.h"
#include "sheets/sheet_content.h"
#include "sheets/sheet_fixtures.h"

namespace {

using sheets::Paper;
using sheets::SheetKind;

// The sheet as a PDF through this build's module, loaded for the call and let go after it.
std::string Pdf(const sheets::SheetRequest& request, const sheets::SheetInput& input) {
    // The module lives until the return value has been built, so the caller gets a string of its
    // own that does not depend on the module staying loaded.
    sheets::PdfModule module(ZEMLOK_PDF_MODULE_FILE);
    return sheets::SheetPdf(request, input, module);
}

// The printed name of a row as its sheet shows it.
std::string NameOnSheet(const sheets::SheetContent& sheet, const zemlok::EntrantRecord& e) {
    // The choice hangs on the sheet's name, so renaming that sheet means changing this too. The
    // run groups print "Ann Lee" where the other sheets print "Lee, Ann".
    return sheet.name == "Run groups" ? sheets::DriverName(e) : sheets::NameLastFirst(e);
}

// Checks that every page of the PDF holds the header, the footer and exactly the entrants the
// pages were given, in their order.
void ExpectPagesHold(const std::vector<zemlok::EntrantRecord>& roster, SheetKind kind,
                     Paper paper) {
    // One test calls this for several kinds and papers, so a failure has to say which pair it
    // belongs to.
    SCOPED_TRACE(std::string(sheets::SheetKindName(kind)) +
                 (paper == Paper::A4 ? " on A4" : " on Letter"));
    const sheets::SheetInput input{roster, sheetfix::Classes()};
    const auto content = sheets::SheetsOfKind(kind, input);
    // Measured for the same paper as the PDF below; with another paper the rows would break across
    // pages at different places.
    const auto pages = sheets::Paginate(content, sheets::PdfMeasure(paper));

    const pdftools::PdfFile pdf(Pdf(sheetfix::Request(kind, paper), input));
    // The loop below indexes texts by page number, so both counts must agree before it starts.
    ASSERT_EQ(pdf.pages(), static_cast<int>(pages.size()));
    const auto texts = pdf.pageTexts();
    ASSERT_EQ(texts.size(), pages.size());

    for (std::size_t p = 0; p < pages.size(); ++p) {
        const std::string& text = texts[p];
        const auto& sheet = content[pages[p].sheet];
        EXPECT_NE(text.find("Spring Sprint"), std::string::npos) << "page " << p + 1;
        EXPECT_NE(text.find("18 May 2024"), std::string::npos) << "page " << p + 1;
        // The newlines on both sides require the sheet's name to stand on a line of its own, not
        // inside some other text.
        EXPECT_NE(text.find("\n" + sheet.name + "\n"), std::string::npos) << "page " << p + 1;
        // Pages are numbered through the whole document, not within a sheet: the last page of all
        // sheets of the small roster reads "page 7 of 7".
        EXPECT_NE(
            text.find("page " + std::to_string(p + 1) + " of " + std::to_string(pages.size())),
            std::string::npos);
        // The search position starts again on each page and then only moves forward, so a name
        // printed out of order is not found.
        std::size_t at = 0;
        for (const auto& part : pages[p].parts) {
            const auto& section = sheet.sections[part.section];
            if (!section.heading.empty()) {
                at = text.find(section.heading, at);
                ASSERT_NE(at, std::string::npos) << section.heading << " on page " << p + 1;
            }
            for (std::size_t r = part.firstRow; r < part.firstRow + part.rowCount; ++r) {
                // Such rows stand for no entrant, and their negative number must not reach the
                // index into the roster.
                if (section.rows[r].entrant < 0) continue;  // the group summary
                const auto& e = roster[static_cast<std::size_t>(section.rows[r].entrant)];
                const std::string name = NameOnSheet(sheet, e);
                const std::size_t next = text.find(name, at);
                ASSERT_NE(next, std::string::npos) << name << " in order on page " << p + 1 << "\n"
                                                   << text;
                // Moving past the whole name makes two entrants of the same name need two printed
                // rows. The ASSERT above keeps npos out of this sum.
                at = next + name.size();
            }
        }
    }
}

// The run groups take a summary and four group pages, check-in and classes one page each, so all
// sheets together come to 5 + 1 + 1 = 7.
TEST(PdfSheet, EverySheetOfASmallRosterOnBothPapers) {
    const auto roster = sheetfix::SmallRoster();
    const struct {
        SheetKind kind;
        int pages;
    } cases[] = {{SheetKind::Groups, 5},
                 {SheetKind::Checkin, 1},
                 {SheetKind::Classes, 1},
                 {SheetKind::All, 7}};
    for (Paper paper : {Paper::A4, Paper::Letter}) {
        for (const auto& c : cases) {
            const pdftools::PdfFile pdf(
                Pdf(sheetfix::Request(c.kind, paper), {roster, sheetfix::Classes()}));
            EXPECT_EQ(pdf.pages(), c.pages);
            // Sizes are in points, 72 to the inch: Letter is 8.5 x 72 = 612 by 11 x 72 = 792, and
            // A4 is 210 by 297 mm converted the same way.
            EXPECT_EQ(pdf.info("Page size"),
                      paper == Paper::A4 ? "595.276 x 841.89 pts (A4)" : "612 x 792 pts (letter)");
            ExpectPagesHold(roster, c.kind, paper);
        }
    }
}

TEST(PdfSheet, TheGridShowsTheSharedCarsAndTheRunBoxes) {
    const auto roster = sheetfix::SmallRoster();
    const pdftools::PdfFile pdf(
        Pdf(sheetfix::Request(SheetKind::Groups), {roster, sheetfix::Classes()}));
    const auto pages = pdf.pageTexts();
    ASSERT_EQ(pages.size(), 5u);
    EXPECT_NE(pages[0].find("Cars and estimated time per group"), std::string::npos);
    EXPECT_NE(pages[0].find("All groups"), std::string::npos);
    EXPECT_NE(pages[0].find("08:58.275"), std::string::npos);
    EXPECT_NE(pages[1].find("Run 1"), std::string::npos);
    EXPECT_NE(pages[1].find("Run 3"), std::string::npos);
    // The mark is wanted on both sides: one page names #112 and the next names #12, as the two
    // drivers stand in different groups.
    EXPECT_NE(pages[1].find("shares the car with #112"), std::string::npos);
    EXPECT_NE(pages[2].find("shares the car with #12"), std::string::npos);
    EXPECT_NE(pages[4].find("Not grouped"), std::string::npos);
    EXPECT_EQ(pdf.info("Title"), "Spring Sprint");
}

TEST(PdfSheet, TwoHundredEntrantsSpanPagesOnBothPapers) {
    const auto roster = sheetfix::Field200();
    ExpectPagesHold(roster, SheetKind::All, Paper::A4);
    ExpectPagesHold(roster, SheetKind::All, Paper::Letter);
    // Letter is shorter: a page of a group holds fewer rows.
    const auto content = sheets::SheetsOfKind(SheetKind::Groups, {roster, sheetfix::Classes()});
    // Page 0 is the summary, so page 1 is the first page of the first group. With 40 entrants in a
    // group, A4 splits it 25 + 15 and Letter 23 + 17.
    EXPECT_EQ(sheets::Paginate(content, sheets::PdfMeasure(Paper::A4)).at(1).parts.at(0).rowCount,
              25u);
    EXPECT_EQ(
        sheets::Paginate(content, sheets::PdfMeasure(Paper::Letter)).at(1).parts.at(0).rowCount,
        23u);
}

// Every character of the PC character set, the accented letters among them, comes back out of
// the PDF, set in DejaVu and nothing else.
TEST(PdfSheet, EveryStoredCharacterPrintsInDejaVu) {
    // The codes 1 to 254 are spread over eight entrants, 35 to each: 15 in the first name and 20
    // in the last, which is as much as those fields take. The eighth starts at 246 and has only
    // nine codes left, so its last name stays empty.
    std::vector<sheetfix::Entry> entries;
    for (int start = 1; start < 255; start += 35) {
        sheetfix::Entry e;
        for (int c = start; c < start + 15 && c < 255; ++c) e.first += static_cast<char>(c);
        for (int c = start + 15; c < start + 35 && c < 255; ++c) e.last += static_cast<char>(c);
        e.number = static_cast<std::int16_t>(start);
        entries.push_back(e);
    }
    const auto roster = sheetfix::Roster(entries);
    const pdftools::PdfFile pdf(
        Pdf(sheetfix::Request(SheetKind::Checkin), {roster, sheetfix::Classes()}));
    const std::string text = pdf.text();
    for (const auto& e : roster) {
        EXPECT_NE(text.find(sheets::NameLastFirst(e)), std::string::npos)
            << sheets::NameLastFirst(e);
    }
    // A check that does not rest on NameLastFirst: codes 128 to 132 follow each other in the last
    // name of the entrant starting at 106 (121 to 140) and must come out as these five letters in
    // UTF-8.
    EXPECT_NE(text.find("\xC3\x87\xC3\xBC\xC3\xA9\xC3\xA2\xC3\xA4"), std::string::npos);  // Çüéâä

    std::istringstream fonts(pdf.fonts());
    std::string line;
    // The font list begins with two heading lines, which are skipped so that only fonts are
    // counted.
    std::getline(fonts, line);
    std::getline(fonts, line);
    int count = 0;
    while (std::getline(fonts, line)) {
        ++count;
        // In a PDF the name of a subset font is preceded by a tag and a plus sign, so the plus
        // belongs to the text looked for.
        EXPECT_NE(line.find("+DejaVuSans"), std::string::npos) << line;
        EXPECT_NE(line.find(" yes yes yes "), std::string::npos)
            << "embedded as a subset: " << line;
    }
    // An empty font list would pass the loop above without a single check.
    EXPECT_GT(count, 0);
}

// Class names come from a UTF-8 file and may be in any script: right-to-left ones print in
// their order, and a character no font has leaves the rest of the sheet intact.
TEST(PdfSheet, ClassNamesInOtherScripts) {
    const std::vector<std::string> classes = {
        "\xD7\xA2\xD7\x91\xD7\xA8\xD7\x99\xD7\xAA",  // Hebrew
        "\xE6\x97\xA5\xE6\x9C\xAC",                  // Japanese, which DejaVu lacks
        "Caf\xC3\xA9",
    };
    // One entrant in each class, so that every class name is put to use, the one DejaVu lacks
    // included.
    const auto roster = sheetfix::Roster({{"Ann", "Lee", 1, 0}, {"Bob", "Ng", 2, 1}, {"Cy", "Ox", 3, 2}});
    const pdftools::PdfFile pdf(
        Pdf(sheetfix::Request(SheetKind::Classes), {roster, classes}));
    const std::string text = pdf.text();
    EXPECT_NE(text.find("\xD7\xA2\xD7\x91\xD7\xA8\xD7\x99\xD7\xAA"), std::string::npos) << text;
    EXPECT_NE(text.find("Caf\xC3\xA9"), std::string::npos);
    // Bob is in the class whose name has no glyphs in DejaVu; his row must print all the same.
    for (const char* name : {"Lee, Ann", "Ng, Bob", "Ox, Cy"}) {
        EXPECT_NE(text.find(name), std::string::npos) << name;
    }
}

TEST(PdfSheet, ALongNameIsSetSmallerRatherThanCut) {
    // The cars 2, 3 and 4 must exist in the same class as car 1, since a shared number that no
    // entrant has gives no mark. With all three the mark is at its longest.
    const auto roster = sheetfix::Roster({{"Bartholomew-Jon",
                                           "Featherstonehaugh-Sm",
                                           1,
                                           0,
                                           1,
                                           60,
                                           "Mercedes-AMG GT",
                                           "Aubergine",
                                           {2, 3, 4}},
                                          {"A", "B", 2},
                                          {"C", "D", 3},
                                          {"E", "F", 4}});
    const pdftools::PdfFile pdf(
        Pdf(sheetfix::Request(SheetKind::All), {roster, sheetfix::Classes()}));
    const std::string text = pdf.text();
    // All sheets are printed, so the long name must come out whole in both forms, first name first
    // and last name first.
    EXPECT_NE(text.find("Bartholomew-Jon Featherstonehaugh-Sm"), std::string::npos);
    EXPECT_NE(text.find("Featherstonehaugh-Sm, Bartholomew-Jon"), std::string::npos);
    EXPECT_NE(text.find("shares the car with #2, #3, #4"), std::string::npos);
    EXPECT_NE(text.find("Mercedes-AMG GT"), std::string::npos);
}

// Names, cars and colours of every length up to their fields' own, most too wide for their cells:
// each set small enough to print whole, every entrant still in its place on its page.
TEST(PdfSheet, LongTextsOfManyLengthsPrintWholeAndInOrder) {
    const std::string first = "Bartholomew-Jon", last = "Featherstonehaugh-Sm", car = "Mercedes-AMG GT";
    std::vector<sheetfix::Entry> entries;
    for (int i = 0; i < 200; ++i) {
        sheetfix::Entry e;
        // The cycles of 10, 13 and 8 lengths drift against each other, so short and long texts
        // meet in many combinations. First names run from 6 to 15 letters, last names from 8 to 20
        // with a digit added, and cars from 8 to 15.
        e.first = first.substr(0, 6 + static_cast<std::size_t>(i % 10));
        e.last = last.substr(0, 8 + static_cast<std::size_t>(i % 13)) + std::to_string(i % 10);
        e.number = static_cast<std::int16_t>(1 + i);
        e.classIdx = static_cast<std::int16_t>(i % 4);
        e.group = static_cast<std::int16_t>(i % 3);
        e.lap = 60.0f + static_cast<float>(i);
        e.car = car.substr(0, 8 + static_cast<std::size_t>(i % 8));
        e.colour = "Aubergine Metallic";
        entries.push_back(e);
    }
    const auto roster = sheetfix::Roster(entries);
    ExpectPagesHold(roster, SheetKind::All, Paper::A4);
    ExpectPagesHold(roster, SheetKind::All, Paper::Letter);
    const std::string text =
        pdftools::PdfFile(Pdf(sheetfix::Request(SheetKind::Groups), {roster, sheetfix::Classes()})).text();
    for (std::size_t n = 8; n <= car.size(); ++n) {
        // The space after the text requires it to end there: "Mercedes " is not found in
        // "Mercedes-AMG", so a longer car cannot stand in for a shorter one.
        EXPECT_NE(text.find(car.substr(0, n) + " "), std::string::npos) << car.substr(0, n);
    }
}

// Groups balanced by their cars, read back from the PDF: each group says how many of its entrants
// have an estimate; no total of the two estimates given stands on the summary page.
TEST(PdfSheet, GroupsBalancedByCarsSayHowManyEstimated) {
    const auto roster = sheetfix::FewEstimates();
    const auto pages =
        pdftools::PdfFile(Pdf(sheetfix::Request(SheetKind::Groups), {roster, sheetfix::Classes()})).pageTexts();
    ASSERT_FALSE(pages.empty());
    const std::string& summary = pages[0];
    EXPECT_NE(summary.find("Cars per group (some entrants have no estimated lap time)"), std::string::npos) << summary;
    for (const char* line : {"Group 1", "Group 2", "Group 3"}) {
        const std::size_t at = summary.find(line);
        ASSERT_NE(at, std::string::npos) << line;
        // Cuts out the one line that starts with the group's label, so the figure has to stand
        // beside its own group. If no newline follows, the length is very large and substr stops
        // at the end of the text.
        const std::string row = summary.substr(at, summary.find('\n', at) - at);
        EXPECT_NE(row.find(std::string(line) == "Group 3" ? "0 of 42 estimated" : "1 of 42 estimated"), std::string::npos)
            << row;
    }
    // The sum over the groups: 1 + 1 + 0 estimates among 3 x 42 = 126 entrants.
    EXPECT_NE(summary.find("2 of 126 estimated"), std::string::npos) << summary;
    EXPECT_EQ(summary.find("01:05"), std::string::npos) << summary;
    EXPECT_EQ(summary.find("00:58"), std::string::npos) << summary;
}

TEST(PdfSheet, TheSameInputGivesTheSameBytesUnderSourceDateEpoch) {
    // Has to live through both calls, because the creation time is part of the PDF and would
    // otherwise come from the clock.
    const sheetfix::SourceDateEpoch epoch("1716000000");
    const auto roster = sheetfix::Field200();
    const sheets::SheetInput input{roster, sheetfix::Classes()};
    const std::string first = Pdf(sheetfix::Request(SheetKind::All), input);
    const std::string second = Pdf(sheetfix::Request(SheetKind::All), input);
    // Compared inside EXPECT_TRUE so that a failure prints the short message and not two whole
    // PDFs.
    EXPECT_TRUE(first == second) << "the two PDFs differ";
    const pdftools::PdfFile pdf(first);
    // 1716000000 seconds after the start of 1970 in UTC.
    EXPECT_EQ(pdf.info("CreationDate"), "Sat May 18 02:40:00 2024 UTC");
}

TEST(PdfSheet, ATitleThatIsNoTextStillMakesAPdf) {
    const auto roster = sheetfix::SmallRoster();
    auto request = sheetfix::Request(SheetKind::Checkin);
    // The bytes FF and FE cannot occur in UTF-8, and the form feed is a control character. The
    // title must neither stop the PDF nor take its readable part with it.
    request.title = "Sprint \xFF\xFE\f 2024";
    const pdftools::PdfFile pdf(Pdf(request, {roster, sheetfix::Classes()}));
    EXPECT_EQ(pdf.pages(), 1);
    EXPECT_NE(pdf.text().find("Sprint"), std::string::npos);
}

}  // namespace
