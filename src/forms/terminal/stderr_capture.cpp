/*
 * Swaps one string buffer into std::cerr and std::clog until release, which the destructor also
 * calls.
 */
#include "forms/terminal/stderr_capture.h"

namespace forms::terminal {

StderrCapture::StderrCapture() : cerr_(std::cerr.rdbuf(kept_.rdbuf())), clog_(std::clog.rdbuf(kept_.rdbuf())) {}

StderrCapture::~StderrCapture() { release(); }

void StderrCapture::release() {
    if (released_) return;
    released_ = true;
    // Restored first, or the text would go back into the string.
    std::cerr.rdbuf(cerr_);
    std::clog.rdbuf(clog_);
    std::cerr << kept_.str();
    std::cerr.flush();
}

}  // namespace forms::terminal
