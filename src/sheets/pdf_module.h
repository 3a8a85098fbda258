#pragma once
// The PDF form of the sheets lives in a module of its own (src/sheets/pdf/), the only code that
// uses cairo and pango. The sheets library loads it with dlopen the first time a PDF is asked
// for, so a program that prints no PDF never loads those libraries. This is the whole interface
// between the two: one entry point taking the pages as the painter draws them.
#include <cstddef>
#include <string>
#include <vector>

#include "sheets/pagination.h"
#include "sheets/pdf_page_frame.h"
#include "sheets/sheet_layout.h"

namespace sheets {

// What the PDF holds: the sheets and their pages, as the text form gets them too.
struct PdfDocument {
    const std::vector<SheetContent>* sheets = nullptr;
    const std::vector<Page>* pages = nullptr;
    PaperSize paper;
    const char* title = "";                // UTF-8, printable
    const char* date = "";                 // the date at the top of every page
    const char* creationDate = nullptr;    // "2024-05-18T02:40:00" for the metadata; null: now
};

// Where the module puts the PDF's bytes, in order, and the message when it cannot make it.
struct PdfSink {
    void* closure = nullptr;
    void (*append)(void* closure, const char* bytes, std::size_t length) = nullptr;
    void (*fail)(void* closure, const char* message) = nullptr;
};

// The entry point: 0 when the PDF was made, else nonzero after `fail` was given the message.
// Nothing is thrown across it. Its name carries the interface's version, so a module of another
// version is refused when it is loaded, never called with the wrong layout.
using RenderPdfEntry = int(const PdfDocument* document, const PdfSink* sink) noexcept;
inline constexpr const char* RenderPdfEntryName = "zemlok_render_pdf_1";

// The module's file name, beside the program itself (the build tree) or in the program's library
// folder (lib/zemlok/ beside bin/ once installed): see pdf_module_file.h.
inline constexpr const char* PdfModuleFileName = "zemlok-pdf.so";

// The module a program that stands beside none (a test, a benchmark) loads instead; an empty
// path goes back to the program's own.
void UsePdfModule(const std::string& path);

// The entry point of the module, loaded on the first call. Throws PdfUnavailable when the
// module is missing or broken.
RenderPdfEntry* LoadedPdfRenderer();

}  // namespace sheets
