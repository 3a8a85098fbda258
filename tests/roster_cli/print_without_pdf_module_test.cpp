// print when the PDF module cannot be loaded or cannot make the PDF: a PDF ends with status 1 and
// the message (naming the module it could not load), nothing written; a text sheet prints as ever.
#include "cli_fixture.h"

namespace {

class PrintWithoutPdfModule : public cli_test::RosterCommandLine {
protected:
    PrintWithoutPdfModule() {
        Write("roster.dat", cli_test::RecordBytes(cli_test::Entrant("Ann", "Lee", 12)) +
                                cli_test::RecordBytes(cli_test::Entrant("Bob", "Ng", 7)));
    }
};

TEST_F(PrintWithoutPdfModule, APdfFailsWithTheMessageAndATextSheetPrints) {
    const std::string module = dir.file("missing/zemlok-pdf.so");
    pdfModule = module;
    const std::vector<std::string> before = dir.names();
    const auto pdf = Run({"print", "all", "roster.dat", "-o", "sheets.pdf"});
    EXPECT_EQ(pdf.status, 1);
    EXPECT_EQ(pdf.err, "zemlok-roster: PDF printing is not available: " + module + ": No such file or directory\n");
    EXPECT_EQ(pdf.out, "");
    EXPECT_EQ(dir.names(), before);

    const auto text = Run({"print", "checkin", "roster.dat", "-o", "checkin.txt"});
    EXPECT_EQ(text.status, 0) << text.err;
    EXPECT_EQ(text.out, "2 entrants printed to checkin.txt\n");
    EXPECT_NE(Read("checkin.txt").find("Lee, Ann"), std::string::npos);
}

// A module that loads but cannot make the PDF (cairo out of memory): the message on standard
// error and status 1, as for every failed job, never an abort; nothing is written.
TEST_F(PrintWithoutPdfModule, APdfThatCannotBeMadeFailsWithItsMessage) {
    pdfModule = FAILING_PDF_MODULE;
    const std::vector<std::string> before = dir.names();
    for (const char* sheet : {"groups", "all"}) {
        SCOPED_TRACE(sheet);
        const auto pdf = Run({"print", sheet, "roster.dat", "-o", "sheets.pdf"});
        EXPECT_EQ(pdf.status, 1);
        EXPECT_EQ(pdf.err, "zemlok-roster: The PDF could not be made: out of memory\n");
        EXPECT_EQ(pdf.out, "");
        EXPECT_EQ(dir.names(), before);
    }
}

}  // namespace
