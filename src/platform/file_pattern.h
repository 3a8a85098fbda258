#pragma once
// File-list patterns matched the way the old DOS file services did it, on long names.
#include <string>

namespace platform {

// Whether a file name matches a file-list pattern such as "*.*" or "*.dat;*.bak": without regard
// to case, "*" any run of characters, "?" one character, "*.*" matching every name with or
// without a dot.
bool MatchesPattern(const std::string& name, const std::string& pattern);

}  // namespace platform
