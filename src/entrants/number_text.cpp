// The text form of a number on a label or in a text box.
#include <charconv>
#include <cmath>

#include "entrants/texts.h"

namespace zemlok {
namespace {

constexpr int SignificantDigits = 7;

}  // namespace

std::string NumberText(std::int16_t value) {
    int v = value;
    return (v < 0 ? "-" : " ") + std::to_string(v < 0 ? -v : v);
}

std::string NumberText(float value) {
    // No typed number gives these, but a damaged record may hold them.
    if (std::isnan(value)) return " NaN";
    if (std::isinf(value)) return value > 0 ? " Inf" : "-Inf";
    if (value == 0) return " 0";

    const std::string sign = value < 0 ? "-" : " ";
    // Seven significant digits, rounded once, in the form d.dddddde±x (no locale involved).
    char buf[32];
    auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(static_cast<double>(value)),
                             std::chars_format::scientific, SignificantDigits - 1);
    std::string sci(buf, res.ptr);
    std::size_t e = sci.find('e');
    std::string digits = sci.substr(0, 1) + sci.substr(2, e - 2);
    int exponent = std::stoi(sci.substr(e + 1));
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    const int count = static_cast<int>(digits.size());

    // Digits before the point, and how far after the point the last digit lies.
    const int before = exponent + 1;
    const int after = count - 1 - exponent;
    if (before > SignificantDigits || after > SignificantDigits) {
        std::string out = sign + digits.substr(0, 1);
        if (count > 1) out += "." + digits.substr(1);
        int absExp = exponent < 0 ? -exponent : exponent;
        std::string expDigits = std::to_string(absExp);
        if (expDigits.size() < 2) expDigits = "0" + expDigits;
        return out + "E" + (exponent < 0 ? "-" : "+") + expDigits;
    }
    if (exponent < 0) return sign + "." + std::string(-exponent - 1, '0') + digits;
    if (count <= before) return sign + digits + std::string(before - count, '0');
    return sign + digits.substr(0, before) + "." + digits.substr(before);
}

}  // namespace zemlok
