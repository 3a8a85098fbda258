// print SHEET DATAFILE -o OUT on a small roster: the PDF read back with the poppler tools, the
// text form, reproducible bytes, and the refusals.
#include <algorithm>

#include "cli_fixture.h"
#include "sheets/pdf/pdf_tools.h"
#include "sheets/sheet_fixtures.h"
#include "sheets/sheets.h"

namespace {

using cli_test::LastLine;

constexpr const char* May18 = "1716000000";  // 18 May 2024, 02:40 UTC

// Gives each test a data file with the small roster and a class file of its own,
// event-classes.txt, next to the Class.txt of the base fixture. Tests that need the classes of the
// roster pass it with --classes; without that option the command falls back to Class.txt.
class PrintCommand : public cli_test::RosterCommandLine {
protected:
    // The members below are initialised before this body runs, so roster is already filled when
    // its bytes are written.
    PrintCommand() {
        Write("roster.dat", zemlok::DataFileBytes(roster));
        std::string classes;
        for (const std::string& c : sheetfix::Classes()) classes += c + "\r\n";
        Write("event-classes.txt", classes);
    }
    // The check-in names of the small roster in their order: by last, then first name, without
    // regard to case or accents.
    static std::vector<std::string> CheckinOrder() {
        // A plain byte comparison would fail here: it puts the lower-case "abbott" behind "Zhang",
        // and "Österberg" last, as its first byte is above every ASCII letter. The two Lees are
        // ordered by first name, and Zhang has no first name, hence no comma.
        return {"abbott, Carla", "Garcia, Eve", "Lee, Ann", "Lee, Bob", "Müller, Jürgen", "Novak, Dmitri",
                "Österberg, Franz", "Zhang"};
    }
    // Whether the texts stand in this order in text, from `from` on.
    static bool InOrder(const std::string& text, const std::vector<std::string>& texts, std::size_t from = 0) {
        for (const std::string& t : texts) {
            from = text.find(t, from);
            if (from == std::string::npos) return false;
            // The search goes on behind the match, so a text listed twice must also occur twice.
            // Other text in between is allowed.
            from += t.size();
        }
        return true;
    }

    const std::vector<zemlok::EntrantRecord> roster = sheetfix::SmallRoster();
    // Fixes the date the sheets carry, for every test of this fixture, so that expected dates and
    // bytes do not depend on the day of the run.
    sheetfix::SourceDateEpoch epoch{May18};
};

TEST_F(PrintCommand, AllAsPdfHoldsEverySheetWithItsHeaderAndPages) {
    const auto o = Run({"print", "all", "roster.dat", "-o", "sheets.pdf", "--classes", "event-classes.txt",
                        "--title", "Spring Sprint", "--paper", "letter"});
    ASSERT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(o.err, "");
    EXPECT_EQ(o.out, "8 entrants printed to sheets.pdf\n");
    const pdftools::PdfFile pdf(Read("sheets.pdf"));
    // Letter is 8.5 by 11 inches, at 72 points to the inch.
    EXPECT_EQ(pdf.info("Page size"), "612 x 792 pts (letter)");
    const int pages = pdf.pages();
    const std::vector<std::string> texts = pdf.pageTexts();
    ASSERT_EQ(static_cast<int>(texts.size()), pages);
    // At least one page for each of the three sheets.
    ASSERT_GE(pages, 3);
    for (int p = 0; p < pages; ++p) {
        const std::string& text = texts[static_cast<std::size_t>(p)];
        EXPECT_NE(text.find("Spring Sprint"), std::string::npos) << "page " << p + 1;
        EXPECT_NE(text.find("18 May 2024"), std::string::npos) << "page " << p + 1;
        // Pages are numbered through the whole file, not afresh for each sheet, so the total is
        // the page count of the PDF.
        EXPECT_NE(text.find("page " + std::to_string(p + 1) + " of " + std::to_string(pages)), std::string::npos);
    }
    std::string all;
    for (const std::string& t : texts) all += t;
    // The three sheets in turn: the groups (group 0 last), the check-in list, the classes in
    // class-file order with the entrant of an unknown class last.
    const std::size_t checkin = all.find("Check-in");
    // The position serves as the start of the searches below, so the test cannot go on without it.
    ASSERT_NE(checkin, std::string::npos);
    // Fails also when "Not grouped" is missing, since npos is greater than any position.
    EXPECT_LT(all.find("Not grouped"), checkin);
    EXPECT_TRUE(InOrder(all, CheckinOrder(), checkin)) << all.substr(checkin);
    // The start position is that of "Check-in" itself, so the first text matches right there and
    // the class headings have to follow it.
    EXPECT_TRUE(InOrder(all, {"Check-in", "CS", "Street Touring", "DSP", "NOVCS", "No class"}, checkin));
    EXPECT_NE(all.find("Mazda Miata"), std::string::npos);
}

TEST_F(PrintCommand, TheTitleDefaultsToTheDataFilesNameAndThePaperToA4) {
    // No paper size set on the system: neither the variable nor a paper file.
    const sheetfix::EnvSetting size("PAPERSIZE", nullptr);
    const sheetfix::EnvSetting file("PAPERCONF", dir.file("no-papersize").c_str());
    const auto o = Run({"print", "checkin", "roster.dat", "-o", "list.pdf", "--classes", "event-classes.txt"});
    ASSERT_EQ(o.status, 0) << o.err;
    const pdftools::PdfFile pdf(Read("list.pdf"));
    // A4 is 210 by 297 mm: 210 / 25.4 * 72 = 595.276 points, and 297 / 25.4 * 72 = 841.89.
    EXPECT_EQ(pdf.info("Page size"), "595.276 x 841.89 pts (A4)");
    EXPECT_NE(pdf.text().find("roster.dat"), std::string::npos);
    EXPECT_EQ(pdf.pages(), 1);
    EXPECT_TRUE(InOrder(pdf.text(), CheckinOrder()));
}

// The text form: what the sheets library makes of exactly this roster, class file, title and
// date; 80 columns, pages separated by form feeds.
TEST_F(PrintCommand, TheTextFormIsTheSheetOfTheDataFile) {
    // The upper-case extension is deliberate: .TXT must choose the text form just as .txt does.
    const auto o = Run({"print", "groups", "roster.dat", "-o", "GROUPS.TXT", "--classes", "event-classes.txt"});
    ASSERT_EQ(o.status, 0) << o.err;
    const std::string text = Read("GROUPS.TXT");
    // With no --title the title is the name of the data file, and the date is the one the
    // fixture's epoch sets.
    const sheets::SheetRequest request{sheets::SheetKind::Groups, sheets::Paper::A4, "roster.dat", "18 May 2024"};
    EXPECT_EQ(text, sheets::SheetText(request, {roster, sheetfix::Classes()}));
    EXPECT_TRUE(text.starts_with("roster.dat "));
    // Form feeds stand between pages and not after the last, so three of them mean four pages.
    const auto pages = std::count(text.begin(), text.end(), '\f') + 1;
    EXPECT_GE(pages, 4);  // the summary, three groups and the ungrouped
    EXPECT_NE(text.find("page " + std::to_string(pages) + " of " + std::to_string(pages)), std::string::npos);
    EXPECT_NE(text.find("Not grouped"), std::string::npos);
}

TEST_F(PrintCommand, SourceDateEpochGivesTheSameBytesTwice) {
    for (const char* name : {"a.pdf", "b.pdf", "a.txt", "b.txt"}) {
        // Each form is printed twice under different names, so the comparison also shows that the
        // output name does not get into the bytes.
        ASSERT_EQ(Run({"print", "all", "roster.dat", "-o", name, "--classes", "event-classes.txt"}).status, 0)
            << name;
    }
    EXPECT_EQ(Read("a.pdf"), Read("b.pdf"));
    EXPECT_EQ(Read("a.txt"), Read("b.txt"));
    // A PDF records when it was made, which would differ between two runs on the clock. Here it
    // comes from the epoch: 1716000000 is 9600 seconds, or 2 h 40 min, past midnight UTC.
    EXPECT_EQ(pdftools::PdfFile(Read("a.pdf")).info("CreationDate"), "Sat May 18 02:40:00 2024 UTC");
}

TEST_F(PrintCommand, UsageErrorsWriteNothingAndEndWithStatus2) {
    // These are mistakes in the command line itself and end with status 2; a job that starts and
    // then fails ends with 1. The output name "pdf" has no dot and so does not count as having an
    // extension.
    const struct {
        const char* what;
        std::vector<std::string> args;
        const char* message;
    } cases[] = {
        {"unknown sheet", {"print", "everything", "roster.dat", "-o", "s.pdf"}, "unknown sheet: everything"},
        {"other extension", {"print", "all", "roster.dat", "-o", "s.doc"}, "must end in .pdf or .txt"},
        {"no extension", {"print", "all", "roster.dat", "-o", "pdf"}, "must end in .pdf or .txt"},
        {"no output", {"print", "all", "roster.dat"}, "--output is required"},
        {"no data file", {"print", "all", "-o", "s.pdf"}, "DATAFILE is required"},
        {"unknown paper", {"print", "all", "roster.dat", "-o", "s.pdf", "--paper", "a3"}, "unknown paper: a3"},
        {"one file too many", {"print", "all", "roster.dat", "more.dat", "-o", "s.pdf"}, "more.dat"},
    };
    // The listing before the runs is the reference: a sheet, or part of one, left by a refused
    // command would show up as an extra name.
    const std::vector<std::string> before = dir.names();
    for (const auto& c : cases) {
        const auto o = Run(c.args);
        EXPECT_EQ(o.status, 2) << c.what;
        EXPECT_NE(o.err.find(c.message), std::string::npos) << c.what << ": " << o.err;
        EXPECT_EQ(dir.names(), before) << c.what;
    }
    // Overrides the fixture's valid epoch. The arguments are correct this time, so the status 2
    // comes from the environment variable alone.
    sheetfix::SourceDateEpoch badEpoch("yesterday");
    const auto o = Run({"print", "all", "roster.dat", "-o", "s.pdf"});
    EXPECT_EQ(o.status, 2);
    EXPECT_NE(o.err.find("SOURCE_DATE_EPOCH is not a number of seconds: yesterday"), std::string::npos) << o.err;
    EXPECT_EQ(dir.names(), before);
}

TEST_F(PrintCommand, AFileThatCannotBeReadOrWouldBeReplacedEndsWithStatus1) {
    // The output must end in .pdf or .txt, so the data file needs such a name before the command
    // can be asked to print over it. With roster.dat as output the extension check would refuse
    // first.
    Write("roster.txt", Read("roster.dat"));
    const std::vector<std::string> before = dir.names();
    const struct {
        std::vector<std::string> args;
        const char* message;
    } cases[] = {
        {{"print", "all", "missing.dat", "-o", "s.pdf"}, "zemlok-roster: missing.dat: File not found\n"},
        {{"print", "all", "roster.dat", "-o", "s.pdf", "--classes", "none.txt"}, "zemlok-roster: none.txt: File not found\n"},
        {{"print", "all", "roster.txt", "-o", "roster.txt"},
         "zemlok-roster: roster.txt: the sheet would replace the data file.  Nothing was printed.\n"},
        {{"print", "all", "roster.dat", "-o", "./Class.txt"},
         "zemlok-roster: ./Class.txt: the sheet would replace the class file.  Nothing was printed.\n"},
    };
    // The last case writes the class file as ./Class.txt while the command uses it by default as
    // Class.txt: the two spellings must be recognised as one file.
    for (const auto& c : cases) {
        const auto o = Run(c.args);
        EXPECT_EQ(o.status, 1) << c.message;
        EXPECT_EQ(o.err, c.message);
        EXPECT_EQ(o.out, "");
        EXPECT_EQ(dir.names(), before) << c.message;
    }
    // An overwritten file keeps its name, so the directory listing alone would not reveal it; the
    // contents are compared as well.
    EXPECT_EQ(Read("Class.txt"), kClassFile);
    EXPECT_EQ(Read("roster.txt"), Read("roster.dat"));
}

// Records the roster does not take are named, as the export names them.
TEST_F(PrintCommand, ToldWhatItCannotPrint) {
    // The blank second record ends the roster, so only Ann Lee is printed. The third record is
    // complete but stands behind the end, and must be reported instead of being dropped silently.
    Write("short.dat", cli_test::RecordBytes(cli_test::Entrant("Ann", "Lee", 12)) +
                           cli_test::RecordBytes(cli_test::Entrant("", "", 2)) +
                           cli_test::RecordBytes(cli_test::Entrant("Lost", "Entrant", 3)));
    const auto o = Run({"print", "checkin", "short.dat", "-o", "s.txt"});
    EXPECT_EQ(o.status, 0) << o.err;
    EXPECT_NE(o.err.find("(nor printed)"), std::string::npos) << o.err;
    EXPECT_EQ(LastLine(o.out), "1 entrant printed to s.txt");
    EXPECT_EQ(Read("s.txt").find("Entrant, Lost"), std::string::npos);
}

}  // namespace
