#pragma once
// How a typed lap estimate is read: minutes, a colon, seconds; or plain seconds; and whether a
// stored one was given.
#include <optional>
#include <string_view>

namespace zemlok {

// The estimate in seconds of a text such as "1:15.5" (75.5). The colon must lie within the first
// ten characters of the text with its outer spaces removed; without one the estimate is 0.
float MinutesSecondsReading(std::string_view typed);

// Minutes and seconds when the text (outer spaces removed) has a colon within its first ten
// characters, as MinutesSecondsReading reads them; any other text is its number value in
// seconds: "1:15.5" and "75.5" both give 75.5.
float LapEstimateReading(std::string_view typed);

// The same reading for a text that holds an estimate and nothing else: a number, or minutes and
// seconds around such a colon, each side a number or empty. Nothing for any other text, an empty
// one included: "1:15.5" -> 75.5, "75.5" -> 75.5, "1:2x" and "" -> nothing.
std::optional<float> WholeLapEstimateReading(std::string_view typed);

// Whether a stored estimate gives a time: one above 0. 0 is what an entrant without one holds,
// and a negative value or one that is no number (a damaged record) gives no time either. The run
// groups balance by it and the groups sheet sums by it, so both tell the same entrants apart.
bool HasLapEstimate(float seconds);

}  // namespace zemlok
