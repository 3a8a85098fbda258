// RunProgram with its error line on std::cerr, for a program on the headless backend (the
// tests, the benchmarks). In a file of its own, so that zemlok, which writes its errors through
// the terminal's held errors, links no C++ stream.
#include <iostream>

#include "mainwin/program.h"

namespace zemlok {

namespace {
void ToCerr(std::string_view text) { std::cerr << text; }
}  // namespace

int RunProgram(forms::Toolkit& tk) { return RunProgram(tk, ToCerr); }

}  // namespace zemlok
