// Typed numbers: the number value of any text, its rounding to a whole number and the number
// texts, which must read back as the value they show.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "entrants/texts.h"
#include "fuzz_input_file.h"

using fuzzing::Require;

namespace {

bool StartsLikeNumber(std::string_view text) {
    std::size_t i = text.find_first_not_of(" \t");
    if (i == std::string_view::npos) return false;
    if (text[i] == '+' || text[i] == '-') ++i;
    if (i < text.size() && text[i] == '.') ++i;
    return i < text.size() && text[i] >= '0' && text[i] <= '9';
}

void CheckRounding(double value) {
    const std::int16_t whole = zemlok::RoundToInt16(value);
    if (std::isnan(value)) return;
    if (value >= -32768.0 && value <= 32767.0) {
        const double diff = std::fabs(whole - value);
        Require(diff <= 0.5);
        // An exact half goes to the even neighbour.
        if (diff == 0.5) Require(whole % 2 == 0);
    } else {
        Require(whole == (value < 0 ? -32768 : 32767));
    }
    // The text of a whole number reads back as that number.
    Require(zemlok::RoundToInt16(zemlok::NumberValue(zemlok::NumberText(whole))) == whole);
}

// Seven significant digits: the text reads back within the rounding of its last digit.
void CheckRealText(float value) {
    const std::string text = zemlok::NumberText(value);
    Require(!text.empty() && (text[0] == ' ' || text[0] == '-'));
    Require(text.size() <= 14);
    if (!std::isfinite(value)) return;
    const double back = zemlok::NumberValue(text);
    const double exact = value;
    Require(std::fabs(back - exact) <= std::fabs(exact) * 5.1e-7);
    (void)zemlok::LapTimeText(value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const double value = zemlok::NumberValue(text);
    if (!StartsLikeNumber(text)) Require(value == 0);
    CheckRounding(value);
    CheckRealText(static_cast<float>(value));

    // The same bytes as a stored single-precision value, as a damaged record may hold.
    if (size >= 4) {
        float stored;
        std::memcpy(&stored, data, sizeof stored);
        CheckRealText(stored);
        CheckRounding(stored);
    }
    return 0;
}
