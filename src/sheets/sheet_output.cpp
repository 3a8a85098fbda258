// A sheet's bytes for each format, and its file written whole.
#include <stdexcept>

#include "platform/file_system.h"
#include "sheets/print_texts.h"
#include "sheets/sheet_content.h"
#include "sheets/sheets.h"
#include "sheets/text_sheet.h"

namespace sheets {

std::string ContentText(const std::vector<SheetContent>& sheets, const std::string& title, const std::string& date) {
    // Pages are broken by text measures here, so a text sheet's breaks need not match its PDF's.
    // The title is cleaned, but the date goes in as given.
    return RenderText(sheets, Paginate(sheets, TextMeasure()), PrintableText(title), date);
}

std::string SheetText(const SheetRequest& request, const SheetInput& input) {
    return ContentText(SheetsOfKind(request.kind, input), request.title, request.date);
}

void WriteContentFile(platform::FileSystem& files, const std::string& path, const std::vector<SheetContent>& sheets,
                      Paper paper, const std::string& title, const std::string& date, PdfModule& module,
                      std::span<const platform::KeptFile> kept) {
    // The name is checked before rendering, so a wrong extension throws before the module is
    // loaded or the file touched.
    const auto format = SheetFormatOf(path);
    if (!format) {
        throw std::invalid_argument("A sheet file's name must end in .pdf or .txt: " + path);
    }
    // The bytes are complete before the file is replaced, so a throw while making them leaves an
    // old file as it was. Paper and module matter only to the PDF branch.
    const std::string bytes = *format == SheetFormat::Pdf ? ContentPdf(sheets, paper, title, date, module)
                                                          : ContentText(sheets, title, date);
    files.replaceFileContents(path, bytes, kept);
}

void WriteSheetFile(platform::FileSystem& files, const std::string& path, const SheetRequest& request,
                    const SheetInput& input, PdfModule& module, std::span<const platform::KeptFile> kept) {
    WriteContentFile(files, path, SheetsOfKind(request.kind, input), request.paper, request.title, request.date, module,
                     kept);
}

}  // namespace sheets
