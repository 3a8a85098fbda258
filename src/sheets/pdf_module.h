#pragma once
// The PDF form of the sheets lives in a module of its own (src/sheets/pdf/), the only code that
// uses cairo and pango. The sheets library loads it with dlopen the first time a PDF is asked
// for, so a program that prints no PDF never loads those libraries. What passes between the two
// is plain C (sheets/pdf/pdf_interface.h): the sheets library turns its sheets and pages into
// that form for the call (pdf_document.h).
#include <string>

#include "sheets/pdf/pdf_interface.h"

namespace sheets {

using RenderPdfEntry = zemlok_render_pdf_entry;
inline constexpr const char* RenderPdfEntryName = ZEMLOK_RENDER_PDF_ENTRY_NAME;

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
