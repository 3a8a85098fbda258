/*
 * Does the arithmetic of run groups on slots in memory, without screen or file. Counting and
 * averaging tell the caller whether groups exist and how large they are; that average, or the size
 * read from the user's answer, then sets how many consecutive slots form a group. Slot 0 is passed
 * over throughout.
 */
#include "ordering/group_numbers.h"

#include <algorithm>
#include <array>

#include "entrants/texts.h"

namespace zemlok {

namespace {

int SlotLimit(std::span<const EntrantRecord> slots, int n) {
    return slots.empty() ? 0 : std::min(n, static_cast<int>(slots.size()) - 1);
}

// Slots 1..N where N = n rounded down to whole groups.
int WholeGroupSlots(int n, std::int16_t groupSize) { return n / groupSize * groupSize; }

}  // namespace

ExistingGroups CountExistingGroups(std::span<const EntrantRecord> slots, int n) {
    std::array<int, CountedGroupLimit + 1> counts{};
    for (int k = 1; k <= SlotLimit(slots, n); ++k) {
        const int g = slots[k].GroupNo;
        if (g >= 1 && g <= CountedGroupLimit) ++counts[g];
    }
    ExistingGroups existing;
    for (int g = 1; g <= CountedGroupLimit; ++g) {
        if (counts[g] > 0) {
            ++existing.groups;
            existing.entrants += counts[g];
        }
    }
    return existing;
}

std::int16_t AverageGroupSize(const ExistingGroups& existing) {
    if (existing.groups == 0) return 0;
    return static_cast<std::int16_t>(existing.entrants / existing.groups);
}

std::optional<std::int16_t> GroupSizeFromAnswer(std::string_view answer) {
    // Both bounds are excluded because a half goes to the even neighbour: 0.5 would become 0, and
    // 32767.5 would become 32768, which does not fit.
    const double value = NumberValue(answer);
    // Exactly the values that round to 1..32767; the comparison also refuses a NaN.
    if (!(value > 0.5 && value < 32767.5)) return std::nullopt;
    return RoundToInt16(value);
}

void NumberFreshGroups(std::span<EntrantRecord> slots, int n, std::int16_t groupSize) {
    if (groupSize < 1) return;
    // With 10 entrants and size 4, whole is 8: slots 1..4 get number 1 and slots 5..8 get 2.
    const int whole = WholeGroupSlots(SlotLimit(slots, n), groupSize);
    for (int i = 1; i <= whole; ++i)
        slots[i].GroupNo = static_cast<std::int16_t>((i + groupSize - 1) / groupSize);
}

std::int16_t KeptGroupNumber(int c, int grouped, std::int16_t groupSize) {
    // (c * g + G) / g exactly, as quotient and remainder, then rounded half to even.
    const long numerator = static_cast<long>(c) * groupSize + grouped;
    long quotient = numerator / groupSize;
    // Doubling the remainder compares it with a half in whole numbers: c = 1, grouped = 5 and size
    // 2 give 7 / 2, quotient 3 and a tie; 3 is odd, so the result is 4.
    const long twiceRest = 2 * (numerator % groupSize);
    if (twiceRest > groupSize || (twiceRest == groupSize && quotient % 2 != 0)) ++quotient;
    return static_cast<std::int16_t>(quotient);
}

void NumberNewGroups(std::span<EntrantRecord> slots, int u, int grouped, std::int16_t groupSize) {
    // A size of 0 would divide by zero below and in KeptGroupNumber, which has no check of its
    // own.
    if (groupSize < 1) return;
    const int whole = WholeGroupSlots(SlotLimit(slots, u), groupSize);
    for (int i = 1; i <= whole; ++i) {
        const int c = (i + groupSize - 1) / groupSize;
        slots[i].GroupNo = KeptGroupNumber(c, grouped, groupSize);
    }
}

void ClearGroupNumbers(std::span<EntrantRecord> slots, int n) {
    for (int k = 1; k <= SlotLimit(slots, n); ++k) slots[k].GroupNo = 0;
}

}  // namespace zemlok
