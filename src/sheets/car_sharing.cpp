/*
 * Tests each entrant against all the others to gather the car numbers it shares, then words one
 * entrant's numbers as a mark; result i belongs to entrants[i], so the two vectors must be indexed
 * alike.
 */
#include "sheets/car_sharing.h"

#include <algorithm>

#include "entrants/car_sharing.h"
#include "sheets/print_texts.h"

namespace sheets {
std::vector<std::vector<std::int16_t>> SharedCarNumbers(
    const std::vector<zemlok::EntrantRecord>& entrants) {
    std::vector<std::vector<std::int16_t>> out(entrants.size());
    for (std::size_t i = 0; i < entrants.size(); ++i) {
        // Starting at 0 rather than i + 1 puts each entrant of a sharing pair in the other's list.
        for (std::size_t j = 0; j < entrants.size(); ++j) {
            if (i == j) continue;
            const bool shares = zemlok::ShareACar(entrants[i], entrants[j]);
            std::vector<std::int16_t>& numbers = out[i];
            if (shares &&
                std::find(numbers.begin(), numbers.end(), entrants[j].IDCar) == numbers.end()) {
                numbers.push_back(entrants[j].IDCar);
            }
        }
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
