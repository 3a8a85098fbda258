#pragma once
// While curses owns the terminal, text written to std::cerr or std::clog would land in the middle
// of the screen and be painted over. It is kept in a string and written out once the terminal is
// back to normal.
#include <iostream>
#include <sstream>

namespace forms::terminal {

class StderrCapture {
public:
    StderrCapture();
    ~StderrCapture();
    StderrCapture(const StderrCapture&) = delete;
    StderrCapture& operator=(const StderrCapture&) = delete;

    // Puts the streams back and writes out what was kept; once.
    void release();

private:
    std::ostringstream kept_;
    std::streambuf* cerr_;
    std::streambuf* clog_;
    bool released_ = false;
};

}  // namespace forms::terminal
