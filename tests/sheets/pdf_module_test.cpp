// The PDF module, loaded on the first PDF: a module that is missing or broken fails that PDF
// alone, with a message naming the module; text sheets print all the same, nothing is written in
// the PDF's place, and a good module chosen afterwards makes PDFs again.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/scratch_dir.h"
#include "sheets/other_pdf_module.h"
#include "sheets/sheet_fixtures.h"
#include "sheets/sheets.h"

namespace {

using sheets::SheetKind;

TEST(PdfModule, OneThatCannotBeLoadedFailsOnlyThePdfAndNamesTheModule) {
    scratch::ScratchDir dir;
    scratch::ScratchDir modules;
    scratch::WriteBytes(modules.file("text.so"), std::string(200, 'x'));
    std::filesystem::create_directory(modules.file("folder.so"));
    const auto roster = sheetfix::SmallRoster();
    const sheets::SheetInput input{roster, sheetfix::Classes()};
    const sheets::SheetRequest request = sheetfix::Request(SheetKind::All);
    const std::string prefix = "PDF printing is not available: ";

    const struct {
        const char* what;
        std::string module;  // empty: the one beside the test program, where there is none
        std::string reason;  // the end of the message, after the module's path
    } cases[] = {
        {"a missing file", modules.file("missing.so"), ": No such file or directory"},
        {"no library at all", modules.file("text.so"), ": invalid ELF header"},
        {"a folder", modules.file("folder.so"), ": not a plain file"},
        {"a library without the entry point", NOT_A_PDF_MODULE,
         ": undefined symbol: " + std::string(sheets::RenderPdfEntryName)},
        // Looked for in the library folder beside the program's (as installed), and named so.
        {"none beside the program", "", "/zemlok/" + std::string(sheets::PdfModuleFileName) +
                                            ": No such file or directory"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const sheetfix::OtherPdfModule other(c.module);
        try {
            sheets::SheetPdf(request, input);
            ADD_FAILURE() << "no error";
        } catch (const sheets::PdfUnavailable& e) {
            const std::string message = e.what();
            EXPECT_TRUE(message.starts_with(prefix + c.module)) << message;
            EXPECT_TRUE(message.ends_with(c.reason)) << message;
        }
        EXPECT_THROW(sheets::WriteSheetFile(dir.file("sheet.pdf"), request, input), sheets::PdfUnavailable);
        EXPECT_FALSE(std::filesystem::exists(dir.file("sheet.pdf")));
        sheets::WriteSheetFile(dir.file("sheet.txt"), request, input);
        EXPECT_EQ(scratch::ReadBytes(dir.file("sheet.txt")), sheets::SheetText(request, input));
    }
    // Back with the build's module: a failure is not remembered.
    EXPECT_TRUE(sheets::SheetPdf(request, input).starts_with("%PDF-"));
    EXPECT_EQ(dir.names(), (std::vector<std::string>{"sheet.txt"}));
}

}  // namespace
