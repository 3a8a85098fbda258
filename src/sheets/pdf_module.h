#pragma once
// The PDF form of the sheets lives in a module of its own (src/sheets/pdf/), the only code that
// uses cairo and pango. The sheets library loads it with dlopen the first time a PDF is asked
// for, so a program that prints no PDF never loads those libraries. What passes between the two
// is plain C (sheets/pdf/pdf_interface.h): the sheets library turns its sheets and pages into
// that form for the call (pdf_document.h).
#include <optional>
#include <string>
#include <utility>

#include "platform/system_library.h"
#include "sheets/pdf/pdf_interface.h"
#include "sheets/pdf_module_file.h"

namespace sheets {

using RenderPdfEntry = zemlok_render_pdf_entry;
inline constexpr const char* RenderPdfEntryName = ZEMLOK_RENDER_PDF_ENTRY_NAME;

// A program's PDF module: loaded by the first PDF made through it, let go (dlclose) when the
// object ends. Its owner holds it for as long as the program may print (zemlok-roster's run, the
// sheets window) and hands it to every PDF (SheetPdf, WriteSheetFile); nothing else holds a
// module. Not for two threads at once.
class PdfModule {
public:
    // The program's own module, found when it is first loaded: beside the program, else in the
    // installed place (pdf_module_file.h).
    PdfModule() = default;
    // The module file at path (a test, a benchmark, which stand beside none); an empty path is
    // the program's own.
    explicit PdfModule(std::string path) : path_(std::move(path)) {}
    ~PdfModule();
    PdfModule(const PdfModule&) = delete;
    PdfModule& operator=(const PdfModule&) = delete;

    // The module's entry point, the module loaded first when it is not yet. Throws PdfUnavailable
    // when it cannot be loaded; a later call tries again, so a module put in place meanwhile is
    // loaded then.
    RenderPdfEntry* renderer();

private:
    std::string path_;
    std::optional<platform::SystemLibrary> library_;
    RenderPdfEntry* entry_ = nullptr;
};

}  // namespace sheets
