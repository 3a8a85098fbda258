/*
 * Writes sheets to real files in a scratch folder and reads them back, to check how the extension
 * picks the format, how an old file is replaced and what a failed write leaves behind. The tests
 * share a fixture with the folder, the file layer, one check-in request with its roster, and the
 * PDF module, and hand all of it to WriteSheetFile. Text files must equal what SheetText returns
 * for the same request, so the layout itself is not judged here.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include "platform/file_error.h"
#include "platform/machine_files.h"
#include "platform/scratch_dir.h"
#include "sheets/sheet_fixtures.h"
#include "sheets/sheets.h"

namespace {

using sheets::SheetKind;

class SheetFile : public ::testing::Test {
protected:
    // Members are built in the order they stand: files takes the path of dir, and input takes
    // roster, so dir and roster must stay above them.
    scratch::ScratchDir dir;
    platform::MachineFiles files{dir.path()};
    std::vector<zemlok::EntrantRecord> roster = sheetfix::SmallRoster();
    sheets::SheetInput input{roster, sheetfix::Classes()};
    sheets::SheetRequest request = sheetfix::Request(SheetKind::Checkin);
    sheets::PdfModule module{ZEMLOK_PDF_MODULE_FILE};
};

TEST_F(SheetFile, TheExtensionChoosesTheFormat) {
    sheets::WriteSheetFile(files, dir.file("checkin.txt"), request, input, module);
    EXPECT_EQ(scratch::ReadBytes(dir.file("checkin.txt")), sheets::SheetText(request, input));
    sheets::WriteSheetFile(files, dir.file("CHECKIN.PDF"), request, input, module);
    const std::string pdf = scratch::ReadBytes(dir.file("CHECKIN.PDF"));
    EXPECT_TRUE(pdf.starts_with("%PDF-"));
    EXPECT_TRUE(pdf.find("%%EOF") != std::string::npos);
    // Nothing else is left in the folder: no temporary file.
    EXPECT_EQ(dir.names(), (std::vector<std::string>{"CHECKIN.PDF", "checkin.txt"}));
}

TEST_F(SheetFile, AnOldSheetIsReplacedWhole) {
    const std::string path = dir.file("sheet.txt");
    // Far longer than a text page of 56 lines of 80 columns, so writing over the old bytes without
    // cutting the file would leave a tail of x.
    scratch::WriteBytes(path, std::string(100000, 'x'));
    sheets::WriteSheetFile(files, path, request, input, module);
    EXPECT_EQ(scratch::ReadBytes(path), sheets::SheetText(request, input));
}

TEST_F(SheetFile, AnUnknownExtensionIsRefusedAndWritesNothing) {
    // The last extension decides, so a .pdf in the middle of a name does not make it a PDF.
    for (const char* name : {"sheet.doc", "sheet", "sheet.pdf.tmp"}) {
        EXPECT_THROW(sheets::WriteSheetFile(files, dir.file(name), request, input, module), std::invalid_argument)
            << name;
    }
    EXPECT_TRUE(dir.names().empty());
}

TEST_F(SheetFile, AFileErrorIsReportedAndNothingIsLeftBehind) {
    EXPECT_THROW(sheets::WriteSheetFile(files, dir.file("missing/sheet.pdf"), request, input, module),
                 platform::FileError);
    // A folder bearing the target's name makes the write fail although the parent folder exists;
    // it must survive as a folder.
    std::filesystem::create_directory(dir.file("sheet.txt"));
    EXPECT_THROW(sheets::WriteSheetFile(files, dir.file("sheet.txt"), request, input, module),
                 platform::FileError);
    EXPECT_TRUE(std::filesystem::is_directory(dir.file("sheet.txt")));
    EXPECT_EQ(dir.names(), (std::vector<std::string>{"sheet.txt"}));
}

}  // namespace
