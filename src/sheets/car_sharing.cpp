#include "sheets/car_sharing.h"

#include <algorithm>

#include "sheets/print_texts.h"

namespace sheets {
namespace {

bool ListsNumber(const zemlok::EntrantRecord& e, std::int16_t number) {
    return std::any_of(e.SN.begin(), e.SN.end(),
                       [&](std::int16_t sn) { return sn != 0 && sn == number; });
}

}  // namespace

std::vector<std::vector<std::int16_t>> SharedCarNumbers(
    const std::vector<zemlok::EntrantRecord>& entrants) {
    std::vector<std::vector<std::int16_t>> out(entrants.size());
    for (std::size_t i = 0; i < entrants.size(); ++i) {
        for (std::size_t j = 0; j < entrants.size(); ++j) {
            if (i == j) continue;
            const bool shares = ListsNumber(entrants[i], entrants[j].IDCar) ||
                                ListsNumber(entrants[j], entrants[i].IDCar);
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
