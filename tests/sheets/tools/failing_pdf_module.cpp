// A PDF module that loads but cannot make the PDF, as the real one fails when cairo does: its
// entry point gives the message and reports the failure.
#include "sheets/pdf/pdf_interface.h"

extern "C" __attribute__((visibility("default"))) int zemlok_render_pdf_2(const zemlok_pdf_document*,
                                                                           const zemlok_pdf_sink* sink) {
    sink->fail(sink->closure, "The PDF could not be made: out of memory");
    return 1;
}
