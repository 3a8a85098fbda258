#pragma once
// The window's list, which shows what the last job did.
#include <cstddef>
#include <string>
#include <vector>

#include "forms/toolkit.h"

namespace zemlok {

// What a result keeps, so that no job's list grows without end: the findings a list shows of
// a long summary, and the rows it holds in all.
inline constexpr std::size_t MaxShownFindings = 300;
inline constexpr std::size_t MaxResultRows = 2000;

// The first `shown` lines, and then "... and N more" for the rest.
std::vector<std::string> FirstLines(std::vector<std::string> lines, std::size_t shown = MaxShownFindings);

// The list's rows for a job's lines: each line broken at spaces into rows of at most `width`
// columns (a word longer than that, such as a long path, over several rows), the rows after a
// line's first indented by two spaces, so that a long line stays whole and reads as one. At most
// MaxResultRows: the last says how many more there would be.
std::vector<std::string> ResultRows(const std::vector<std::string>& lines, int width);

// The list's rows replaced by those of the lines, from the top.
void ShowResult(const forms::ListBox& results, const std::vector<std::string>& lines);

}  // namespace zemlok
