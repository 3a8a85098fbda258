#pragma once
// The window's list, which shows what the last job did.
#include <string>
#include <vector>

#include "forms/toolkit.h"

namespace zemlok {

// The list's rows for a job's lines: each line broken at spaces into rows of at most `width`
// columns (a word longer than that, such as a long path, over several rows), the rows after a
// line's first indented by two spaces, so that a long line stays whole and reads as one.
std::vector<std::string> ResultRows(const std::vector<std::string>& lines, int width);

// The list's rows replaced by those of the lines, from the top.
void ShowResult(forms::Toolkit& tk, const std::vector<std::string>& lines);

}  // namespace zemlok
