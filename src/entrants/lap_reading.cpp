#include "entrants/lap_reading.h"

#include <cmath>

#include <string>

#include "entrants/texts.h"

namespace zemlok {

namespace {

constexpr std::size_t ColonSearchLength = 10;

// One byte per character, so that positions count characters as the registrar sees them.
std::string TrimmedBytes(std::string_view typed) { return TrimSpaces(Utf8ToCp437(typed)); }

// Where the colon of minutes and seconds stands, if it lies within the first ten characters.
std::optional<std::size_t> MinutesColon(std::string_view t) {
    const std::size_t at = t.substr(0, ColonSearchLength).find(':');
    if (at == std::string_view::npos) return std::nullopt;
    return at;
}

float MinutesAndSeconds(float minutes, float seconds) { return minutes * 60.0f + seconds; }

// Minutes before the colon at `at`, seconds after it, each as far as it reads as a number.
float ReadAroundColon(std::string_view t, std::size_t at) {
    return MinutesAndSeconds(static_cast<float>(NumberValue(t.substr(0, at))),
                             static_cast<float>(NumberValue(t.substr(at + 1))));
}

}  // namespace

float MinutesSecondsReading(std::string_view typed) {
    const std::string t = TrimmedBytes(typed);
    const std::optional<std::size_t> at = MinutesColon(t);
    return at ? ReadAroundColon(t, *at) : 0.0f;
}

float LapEstimateReading(std::string_view typed) {
    const std::string t = TrimmedBytes(typed);
    const std::optional<std::size_t> at = MinutesColon(t);
    return at ? ReadAroundColon(t, *at) : static_cast<float>(NumberValue(t));
}

std::optional<float> WholeLapEstimateReading(std::string_view typed) {
    const std::string t = TrimmedBytes(typed);
    if (t.empty()) return std::nullopt;
    const std::optional<std::size_t> at = MinutesColon(t);
    if (!at) {
        const std::optional<double> seconds = WholeNumberValue(t);
        if (!seconds) return std::nullopt;
        return static_cast<float>(*seconds);
    }
    // Either side may be left out (":45", "2:"), as the minutes-and-seconds reading allows.
    const std::string_view text(t);
    float parts[2] = {0.0f, 0.0f};
    const std::string_view sides[2] = {text.substr(0, *at), text.substr(*at + 1)};
    for (int k = 0; k < 2; ++k) {
        if (sides[k].find_first_not_of(' ') == std::string_view::npos) continue;
        const std::optional<double> value = WholeNumberValue(sides[k]);
        if (!value) return std::nullopt;
        parts[k] = static_cast<float>(*value);
    }
    return MinutesAndSeconds(parts[0], parts[1]);
}

bool HasLapEstimate(float seconds) { return std::isfinite(seconds) && seconds > 0; }

}  // namespace zemlok
