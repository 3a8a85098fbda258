// The minutes-and-seconds form of an estimated lap time.
#include <cmath>

#include "entrants/texts.h"

namespace zemlok {
namespace {

std::string WithoutSpaces(std::string text) {
    std::erase(text, ' ');
    return text;
}

}  // namespace

std::string LapTimeText(float seconds) {
    // A damaged record may hold these; the label then shows that there is no time.
    if (!std::isfinite(seconds)) return "--:--.---";
    // A negative estimate (typed as "-1:15") keeps its sign in front instead of showing a
    // positive time.
    if (seconds < 0) return "-" + LapTimeText(-seconds);

    const double e = seconds;
    const float m = static_cast<float>(std::floor(e / 60.0));
    float s = static_cast<float>(std::fmod(e, 60.0));  // e - 60 m, exact

    std::string minutes;
    if (m < 1) minutes = "00";
    else if (m <= 9) minutes = "0" + WithoutSpaces(NumberText(m));
    else minutes = WithoutSpaces(NumberText(m));

    // Rounded to milliseconds only now, after the minutes were taken: 119.9996 gives 01:60.000.
    s = static_cast<float>(std::floor(static_cast<double>(s) * 1000.0 + 0.5) / 1000.0);

    std::string secs = NumberText(s).substr(1);
    if (s > 0 && s < 1) secs = "00" + secs;  // ".5" -> "00.5"
    else if (s < 10) secs = "0" + secs;

    if (secs.size() == 2) secs += ".000";
    if (secs.size() == 4) secs += "00";
    if (secs.size() == 5) secs += "0";
    return minutes + ":" + secs;
}

}  // namespace zemlok
