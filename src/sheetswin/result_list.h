#pragma once
// The window's list, which shows what the last job did.
#include <cstddef>
#include <string>
#include <vector>

#include "forms/toolkit.h"

namespace zemlok {

// The rows a result holds in all, so that no job's list grows without end (a long list of
// findings is cut before, jobs/message_text.h).
inline constexpr std::size_t MaxResultRows = 2000;

// The list's rows for a job's lines: each line broken at spaces into rows of at most `width`
// columns (a word longer than that, such as a long path, over several rows), the rows after a
// line's first indented by two spaces, so that a long line stays whole and reads as one. At most
// MaxResultRows: the last says how many more there would be.
std::vector<std::string> ResultRows(const std::vector<std::string>& lines, int width);

// The list's rows replaced by those of the lines, from the top.
void ShowResult(const forms::ListBox& results, const std::vector<std::string>& lines);

}  // namespace zemlok
