#pragma once
// Captions with access keys ("&File", "E&xit") and menu captions with a shortcut after a tab
// ("&Help\tF1").
#include <string>
#include <string_view>
#include <utility>

#include "forms/events.h"

namespace forms {

// The caption as shown: each "&" that marks a letter removed, "&&" shown as one "&".
std::string StripAccess(std::string_view caption);
// The marked letter in lower case, or 0 when none is marked.
char32_t AccessKey(std::string_view caption);
// Where the marked letter stands in the shown text (in code points), or -1.
int AccessPosition(std::string_view caption);
// Whether two letters are the same without regard to case (ASCII and Latin-1).
bool SameLetter(char32_t a, char32_t b);

// A menu caption's two parts: before the tab, and after it (the shortcut text, may be empty).
std::pair<std::string, std::string> SplitMenuCaption(std::string_view caption);
// "F1" to "F12" as key codes; KeyCode::None for anything else.
KeyCode KeyForName(std::string_view name);

// The number of cells a UTF-8 text takes (one per code point).
int CellWidth(std::string_view utf8);

}  // namespace forms
