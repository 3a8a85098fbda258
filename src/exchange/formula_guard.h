#pragma once
// Text fields that a spreadsheet would take for a formula: a CSV opened there runs "=HYPERLINK(...)"
// or "+cmd|..." as it stands. The export writes such a field behind an apostrophe, which a
// spreadsheet shows as the start of a text and does not run, and the import takes the
// apostrophe off again, so that the round trip gives back the very bytes.
#include <string>
#include <string_view>

namespace zemlok::exchange {

// Whether a text field is written behind an apostrophe: it begins with "=", "+", "-", "@", a tab
// or a carriage return, after any apostrophes of its own (so that a field that itself begins
// with an apostrophe before one of those comes back whole too).
bool NeedsFormulaGuard(std::string_view text);

// The text as the export writes it: behind one more apostrophe when it needs the guard.
std::string WithFormulaGuard(std::string_view text);

// A field as the import takes it: without the apostrophe the export put in front of it.
std::string_view WithoutFormulaGuard(std::string_view field);

}  // namespace zemlok::exchange
