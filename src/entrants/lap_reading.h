#pragma once
// How the add reads a typed lap estimate: minutes, a colon, seconds.
#include <string_view>

namespace zemlok {

// The estimate in seconds of a text such as "1:15.5" (75.5). The colon must lie within the first
// ten characters of the text with its outer spaces removed; without one the estimate is 0.
float MinutesSecondsReading(std::string_view typed);

}  // namespace zemlok
