/*
 * Guarding and unguarding share one test that looks past leading apostrophes, so adding one to a
 * field or taking one off never changes the test's answer.
 */
#include "exchange/formula_guard.h"

namespace zemlok::exchange {

bool NeedsFormulaGuard(std::string_view text) {
    const std::size_t first = text.find_first_not_of('\'');
    if (first == std::string_view::npos) return false;
    const char c = text[first];
    return c == '=' || c == '+' || c == '-' || c == '@' || c == '\t' || c == '\r';
}

std::string WithFormulaGuard(std::string_view text) {
    return NeedsFormulaGuard(text) ? "'" + std::string(text) : std::string(text);
}

std::string_view WithoutFormulaGuard(std::string_view field) {
    // "'=A1" loses one apostrophe, while "'tis" keeps its own.
    return field.starts_with('\'') && NeedsFormulaGuard(field) ? field.substr(1) : field;
}

}  // namespace zemlok::exchange
