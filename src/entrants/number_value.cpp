// How a typed number is read, and how it becomes a whole number.
#include <charconv>
#include <cmath>
#include <limits>

#include "entrants/texts.h"

namespace zemlok {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Exponents beyond this already give zero or infinity for any mantissa a text box can hold.
constexpr int ExponentLimit = 100000;

// Reads the number at the start of a text; `length` is how many characters it took, leading
// spaces included (0 when the text does not begin with a number).
double NumberPrefix(std::string_view text, std::size_t& length) {
    length = 0;
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;

    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';

    std::string number;  // the digits in a form from_chars reads, independent of locale
    bool anyDigit = false;
    while (i < text.size() && IsDigit(text[i])) number += text[i++], anyDigit = true;
    if (i < text.size() && text[i] == '.') {
        number += text[i++];
        while (i < text.size() && IsDigit(text[i])) number += text[i++], anyDigit = true;
    }
    if (!anyDigit) return 0;
    length = i;
    if (number.back() == '.') number.pop_back();
    if (number.front() == '.') number.insert(number.begin(), '0');

    // The exponent counts only when digits follow its letter ("2e" is 2). D marks a
    // double-precision exponent in older BASIC texts and reads the same.
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E' || text[i] == 'd' || text[i] == 'D')) {
        std::size_t j = i + 1;
        bool expNegative = false;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) expNegative = text[j++] == '-';
        if (j < text.size() && IsDigit(text[j])) {
            int exponent = 0;
            while (j < text.size() && IsDigit(text[j])) {
                if (exponent < ExponentLimit) exponent = exponent * 10 + (text[j] - '0');
                ++j;
            }
            number += 'e';
            if (expNegative) number += '-';
            number += std::to_string(exponent);
            length = j;
        }
    }

    double value = 0;
    auto res = std::from_chars(number.data(), number.data() + number.size(), value);
    if (res.ec == std::errc::result_out_of_range) {
        // Too large or too small for a double: tell which by the exponent's sign.
        bool tiny = number.find("e-") != std::string::npos;
        value = tiny ? 0.0 : std::numeric_limits<double>::infinity();
    }
    return negative ? -value : value;
}

}  // namespace

double NumberValue(std::string_view text) {
    std::size_t length = 0;
    return NumberPrefix(text, length);
}

std::optional<double> WholeNumberValue(std::string_view text) {
    const std::size_t end = text.find_last_not_of(' ');
    if (end == std::string_view::npos) return std::nullopt;
    text = text.substr(0, end + 1);
    std::size_t length = 0;
    const double value = NumberPrefix(text, length);
    if (length != text.size()) return std::nullopt;
    return value;
}

std::int16_t RoundToInt16(double value) {
    if (std::isnan(value)) return 0;
    if (value <= -32768.0) return -32768;
    if (value >= 32767.0) return 32767;
    double whole = std::floor(value);
    double frac = value - whole;
    if (frac > 0.5 || (frac == 0.5 && std::fmod(whole, 2.0) != 0)) whole += 1;
    return static_cast<std::int16_t>(whole);
}

}  // namespace zemlok
