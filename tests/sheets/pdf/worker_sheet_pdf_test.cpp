// The worker sheet as PDF, read back: a page a turn headed by it, the gaps marked.
#include <gtest/gtest.h>

#include "pdf_tools.h"
#include "sheets/pdf_page_frame.h"
#include "sheets/sheet_content.h"
#include "sheets/worker_fixture.h"

namespace {

TEST(WorkerSheetPdf, APageATurnOnBothPapers) {
    const workfix::Field f;
    for (sheets::Paper paper : {sheets::Paper::A4, sheets::Paper::Letter}) {
        SCOPED_TRACE(paper == sheets::Paper::A4 ? "A4" : "Letter");
        // Only the paper differs between the rounds, so the same turns must come out as the same
        // three pages on either size.
        sheets::WorkerSheetRequest request = workfix::kRequest;
        request.paper = paper;
        sheets::PdfModule module(ZEMLOK_PDF_MODULE_FILE);
        const pdftools::PdfFile pdf(sheets::WorkerSheetPdf(request, f.input(), module));
        const std::vector<std::string> pages = pdf.pageTexts();
        // Pages are counted by pdftotext's form feeds. This has to hold before pages[0] to
        // pages[2] are read below: a failure ends the test at once, so Letter is not tried when A4
        // fails here.
        ASSERT_EQ(pages.size(), 3u);
        EXPECT_EQ(pdf.pages(), 3);
        for (const std::string& page : pages) {
            EXPECT_NE(page.find("Spring Sprint"), std::string::npos) << page;
            EXPECT_NE(page.find("18 May 2024"), std::string::npos) << page;
        }
        // Each phrase is searched for in its own page's text, so one printed on another page
        // fails. The match is exact: a phrase wrapped onto a second line would not be found.
        EXPECT_NE(pages[0].find("Group 2 works while group 1 runs"), std::string::npos) << pages[0];
        EXPECT_NE(pages[0].find("Novak, Dmitri"), std::string::npos) << pages[0];
        EXPECT_NE(pages[0].find("Station 1, no captain"), std::string::npos) << pages[0];
        EXPECT_NE(pages[1].find("Group 1 works while group 2 runs"), std::string::npos) << pages[1];
        EXPECT_NE(pages[1].find("NOT STAFFED"), std::string::npos) << pages[1];
        EXPECT_NE(pages[1].find("Signature"), std::string::npos) << pages[1];
        EXPECT_NE(pages[2].find("Ford, Hal"), std::string::npos) << pages[2];
    }
}

}  // namespace
