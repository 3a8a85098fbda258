// A test program stands in the build tree, away from the programs beside which the PDF module
// is found: it loads the module of its build.
#include "sheets/pdf_module.h"

namespace {

[[maybe_unused]] const bool moduleChosen = (sheets::UsePdfModule(ZEMLOK_PDF_MODULE_FILE), true);

}  // namespace
