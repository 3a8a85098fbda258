// A sheet's bytes for each format, and its file written whole.
#include <stdexcept>

#include "platform/file_system.h"
#include "sheets/print_texts.h"
#include "sheets/sheet_content.h"
#include "sheets/sheets.h"
#include "sheets/text_sheet.h"

namespace sheets {

std::string SheetText(const SheetRequest& request, const SheetInput& input) {
    const std::vector<SheetContent> content = SheetsOfKind(request.kind, input);
    return RenderText(content, Paginate(content, TextMeasure()), PrintableText(request.title),
                      request.date);
}

void WriteSheetFile(platform::FileSystem& files, const std::string& path, const SheetRequest& request,
                    const SheetInput& input, PdfModule& module, std::span<const platform::KeptFile> kept) {
    const auto format = SheetFormatOf(path);
    if (!format) {
        throw std::invalid_argument("A sheet file's name must end in .pdf or .txt: " + path);
    }
    const std::string bytes =
        *format == SheetFormat::Pdf ? SheetPdf(request, input, module) : SheetText(request, input);
    files.replaceFileContents(path, bytes, kept);
}

}  // namespace sheets
