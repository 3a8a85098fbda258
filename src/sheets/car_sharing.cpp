#include "sheets/car_sharing.h"

#include <algorithm>

#include "entrants/car_sharing.h"
#include "sheets/print_texts.h"

namespace sheets {

std::vector<std::vector<std::int16_t>> SharedCarNumbers(
    const std::vector<zemlok::EntrantRecord>& entrants, const std::vector<std::string>& classItems) {
    std::vector<std::vector<std::int16_t>> out(entrants.size());
    const auto add = [&](std::size_t to, std::size_t of) {
        std::vector<std::int16_t>& numbers = out[to];
        if (std::find(numbers.begin(), numbers.end(), entrants[of].IDCar) == numbers.end())
            numbers.push_back(entrants[of].IDCar);
    };
    // The pairs come in roster order of the first, then of the second, so each entrant meets the
    // others it shares with in roster order.
    const zemlok::CarSharing sharing(entrants, classItems);
    for (const auto& [a, b] : sharing.pairs()) {
        add(a, b);
        add(b, a);
    }
    return out;
}

std::string ShareMark(const std::vector<std::int16_t>& numbers) {
    if (numbers.empty()) return "";
    std::string out = "shares the car with";
    for (std::size_t k = 0; k < numbers.size(); ++k) {
        out += (k ? ", #" : " #") + NumberPrint(numbers[k]);
    }
    return out;
}

}  // namespace sheets
