#include "entrants/car_sharing.h"

#include <algorithm>
#include <numeric>

namespace zemlok {

bool ListsSharedNumber(const EntrantRecord& entrant, std::int16_t number) {
    return number != 0 && std::find(entrant.SN.begin(), entrant.SN.end(), number) != entrant.SN.end();
}

bool ShareACar(const EntrantRecord& a, const EntrantRecord& b) {
    return ListsSharedNumber(a, b.IDCar) || ListsSharedNumber(b, a.IDCar);
}

CarNumberIndex::CarNumberIndex(std::span<const EntrantRecord> entrants) : positions_(entrants.size()) {
    std::iota(positions_.begin(), positions_.end(), std::size_t{0});
    // Stable, so that the holders of one number stay in roster order.
    std::stable_sort(positions_.begin(), positions_.end(),
                     [&](std::size_t a, std::size_t b) { return entrants[a].IDCar < entrants[b].IDCar; });
    numbers_.reserve(positions_.size());
    for (std::size_t at : positions_) numbers_.push_back(entrants[at].IDCar);
}

std::vector<std::int16_t> CarNumberIndex::numbers() const {
    std::vector<std::int16_t> out;
    std::unique_copy(numbers_.begin(), numbers_.end(), std::back_inserter(out));
    return out;
}

std::span<const std::size_t> CarNumberIndex::holders(std::int16_t number) const {
    const auto [first, last] = std::equal_range(numbers_.begin(), numbers_.end(), number);
    return {positions_.data() + (first - numbers_.begin()), static_cast<std::size_t>(last - first)};
}

std::vector<std::pair<std::size_t, std::size_t>> SharingPairs(std::span<const EntrantRecord> entrants) {
    // A pair shares a car when one lists the other's number: from each listed number to its
    // holders. A number of 0 lists none (ListsSharedNumber).
    const CarNumberIndex index(entrants);
    std::vector<std::pair<std::size_t, std::size_t>> pairs;
    for (std::size_t x = 0; x < entrants.size(); ++x) {
        for (std::int16_t shared : entrants[x].SN) {
            if (shared == 0) continue;
            for (std::size_t y : index.holders(shared)) {
                if (y != x) pairs.emplace_back(std::min(x, y), std::max(x, y));
            }
        }
    }
    // Both naming each other, or one naming a number twice, finds a pair more than once.
    std::sort(pairs.begin(), pairs.end());
    pairs.erase(std::unique(pairs.begin(), pairs.end()), pairs.end());
    return pairs;
}

}  // namespace zemlok
