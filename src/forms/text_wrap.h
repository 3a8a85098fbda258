#pragma once
// Breaking a message into lines at word boundaries.
#include <string>
#include <string_view>
#include <vector>

namespace forms {

// Lines of at most `width` cells; a line break in the text starts a new line, a word longer than
// the width is cut. The spaces inside a line are kept as written (two after a full stop).
std::vector<std::string> WrapText(std::string_view text, int width);

}  // namespace forms
