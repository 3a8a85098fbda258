#include "ordering/exchange_sort.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

namespace zemlok {

namespace {

// A name's 20 bytes as three numbers that compare, in turn, as the bytes do as unsigned codes.
struct NameKey {
    std::uint64_t high, middle;
    std::uint32_t low;
};

std::uint64_t BigEndian64(const char* bytes) {
    std::uint64_t v;
    std::memcpy(&v, bytes, sizeof v);
    return __builtin_bswap64(v);
}

NameKey NameKeyOf(const EntrantRecord& e) {
    static_assert(sizeof(e.NameLast) == 20);
    std::uint32_t low;
    std::memcpy(&low, e.NameLast.data() + 16, sizeof low);
    return {BigEndian64(e.NameLast.data()), BigEndian64(e.NameLast.data() + 8), __builtin_bswap32(low)};
}

bool Greater(const NameKey& a, const NameKey& b) {
    if (a.high != b.high) return a.high > b.high;
    if (a.middle != b.middle) return a.middle > b.middle;
    return a.low > b.low;
}
bool Greater(std::int16_t a, std::int16_t b) { return a > b; }
// isgreater is false whenever either value is not a number, and raises no exception.
bool Greater(float a, float b) { return std::isgreater(a, b); }

template <SortKey Key>
auto KeyOf(const EntrantRecord& e) {
    if constexpr (Key == SortKey::LastName) return NameKeyOf(e);
    else if constexpr (Key == SortKey::Class) return e.ClassIdx;
    else if constexpr (Key == SortKey::CarID) return e.IDCar;
    else if constexpr (Key == SortKey::Group) return e.GroupNo;
    else return e.LapEst;
}

// The passes run over each slot's key beside its slot number, then the records take the order
// the keys took: the same comparisons and exchanges as on the records, each a few bytes.
// A pass is a function of the keys alone: one that exchanged nothing leaves them as they were,
// so every pass after it would exchange nothing too, whatever Greater makes of its values (a
// NaN included). Ending there gives the order of all n passes. A pass also leaves at its last
// exchange the greatest value before it and everything after it in order, so later passes
// would exchange nothing from there on and stop short of it. (A lap estimate that is not a
// number is never exchanged, so nothing passes it: between two of them, the values are
// numbers, and the same holds.)
template <SortKey Key>
void Passes(std::span<EntrantRecord> slots, int n) {
    struct Item {
        decltype(KeyOf<Key>(slots[0])) key;
        int slot;
    };
    std::vector<Item> items(static_cast<std::size_t>(n) + 1);
    for (int j = 1; j <= n; ++j) items[j] = {KeyOf<Key>(slots[j]), j};
    bool reordered = false;
    int last = n - 1;  // the last j of a pass
    for (int pass = 0; pass < n; ++pass) {
        int exchangedAt = 0;
        for (int j = 1; j <= last; ++j) {
            if (Greater(items[j].key, items[j + 1].key)) {
                std::swap(items[j], items[j + 1]);
                exchangedAt = j;
            }
        }
        if (exchangedAt == 0) break;
        reordered = true;
        last = exchangedAt - 1;
    }
    if (!reordered) return;
    const std::vector<EntrantRecord> before(slots.begin(), slots.begin() + n + 1);
    for (int j = 1; j <= n; ++j) slots[j] = before[items[j].slot];
}

}  // namespace

bool KeyGreater(SortKey key, const EntrantRecord& a, const EntrantRecord& b) {
    switch (key) {
        case SortKey::LastName: return Greater(KeyOf<SortKey::LastName>(a), KeyOf<SortKey::LastName>(b));
        case SortKey::Class: return Greater(KeyOf<SortKey::Class>(a), KeyOf<SortKey::Class>(b));
        case SortKey::CarID: return Greater(KeyOf<SortKey::CarID>(a), KeyOf<SortKey::CarID>(b));
        case SortKey::Group: return Greater(KeyOf<SortKey::Group>(a), KeyOf<SortKey::Group>(b));
        case SortKey::EstLap: return Greater(KeyOf<SortKey::EstLap>(a), KeyOf<SortKey::EstLap>(b));
    }
    return false;
}

void ExchangeSort(std::span<EntrantRecord> slots, int n, SortKey key) {
    n = std::min(n, static_cast<int>(slots.size()) - 1);
    if (n < 2) return;
    switch (key) {
        case SortKey::LastName: return Passes<SortKey::LastName>(slots, n);
        case SortKey::Class: return Passes<SortKey::Class>(slots, n);
        case SortKey::CarID: return Passes<SortKey::CarID>(slots, n);
        case SortKey::Group: return Passes<SortKey::Group>(slots, n);
        case SortKey::EstLap: return Passes<SortKey::EstLap>(slots, n);
    }
}

}  // namespace zemlok
