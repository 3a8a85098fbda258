/*
 * Trims by finding the outermost characters that are not spaces; only TrimSpaces copies, so its
 * result outlives the source text.
 */
#include "entrants/texts.h"

namespace zemlok {

std::string_view SpacesTrimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    // Both ends are included: " ab " gives 2 - 1 + 1 = 2 characters.
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string_view TrailingSpacesTrimmed(std::string_view text) {
    const std::size_t last = text.find_last_not_of(' ');
    return last == std::string_view::npos ? std::string_view() : text.substr(0, last + 1);
}

std::string TrimSpaces(std::string_view text) { return std::string(SpacesTrimmed(text)); }

}  // namespace zemlok
