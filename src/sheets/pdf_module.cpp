// The PDF module loaded and let go, and a sheet's PDF made by it.
#include "sheets/pdf_module.h"

#include "sheets/pdf_document.h"
#include "sheets/pdf_module_file.h"
#include "sheets/pdf_page_frame.h"
#include "sheets/print_texts.h"
#include "sheets/sheet_content.h"
#include "sheets/sheet_date.h"
#include "sheets/sheets.h"

namespace sheets {
namespace {

// Gathers what one render call reports through the sink: the bytes appended so far and the last
// failure message, copied here.
struct PdfOutput {
    std::string bytes;
    std::string failure;
};

}  // namespace

PdfModule::~PdfModule() {
    // Empty when no load through this object has succeeded, and then there is nothing to let go.
    if (library_) library_->unload();
}

RenderPdfEntry* PdfModule::renderer() {
    if (entry_ == nullptr) {
        const std::string path = path_.empty() ? PdfModuleOfProgramIn(RunningProgramFolder()) : path_;
        // A throw here leaves entry_ null, so the next call looks for the file and tries again.
        LoadedModuleFile loaded = LoadPdfModuleFile(path, RenderPdfEntryName);
        library_ = loaded.library;
        entry_ = reinterpret_cast<RenderPdfEntry*>(loaded.entry);
    }
    return entry_;
}

std::string SheetPdf(const SheetRequest& request, const SheetInput& input, PdfModule& module) {
    // The module first, so that a missing one costs no work and shows at once.
    module.renderer();
    return ContentPdf(SheetsOfKind(request.kind, input), request.paper, request.title, request.date, module);
}

std::string ContentPdf(const std::vector<SheetContent>& content, Paper paperKind, const std::string& titleText,
                       const std::string& date, PdfModule& module) {
    RenderPdfEntry* render = module.renderer();
    const std::vector<Page> pages = Paginate(content, PdfMeasure(paperKind));
    const std::string title = PrintableText(titleText);
    const std::optional<std::int64_t> epoch = ReproducibleEpoch();
    const std::string creation = epoch ? IsoDateTimeOf(*epoch) : "";

    // The document holds bare pointers into form, content, title, date and creation, so all of
    // them must stay alive and unchanged until render returns.
    const PdfDocumentForm form(content, pages);
    zemlok_pdf_document document = form.document();
    const PaperSize paper = PaperSizeOf(paperKind);
    document.paper_width = paper.width;
    document.paper_height = paper.height;
    document.title = title.c_str();
    document.date = date.c_str();
    // Without SOURCE_DATE_EPOCH the module gets a null pointer, not an empty string.
    document.creation_date = epoch ? creation.c_str() : nullptr;
    PdfOutput out;
    zemlok_pdf_sink sink{};
    sink.closure = &out;
    // A lambda without captures converts to the plain function pointer the C struct takes, so its
    // state comes in through closure. The length is passed on because PDF bytes may contain NULs.
    sink.append = [](void* closure, const char* bytes, std::size_t length) {
        static_cast<PdfOutput*>(closure)->bytes.append(bytes, length);
    };
    sink.fail = [](void* closure, const char* message) { static_cast<PdfOutput*>(closure)->failure = message; };
    // Bytes appended before a failure are dropped with out.
    if (render(&document, &sink) != 0) {
        throw PdfFailed(out.failure.empty() ? "The PDF could not be made" : out.failure);
    }
    return out.bytes;
}

}  // namespace sheets
