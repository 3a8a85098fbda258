#pragma once
// The one sort every ordering uses: an exchange sort over roster slots 1..n. It makes up to n
// passes, each comparing slots j and j + 1 for j = 1..n-1 and exchanging the whole records only
// when the first key is strictly greater, so entrants with equal keys keep their order. It leaves
// out only comparisons that could exchange nothing (after a pass without an exchange, and past
// a pass's last exchange), so the order is exactly the one all n full passes leave.
#include <span>

#include "entrants/entrant_record.h"

namespace zemlok {

enum class SortKey {
    LastName,  // NameLast, all 20 stored bytes as unsigned codes: "Z" before "a", "Smith " before "Smithson"
    Class,     // ClassIdx
    CarID,     // IDCar
    Group,     // GroupNo
    EstLap,    // LapEst, numerically; a value that is not a number is never greater nor less
};

// True when a's key is strictly greater than b's.
bool KeyGreater(SortKey key, const EntrantRecord& a, const EntrantRecord& b);

// Sorts slots[1..n] by the key; slots[0] is never touched. n beyond the span is cut to it.
void ExchangeSort(std::span<EntrantRecord> slots, int n, SortKey key);

}  // namespace zemlok
