#include "entrants/lap_reading.h"

#include <string>

#include "entrants/texts.h"

namespace zemlok {

namespace {

constexpr std::size_t ColonSearchLength = 10;

std::string TrimSpaces(std::string text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

}  // namespace

float MinutesSecondsReading(std::string_view typed) {
    // One byte per character, so that positions count characters as the registrar sees them.
    const std::string t = TrimSpaces(Utf8ToCp437(typed));
    const std::size_t limit = t.size() < ColonSearchLength ? t.size() : ColonSearchLength;
    for (std::size_t at = 0; at < limit; ++at) {
        if (t[at] != ':') continue;
        const auto minutes = static_cast<float>(NumberValue(std::string_view(t).substr(0, at)));
        const auto seconds = static_cast<float>(NumberValue(std::string_view(t).substr(at + 1)));
        return minutes * 60.0f + seconds;
    }
    return 0.0f;
}

}  // namespace zemlok
