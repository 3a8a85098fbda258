// What crosses to the PDF module, whose interface is plain C: a module written in C against that
// interface alone, loaded through the real loader, hands back what it was given. It gets the
// sheets and pages the PDF is made of, every text, number and place, as the library holds them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sheets/pagination.h"
#include "sheets/pdf_page_frame.h"
#include "sheets/sheet_content.h"
#include "sheets/sheet_fixtures.h"
#include "sheets/sheets.h"

namespace {

using sheets::Paper;
using sheets::SheetKind;

std::string Thousandths(double value) { return std::to_string(static_cast<unsigned long>(value * 1000 + 0.5)); }

// What the module is to be given, told as it tells it (tests/sheets/tools/echo_pdf_module.c).
std::string Expected(const sheets::SheetRequest& request, const sheets::SheetInput& input, const std::string& created,
                     unsigned long call) {
    const auto content = sheets::SheetsOfKind(request.kind, input);
    const auto pages = sheets::Paginate(content, sheets::PdfMeasure(request.paper));
    const sheets::PaperSize paper = sheets::PaperSizeOf(request.paper);
    std::string out = "call " + std::to_string(call) + "\npaper " + Thousandths(paper.width) + " x " +
                      Thousandths(paper.height) + "\ntitle " + request.title + "\ndate " + request.date +
                      "\ncreated " + created + "\n";
    for (const auto& sheet : content) {
        out += "sheet " + sheet.name + "\n";
        for (const auto& section : sheet.sections) {
            out += "section " + section.heading + "\nrow height " + Thousandths(section.table->pdfRowHeight) + "\n";
            for (const auto& c : section.table->columns) {
                out += "column " + std::string(c.heading) + "|" + std::to_string(static_cast<int>(c.kind)) + "|" +
                       Thousandths(c.pdfX) + "|" + Thousandths(c.pdfWidth) + "\n";
            }
            for (const auto& row : section.rows) {
                out += "row";
                for (std::size_t k = 0; k < row.cells.size(); ++k) {
                    out += (k == 0 ? " " : "|") + row.cells[k].text + "/" + Thousandths(row.cells[k].fraction);
                }
                out += "\n";
            }
        }
    }
    for (const auto& page : pages) {
        out += "page of sheet " + std::to_string(page.sheet) + "\n";
        for (const auto& part : page.parts) {
            out += "part " + std::to_string(part.section) + " " + std::to_string(part.firstRow) + " " +
                   std::to_string(part.rowCount) + (part.continued ? " continued\n" : "\n");
        }
    }
    return out;
}

TEST(PdfInterface, AModuleBuiltAgainstTheInterfaceAloneGetsTheSheetsAndTheirPages) {
    sheets::PdfModule echo(ECHO_PDF_MODULE);
    const auto small = sheetfix::SmallRoster();
    const auto field = sheetfix::Field200();
    const std::vector<zemlok::EntrantRecord> none;
    unsigned long call = 0;
    {
        const sheetfix::SourceDateEpoch epoch("1716000000");
        for (const auto* roster : {&small, &field, &none}) {
            for (const Paper paper : {Paper::A4, Paper::Letter}) {
                SCOPED_TRACE(std::to_string(roster->size()) + " entrants");
                const sheets::SheetRequest request = sheetfix::Request(SheetKind::All, paper);
                const sheets::SheetInput input{*roster, sheetfix::Classes()};
                EXPECT_EQ(sheets::SheetPdf(request, input, echo), Expected(request, input, "2024-05-18T02:40:00", ++call));
            }
        }
    }
    // Without a fixed date the module is told to take the time of its making; the title as
    // printable text (a control character would break a page).
    sheets::SheetRequest request = sheetfix::Request(SheetKind::Checkin);
    request.title = "Spring\tSprint ";
    const sheets::SheetInput input{small, sheetfix::Classes()};
    const std::string got = sheets::SheetPdf(request, input, echo);
    request.title = "Spring Sprint";
    EXPECT_EQ(got, Expected(request, input, "now", ++call));
}

}  // namespace
