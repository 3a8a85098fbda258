#pragma once
// Text for standard error. While the program holds the terminal's screen it would land in the
// middle of it and be painted over: it is kept then, and written out once the terminal is back.
// Written with write(2), not through the C++ streams, whose set-up would cost the program's
// start most of its memory.
#include <string>
#include <string_view>

namespace forms::terminal {

// Writes text to standard error, or keeps it while a HeldErrors lives. Never throws: where no
// memory is left to keep it, it is written at once.
void WriteError(std::string_view text);

// Holds what WriteError is given from its making until release().
class HeldErrors {
public:
    HeldErrors();
    ~HeldErrors();
    HeldErrors(const HeldErrors&) = delete;
    HeldErrors& operator=(const HeldErrors&) = delete;

    // Writes out what was kept and lets WriteError write at once again; once.
    void release();

private:
    std::string kept_;
    bool released_ = false;
};

}  // namespace forms::terminal
