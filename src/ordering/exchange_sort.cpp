/*
 * Puts roster records in order in place: ExchangeSort walks neighbouring slots and asks
 * KeyGreater, which holds the rule for each key, whether the pair is out of order.
 */
#include "ordering/exchange_sort.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace zemlok {

bool KeyGreater(SortKey key, const EntrantRecord& a, const EntrantRecord& b) {
    switch (key) {
        case SortKey::LastName: return LastNameLess(b, a);
        case SortKey::Class: return a.ClassIdx > b.ClassIdx;
        case SortKey::CarID: return a.IDCar > b.IDCar;
        case SortKey::Group: return a.GroupNo > b.GroupNo;
        // isgreater is false whenever either value is not a number, and raises no exception.
        case SortKey::EstLap: return std::isgreater(a.LapEst, b.LapEst);
    }
    return false;
}

void ExchangeSort(std::span<EntrantRecord> slots, int n, SortKey key) {
    if (slots.empty()) return;
    n = std::min(n, static_cast<int>(slots.size()) - 1);
    // Keys 3, 1, 2 in slots 1..3 become 1, 2, 3 in the first pass, and the other two passes
    // exchange nothing.
    for (int pass = 0; pass < n; ++pass) {
        for (int j = 1; j <= n - 1; ++j) {
            if (KeyGreater(key, slots[j], slots[j + 1])) std::swap(slots[j], slots[j + 1]);
        }
    }
}

}  // namespace zemlok
