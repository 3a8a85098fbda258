// The PDF module, loaded on the first PDF: a module that is missing or broken fails that PDF
// alone, with a message naming the module; text sheets print all the same, nothing is written in
// the PDF's place, and a good module chosen afterwards makes PDFs again.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/machine_files.h"
#include "platform/scratch_dir.h"
#include "sheets/sheet_fixtures.h"
#include "sheets/sheets.h"

namespace {

using sheets::SheetKind;

TEST(PdfModule, OneThatCannotBeLoadedFailsOnlyThePdfAndNamesTheModule) {
    scratch::ScratchDir dir;
    platform::MachineFiles files{dir.path()};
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
        sheets::PdfModule module(c.module);
        try {
            sheets::SheetPdf(request, input, module);
            ADD_FAILURE() << "no error";
        } catch (const sheets::PdfUnavailable& e) {
            const std::string message = e.what();
            EXPECT_TRUE(message.starts_with(prefix + c.module)) << message;
            EXPECT_TRUE(message.ends_with(c.reason)) << message;
        }
        EXPECT_THROW(sheets::WriteSheetFile(files, dir.file("sheet.pdf"), request, input, module), sheets::PdfUnavailable);
        EXPECT_FALSE(std::filesystem::exists(dir.file("sheet.pdf")));
        sheets::WriteSheetFile(files, dir.file("sheet.txt"), request, input, module);
        EXPECT_EQ(scratch::ReadBytes(dir.file("sheet.txt")), sheets::SheetText(request, input));
    }
    EXPECT_EQ(dir.names(), (std::vector<std::string>{"sheet.txt"}));

    // A failure is not remembered: the module put in place afterwards makes the next PDF.
    sheets::PdfModule module(modules.file("later.so"));
    EXPECT_THROW(sheets::SheetPdf(request, input, module), sheets::PdfUnavailable);
    std::filesystem::copy_file(ZEMLOK_PDF_MODULE_FILE, modules.file("later.so"));
    EXPECT_TRUE(sheets::SheetPdf(request, input, module).starts_with("%PDF-"));
}

// The text a module that tells what it was given (tests/sheets/tools/echo_pdf_module.c) starts
// with: how many calls it has had since it was loaded.
std::string CallsSinceLoaded(sheets::PdfModule& module) {
    const auto roster = sheetfix::SmallRoster();
    const std::string told = sheets::SheetPdf(sheetfix::Request(SheetKind::Checkin), {roster, sheetfix::Classes()}, module);
    return told.substr(0, told.find('\n'));
}

// A module is loaded by its owner's first PDF and let go when the owner ends: the next owner of
// the same file loads it anew. Owners at the same time share the one loaded file, which stays
// until the last of them lets it go.
TEST(PdfModule, OneLetGoIsLoadedAnewByTheNextOwner) {
    {
        sheets::PdfModule first(ECHO_PDF_MODULE);
        EXPECT_EQ(CallsSinceLoaded(first), "call 1");
        EXPECT_EQ(CallsSinceLoaded(first), "call 2");
    }
    sheets::PdfModule second(ECHO_PDF_MODULE);
    EXPECT_EQ(CallsSinceLoaded(second), "call 1") << "the first owner did not let the module go";
    {
        sheets::PdfModule third(ECHO_PDF_MODULE);
        EXPECT_EQ(CallsSinceLoaded(third), "call 2");
    }
    EXPECT_EQ(CallsSinceLoaded(second), "call 3") << "let go while another owner holds it";
    {
        sheets::PdfModule unused(ECHO_PDF_MODULE);  // never loaded, so nothing to let go
    }
    EXPECT_EQ(CallsSinceLoaded(second), "call 4");
}

// The PDF module of the build stays mapped when let go (cairo and pango must not be unmapped under
// their threads and caches); an owner after another makes the same PDF.
TEST(PdfModule, TheBuildsModuleLetGoAndLoadedAgainMakesTheSamePdf) {
    const sheetfix::SourceDateEpoch epoch("1716000000");
    const auto roster = sheetfix::SmallRoster();
    const sheets::SheetInput input{roster, sheetfix::Classes()};
    std::string first;
    {
        sheets::PdfModule module(ZEMLOK_PDF_MODULE_FILE);
        first = sheets::SheetPdf(sheetfix::Request(SheetKind::All), input, module);
    }
    sheets::PdfModule again(ZEMLOK_PDF_MODULE_FILE);
    const std::string second = sheets::SheetPdf(sheetfix::Request(SheetKind::All), input, again);
    EXPECT_TRUE(first.starts_with("%PDF-"));
    EXPECT_TRUE(first == second) << "the two PDFs differ";
}

}  // namespace
