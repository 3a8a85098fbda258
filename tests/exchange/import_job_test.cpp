/*
 * Checks the import of a spreadsheet or timing-tool export into a roster. Each test passes a text,
 * mostly through the Import helper, to ImportEntrants together with the class list, the entrants
 * already held and the two options. The result carries the new roster, errors that refuse the
 * file, findings that only warn, and lists of duplicates, classes and absentees. SummaryLines,
 * ErrorLines and ClosingLine turn it into the lines shown to the user, which many tests compare
 * word for word. When there are errors the roster stays empty, so nothing is half imported.
 */
#include "exchange/import_job.h"

#include <gtest/gtest.h>

#include "entrants/texts.h"

namespace {

using zemlok::EntrantRecord;
using zemlok::exchange::ImportEntrants;
using zemlok::exchange::ImportRequest;
using zemlok::exchange::ImportResult;

// ClassIdx is a position in this list, so its order matters to the expected numbers. The spaces in
// " Open " show that the class file's side is trimmed too, and with four items a new class starts
// at index 4.
const std::vector<std::string> kClasses = {"Stock", "Street Touring", "CS", " Open "};

// Runs one import against kClasses. The defaults stand for an empty roster, unknown classes
// refused and everyone imported whether checked in or not.
ImportResult Import(const std::string& csv, std::vector<EntrantRecord> held = {}, bool addClasses = false,
                    bool checkedInOnly = false) {
    ImportRequest request;
    request.bytes = csv;
    request.classItems = kClasses;
    request.held = std::move(held);
    request.addClasses = addClasses;
    request.checkedInOnly = checkedInOnly;
    return ImportEntrants(request);
}

EntrantRecord Held(const std::string& last, std::int16_t car) {
    EntrantRecord r = zemlok::ClearedRecord();
    zemlok::StoreText(r.NameLast, last);
    r.IDCar = car;
    return r;
}

std::vector<std::string> Texts(const std::vector<zemlok::exchange::Finding>& findings) {
    std::vector<std::string> out;
    for (const auto& f : findings) out.push_back(f.line ? std::to_string(f.line) + ": " + f.text : f.text);
    return out;
}

TEST(ImportEntrants, MatchesClassesByTrimmedTextWithoutRegardToCase) {
    const auto r = Import("Last,Class,#\nA,stock,1\nB,  STREET touring ,2\nC,open,3\nD,,4\nE,cs,5\n");
    ASSERT_TRUE(r.succeeded()) << ::testing::PrintToString(Texts(r.errors));
    std::vector<int> idx;
    for (const auto& e : r.roster) idx.push_back(e.ClassIdx);
    // An empty class is no error: entrant D is taken with index -1.
    EXPECT_EQ(idx, (std::vector<int>{0, 1, 3, -1, 2}));
    EXPECT_EQ(zemlok::exchange::ClosingLine(r), "5 entrants imported, 0 warnings");
}

TEST(ImportEntrants, RefusesUnknownClassesListingTheirLines) {
    const auto r = Import("Last,Class\nA,XS\nB,Stock\nC,xs\nD,EVX\n");
    EXPECT_FALSE(r.succeeded());
    EXPECT_TRUE(r.roster.empty());
    // Spellings that differ only in case are one class, reported once under the spelling met first
    // with its other lines added. Errors stand in order of line, whereas unknownClasses is sorted
    // by name, which is why XS has index 1 there.
    EXPECT_EQ(Texts(r.errors), (std::vector<std::string>{"2: unknown class \"XS\" (also on line 4)",
                                                         "5: unknown class \"EVX\""}));
    ASSERT_EQ(r.unknownClasses.size(), 2u);
    EXPECT_EQ(r.unknownClasses[1].lines, (std::vector<int>{2, 4}));  // XS after EVX, by name
    EXPECT_EQ(zemlok::exchange::ClosingLine(r), "0 entrants imported, 1 warning");
}

// New classes go after the class file's in name order, without regard to case, not in the order
// the file first names them; each entrant points at its own.
TEST(ImportEntrants, AddsUnknownClassesAfterTheClassFileInNameOrder) {
    const auto r = Import("Last,Modifier,Class\nA,,XS\nB,,Stock\nC,,xs\nD,NOV,CS\nE,,evx\n", {}, true);
    ASSERT_TRUE(r.succeeded()) << ::testing::PrintToString(Texts(r.errors));
    // Modifier and class are joined before the lookup, so NOV with CS makes the new class NOVCS
    // although CS itself is known.
    EXPECT_EQ(r.newClasses, (std::vector<std::string>{"evx", "NOVCS", "XS"}));
    std::vector<int> idx;
    for (const auto& e : r.roster) idx.push_back(e.ClassIdx);
    // The four known classes hold 0 to 3, so evx is 4, NOVCS 5 and XS 6. The indices can be given
    // only after the whole file is read and the new names are sorted.
    EXPECT_EQ(idx, (std::vector<int>{6, 0, 6, 5, 4}));
    const auto summary = zemlok::exchange::SummaryLines(r);
    EXPECT_EQ(std::vector<std::string>(summary.end() - 3, summary.end()),
              (std::vector<std::string>{"new class \"evx\" for line 6", "new class \"NOVCS\" for line 5",
                                        "new class \"XS\" for lines 2, 4"}));
}

TEST(ImportEntrants, PutsTheImportedAfterTheHeldAndKeepsTheLimit) {
    const auto r = Import("Last\nA\nB\n", {Held("Held", 1)});
    ASSERT_TRUE(r.succeeded());
    ASSERT_EQ(r.roster.size(), 3u);
    EXPECT_EQ(zemlok::NameText(r.roster[0]), "Held");
    EXPECT_EQ(zemlok::NameText(r.roster[2]), "B");
    // Counts the entrants from the file alone; the held one is not among them.
    EXPECT_EQ(r.imported, 2u);

    std::string csv = "Last\n";
    for (int i = 0; i < 198; ++i) csv += "L" + std::to_string(i) + "\n";
    // 2 held and 198 imported fill the roster exactly, which is allowed; the next entrant makes
    // 201 and refuses the whole file.
    EXPECT_TRUE(Import(csv, {Held("A", 1), Held("B", 2)}).succeeded());
    const auto over = Import(csv + "One more\n", {Held("A", 1), Held("B", 2)});
    // The total is exact here because no row follows the one too many. When rows do follow, the
    // message says "at least" instead.
    EXPECT_EQ(Texts(over.errors), (std::vector<std::string>{"201 entrants in all (2 held and 199 imported): a data file holds at most 200"}));
    EXPECT_TRUE(over.roster.empty());
}

TEST(ImportEntrants, WarnsOfDuplicateCarNumbersAsTheDialogCompares) {
    // The numbers are compared as they are stored: 12.4 is stored as 12, and 40000 as 32767.
    const auto r = Import("First,Last,#\nAnn,Lee,12\nBob,Ray,12.4\nCy,Doe,7\nDi,Fox,12\nEd,Ng,40000\n",
                          {Held("Held", 7), Held("Other", 3), Held("Top", 32767)});
    ASSERT_TRUE(r.succeeded());
    // Duplicates are sorted by number. Among the holders, those already in the roster come first,
    // named by position, then the imported ones by line.
    ASSERT_EQ(r.duplicates.size(), 3u);
    EXPECT_EQ(r.duplicates[0].number, 7);
    EXPECT_EQ(r.duplicates[0].holders, (std::vector<std::string>{"entrant 1 (Held)", "line 4 (Cy Doe)"}));
    EXPECT_EQ(r.duplicates[1].number, 12);
    EXPECT_EQ(r.duplicates[1].holders,
              (std::vector<std::string>{"line 2 (Ann Lee)", "line 3 (Bob Ray)", "line 5 (Di Fox)"}));
    EXPECT_EQ(r.duplicates[2].number, 32767);
    EXPECT_EQ(r.duplicates[2].holders, (std::vector<std::string>{"entrant 3 (Top)", "line 6 (Ed Ng)"}));
    // Three duplicates and the clamped number.
    EXPECT_EQ(zemlok::exchange::ClosingLine(r), "5 entrants imported, 4 warnings");
    // Without numbers every entrant has car number 0, as an empty box gives.
    const auto none = Import("Last\nA\nB\n");
    ASSERT_EQ(none.duplicates.size(), 1u);
    EXPECT_EQ(none.duplicates[0].number, 0);
    // Held entrants alone sharing a number are not this import's warning.
    EXPECT_TRUE(Import("Last,#\nA,9\n", {Held("X", 5), Held("Y", 5)}).duplicates.empty());
}

// One bad row does not end the reading: a missing name, a bad number and an unknown class on three
// different lines are all reported in a single run.
TEST(ImportEntrants, GathersEveryErrorOfTheFileInLineOrder) {
    const auto r = Import("First,Last,Number,Class\nAnn,,1,Stock\nBob,Ray,x,Stock\nCy,Doe,3,Nope\n");
    EXPECT_EQ(Texts(r.errors), (std::vector<std::string>{"2: no last name", "3: Number \"x\" does not read as a number",
                                                         "4: unknown class \"Nope\""}));
    EXPECT_TRUE(r.roster.empty());
}

TEST(ImportEntrants, RefusesFilesThatHoldNoRoster) {
    const struct {
        const char* name;
        std::string csv;
        std::string error;
    } cases[] = {
        {"empty", "", "the file is empty: a header line naming the columns is needed"},
        {"blank lines", "\r\n\r\n", "the file is empty: a header line naming the columns is needed"},
        {"no name column", "First,Number\nAnn,1\n", "1: the header line names no last-name column"},
        {"malformed", "Last\n\"Lee\n", "2: a quoted field is not closed"},
        {"too large", std::string(zemlok::exchange::MaxImportBytes + 1, 'a'), "the file is larger than 16 MB"},
    };
    for (const auto& c : cases) {
        const auto r = Import(c.csv);
        ASSERT_EQ(r.errors.size(), 1u) << c.name;
        // Only the start of the message is compared, so it may go on with further advice after the
        // expected words.
        EXPECT_EQ(Texts(r.errors)[0].substr(0, c.error.size()), c.error) << c.name;
    }
    // A header alone is an empty import, not an error.
    EXPECT_TRUE(Import("Last Name\r\n").succeeded());
}

// Reading stops at the first entrant past the room the roster has: the findings of the lines
// after it are never made, and the refusal says there are more.
TEST(ImportEntrants, StopsReadingAtTheFirstEntrantPastTheLimit) {
    // The vehicle text is too long for its field, so each row read leaves exactly one finding. The
    // number of findings thus shows how many rows were really processed.
    std::string csv = "Last,Vehicle\n";
    for (int k = 0; k < 100000; ++k) csv += "Lee,Mazda MX-5 Miata Club Edition\n";
    const struct {
        std::vector<EntrantRecord> held;
        std::string error;
        // With nobody held, row 201 is the first too many; with 2 held there is room for 198, so
        // row 199 is.
        std::size_t findings;  // one cut vehicle a line read
    } cases[] = {
        {{}, "more than 200 entrants in all (0 held and at least 201 imported): a data file holds at most 200", 201},
        {{Held("A", 1), Held("B", 2)},
         "more than 200 entrants in all (2 held and at least 199 imported): a data file holds at most 200", 199},
    };
    for (const auto& c : cases) {
        const auto r = Import(csv, c.held);
        EXPECT_EQ(Texts(r.errors), std::vector<std::string>{c.error});
        EXPECT_EQ(r.findings.size(), c.findings);
        // The lines are still counted to the end of the text, the header and 100000 rows, although
        // the entrants past the limit are not looked at.
        EXPECT_EQ(r.lines, 100001);
        EXPECT_TRUE(r.roster.empty());
    }
}

// Files of nearly 16 MB that hold no roster: every one is refused or read with a summary of a
// few lines, whatever it holds (the longest names the 201 lines of one car number).
TEST(ImportEntrants, AFileOfAnyShapeGivesAShortSummary) {
    // The 16 bytes spared leave room for the header line, quotes and line ends, so the cases stay
    // under the size limit and reach the reader itself.
    const std::size_t size = zemlok::exchange::MaxImportBytes - 16;
    std::string lines;
    while (lines.size() + 2 <= size) lines += "a\n";
    const struct {
        const char* name;
        std::string csv;
        bool succeeds;
    } cases[] = {
        {"commas", std::string(size, ','), false},
        {"lines of one letter", "Last\n" + lines, false},
        {"one field", "Last\n" + std::string(size, 'a') + "\n", true},
        {"one quoted field", "Last\n\"" + std::string(size, 'a') + "\"\n", true},
        {"a header of one field", std::string(size, 'a'), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto r = Import(c.csv);
        EXPECT_EQ(r.succeeded(), c.succeeds);
        std::vector<std::string> told = zemlok::exchange::SummaryLines(r);
        for (const std::string& line : zemlok::exchange::ErrorLines(r)) told.push_back(line);
        EXPECT_LE(told.size(), 3u);
        std::size_t bytes = 0;
        for (const std::string& line : told) bytes += line.size();
        // A message may quote only part of what it complains of. Quoting a field of nearly 16 MB
        // in full would break this bound even with few lines.
        EXPECT_LE(bytes, 4096u);
    }
}

TEST(ImportEntrants, SummarySaysHowTheFileWasReadWhatWasIgnoredAndWhatChanged) {
    // The byte order mark is a literal of its own because a hex escape takes in each hex digit
    // that follows, and the F of "First" is one.
    const auto r = Import("\xEF\xBB\xBF" "First\tLast\tMember #\tCheckin\nBartholomew-Jonas\tLee\t77\tYes\n");
    ASSERT_TRUE(r.succeeded());
    // The mark is reported and not left in the first header, or "First" would not be recognised.
    // The name has 17 characters and loses its last two.
    EXPECT_EQ(zemlok::exchange::SummaryLines(r),
              (std::vector<std::string>{
                  "Read as UTF-8 with a byte order mark, tab-separated: 2 lines",
                  "Ignored columns: \"Member #\"",
                  "line 2: First Name \"Bartholomew-Jonas\" cut to 15 characters: \"Bartholomew-Jon\""}));
    EXPECT_EQ(zemlok::exchange::ClosingLine(r), "1 entrant imported, 1 warning");
}

TEST(ImportEntrants, ReadsWindows1252IntoThePcCharacterSet) {
    // A lone FC byte is not valid UTF-8, so the text is read as Windows-1252, where it is ü. In
    // the PC character set the same letter is byte 81, and the field is filled up with spaces.
    const auto r = Import("Last Name\r\nM\xFCller\r\n");
    ASSERT_TRUE(r.succeeded());
    EXPECT_EQ(r.encoding, zemlok::exchange::InputEncoding::Windows1252);
    EXPECT_EQ(zemlok::FieldBytes(r.roster[0].NameLast), "M\x81ller              ");
}

// There are three answers: yes, no, and nullopt for text that is neither. An empty or blank cell
// means no. Comparing the optional itself keeps nullopt apart from false, which a plain truth test
// would not.
TEST(CheckinValue, ReadsYesAndNoAsTimingToolsAndSpreadsheetsWriteThem) {
    using zemlok::exchange::CheckinValue;
    for (const char* yes : {"Yes", "YES", " y ", "True", "1", "x", "X"}) EXPECT_EQ(CheckinValue(yes), true) << yes;
    for (const char* no : {"No", "no", "N", "false", "0", "", "  "}) EXPECT_EQ(CheckinValue(no), false) << no;
    for (const char* other : {"maybe", "Yes!", "2", "checked"}) EXPECT_EQ(CheckinValue(other), std::nullopt) << other;
}

// The text NameText makes of each entrant, in roster order, so first names are included where
// there are any.
std::vector<std::string> LastNames(const std::vector<EntrantRecord>& roster) {
    std::vector<std::string> out;
    for (const auto& r : roster) out.push_back(zemlok::NameText(r));
    return out;
}

// The timing tool's Checkin column: who is not checked in is named either way; only when asked
// are they left out, and then their lines count for nothing (not the room, not an error).
TEST(ImportEntrants, NamesTheEntrantsNotCheckedInAndLeavesThemOutWhenAsked) {
    const std::string tsv = "First Name\tLast Name\tClass\tNumber\tCheckin\r\n"
                            "Ann\tAsh\tCS\t12\tYes\r\n"
                            "Ben\tBirch\tCS\t13\tNo\r\n"
                            "Cy\tCole\tEVX\t14\t\r\n"  // a class the file lacks: no matter when left out
                            "Di\tDunn\tCS\t15\tmaybe\r\n"
                            "Ed\tEng\tStock\t16\tn\r\n";
    const std::string named = "3 entrants not checked in (Checkin No): line 3 (Ben Birch), line 4 (Cy Cole) and "
                              "line 6 (Ed Eng)";
    const std::string maybe = "line 5: Checkin \"maybe\" is neither Yes nor No: taken as checked in";

    const auto all = Import(tsv);
    EXPECT_FALSE(all.succeeded());  // every line imported, so the unknown class counts
    EXPECT_EQ(Texts(all.errors), std::vector<std::string>{"4: unknown class \"EVX\""});
    EXPECT_EQ(zemlok::exchange::SummaryLines(all),
              (std::vector<std::string>{"Read as UTF-8, tab-separated: 6 lines", named, maybe}));

    // Changes a copy, since the original text with the unknown class is imported again below.
    const std::string known = std::string(tsv).replace(tsv.find("EVX"), 3, "CS");
    const auto kept = Import(known);
    ASSERT_TRUE(kept.succeeded());
    EXPECT_EQ(LastNames(kept.roster), (std::vector<std::string>{"Ann Ash", "Ben Birch", "Cy Cole", "Di Dunn", "Ed Eng"}));
    // The one warning is the "maybe" cell; the list of those not checked in is information and
    // does not add to the count.
    EXPECT_EQ(zemlok::exchange::ClosingLine(kept), "5 entrants imported, 1 warning");

    const auto only = Import(tsv, {}, false, true);
    // The unknown class EVX stands only on the line of an entrant left out, so it no longer
    // refuses the file.
    ASSERT_TRUE(only.succeeded()) << ::testing::PrintToString(Texts(only.errors));
    EXPECT_EQ(LastNames(only.roster), (std::vector<std::string>{"Ann Ash", "Di Dunn"}));
    EXPECT_EQ(zemlok::exchange::SummaryLines(only),
              (std::vector<std::string>{"Read as UTF-8, tab-separated: 6 lines", named,
                                        "Not imported: 3 entrants not checked in", maybe}));
    EXPECT_EQ(zemlok::exchange::ClosingLine(only), "2 entrants imported, 1 warning");
}

TEST(ImportEntrants, WithoutACheckinColumnEveryoneIsImportedAsBefore) {
    const std::string csv = "Last,Class,#\nAsh,CS,1\nBirch,Stock,2\n";
    const auto plain = Import(csv);
    const auto asked = Import(csv, {}, false, true);
    ASSERT_TRUE(plain.succeeded());
    ASSERT_TRUE(asked.succeeded());
    // Without the column the option must change nothing in the roster; only the summary gains a
    // line saying so.
    EXPECT_EQ(plain.roster, asked.roster);
    EXPECT_EQ(plain.roster.size(), 2u);
    EXPECT_EQ(zemlok::exchange::SummaryLines(plain), std::vector<std::string>{"Read as UTF-8, comma-separated: 3 lines"});
    EXPECT_EQ(zemlok::exchange::SummaryLines(asked),
              (std::vector<std::string>{"Read as UTF-8, comma-separated: 3 lines",
                                        "No Checkin column: every entrant is imported"}));
    // A column where everyone is checked in says nothing either way.
    const auto here = Import("Last,Checked In,#\nAsh,Yes,1\nBirch,X,2\n", {}, false, true);
    EXPECT_EQ(here.roster.size(), 2u);
    EXPECT_EQ(zemlok::exchange::SummaryLines(here), std::vector<std::string>{"Read as UTF-8, comma-separated: 3 lines"});
}

// Left out, the entrants not checked in take none of the roster's room, however many; the list
// names the first of them and counts the rest.
TEST(ImportEntrants, EntrantsLeftOutTakeNoRoomAndAreCountedPastTheNamedOnes) {
    std::string csv = "Last,Checkin\n";
    // Three more than the list will name, so that the summary has to end with a count.
    const std::size_t absent = zemlok::exchange::MaxNamedNotCheckedIn + 3;
    for (std::size_t k = 0; k < absent; ++k) csv += "Away" + std::to_string(k) + ",No\n";
    for (int k = 0; k < 200; ++k) csv += "Here" + std::to_string(k) + ",Yes\n";
    const auto only = Import(csv, {}, false, true);
    ASSERT_TRUE(only.succeeded()) << ::testing::PrintToString(Texts(only.errors));
    EXPECT_EQ(only.roster.size(), 200u);
    EXPECT_EQ(only.notCheckedIn.count, absent);
    EXPECT_EQ(only.notCheckedIn.entrants.size(), zemlok::exchange::MaxNamedNotCheckedIn);
    // The first summary line tells how the file was read; the absentees come second.
    const std::string line = zemlok::exchange::SummaryLines(only)[1];
    EXPECT_EQ(line.substr(0, 58), "203 entrants not checked in (Checkin No): line 2 (Away0), ");
    EXPECT_EQ(line.substr(line.size() - 29), "line 201 (Away199) and 3 more");
    // Kept, they count as any other entrant: 403 are too many.
    EXPECT_FALSE(Import(csv).succeeded());
}

}  // namespace
