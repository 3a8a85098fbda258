// The sort keys and the exchange sort on plain slot arrays.
#include "ordering/exchange_sort.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

#include "ordering_fixtures.h"

namespace {

using namespace ordering_test;
using zemlok::ExchangeSort;
using zemlok::SortKey;

// Slot 0 holds a sentinel that the sort must never touch.
std::vector<int> SortedTags(std::vector<EntrantRecord> entrants, SortKey key) {
    // The sort works on slots 1 to n, so the entrants go in from index 1 and the count handed over
    // leaves slot 0 out. Passing slots.size() instead would claim one entrant too many.
    std::vector<EntrantRecord> slots;
    slots.push_back(Entrant(999, "Sentinel"));
    slots.insert(slots.end(), entrants.begin(), entrants.end());
    ExchangeSort(slots, static_cast<int>(entrants.size()), key);
    // A sort that began at index 0 would move tag 999 away, because its name "Sentinel" takes part
    // in name order like any other. The slot is cut off again before the tags are returned.
    EXPECT_EQ(Tag(slots[0]), 999);
    return Tags({slots.begin() + 1, slots.end()});
}

// One row of the table below. Expected results are tags rather than key values, so two entrants
// with equal keys can still be told apart and a swapped tie shows up as a failure.
struct KeyCase {
    const char* what;
    SortKey key;
    std::vector<EntrantRecord> input;
    std::vector<int> expected;  // tags in the sorted order
};

// These four helpers vary one key and hold the other sort keys equal. An order seen in a test can
// then come only from the key under test or from the input order.
EntrantRecord WithLap(int tag, float lap) { return Entrant(tag, "L", 0, lap); }
EntrantRecord WithCar(int tag, int car) { return Entrant(tag, "C", 0, 60, 0, car); }
EntrantRecord WithClass(int tag, int cls) { return Entrant(tag, "K", 0, 60, cls); }
EntrantRecord WithGroup(int tag, int group) { return Entrant(tag, "G", group); }

// Stability is shown by giving ties tags out of numeric order. The Lee entrants come in as 3, 1, 4
// and must leave as 3, 1, 4, with only Abe (tag 2) moving in front of them.
TEST(SortKeys, OrderEachKeyAscendingAndStable) {
    const std::vector<KeyCase> cases = {
        {"capital Z before small a", SortKey::LastName, {Entrant(1, "adams"), Entrant(2, "Zeller")}, {2, 1}},
        {"Smith before Smithson", SortKey::LastName, {Entrant(1, "Smithson"), Entrant(2, "Smith")}, {2, 1}},
        {"equal last names keep order whatever the first names", SortKey::LastName,
         {Entrant(3, "Lee"), Entrant(1, "Lee"), Entrant(2, "Abe"), Entrant(4, "Lee")}, {2, 3, 1, 4}},
        {"no trimming: a leading space sorts first", SortKey::LastName,
         {Entrant(1, "Abe"), Entrant(2, " Zed")}, {2, 1}},
        {"codes above 127 after letters", SortKey::LastName,
         {Entrant(1, "\x82tienne"), Entrant(2, "zorn")}, {2, 1}},
        {"group 0 first, negatives before it", SortKey::Group,
         {WithGroup(1, 2), WithGroup(2, 0), WithGroup(3, 1), WithGroup(4, 0), WithGroup(5, -1), WithGroup(6, 11)},
         {5, 2, 4, 3, 1, 6}},
        {"class by table position", SortKey::Class,
         {WithClass(1, 2), WithClass(2, 0), WithClass(3, -1), WithClass(4, 0)}, {3, 2, 4, 1}},
        {"car numbers as signed integers", SortKey::CarID,
         {WithCar(1, 300), WithCar(2, -5), WithCar(3, 7), WithCar(4, 7), WithCar(5, 32767)}, {2, 3, 4, 1, 5}},
        {"lap estimates numerically, ties kept", SortKey::EstLap,
         {WithLap(1, 75.5f), WithLap(2, 75.25f), WithLap(3, 9.0f), WithLap(4, 75.25f)}, {3, 2, 4, 1}},
    };
    for (const auto& c : cases) EXPECT_EQ(SortedTags(c.input, c.key), c.expected) << c.what;
}

// The name sort gives 2, 5, 3, 6, 1, 4, whose classes are 1, 2, 2, 1, 2, 0. A stable class sort
// then yields 4 for class 0, then 2, 6 and then 5, 3, 1, each class still in name order.
TEST(SortKeys, ClassOrderAfterNameSortIsFileOrderThenLastName) {
    std::vector<EntrantRecord> slots = {Entrant(0, ""),      Entrant(1, "Young", 0, 60, 2),
                                        Entrant(2, "Adams", 0, 60, 1), Entrant(3, "Brown", 0, 60, 2),
                                        Entrant(4, "Zorn", 0, 60, 0),  Entrant(5, "Adams", 0, 60, 2),
                                        Entrant(6, "Cole", 0, 60, 1)};
    // The order of the two calls matters: the last sort decides the main order, and the earlier
    // one survives only among equal keys.
    ExchangeSort(slots, 6, SortKey::LastName);
    ExchangeSort(slots, 6, SortKey::Class);
    EXPECT_EQ(Tags({slots.begin() + 1, slots.end()}), (std::vector<int>{4, 2, 6, 5, 3, 1}));
}

// A NaN acts as a wall: values on either side are sorted among themselves but cannot cross it.
// With 3, NaN, 1, 2 each neighbouring comparison is false, so the 3 stays in front although it is
// the largest number.
TEST(ExchangeSort, NotANumberIsNeverExchanged) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // A NaN compares false both ways, so nothing passes it and it never moves on its own.
    EXPECT_EQ(SortedTags({WithLap(1, 3), WithLap(2, nan), WithLap(3, 1), WithLap(4, 2)}, SortKey::EstLap),
              (std::vector<int>{1, 2, 3, 4}));
    // Only the part after the NaN is out of order here, so 2 and 1 change places behind it.
    EXPECT_EQ(SortedTags({WithLap(1, nan), WithLap(2, 2), WithLap(3, 1)}, SortKey::EstLap),
              (std::vector<int>{1, 3, 2}));
    // The part before the first NaN is sorted, and two NaNs side by side count as a tie and keep
    // their order.
    EXPECT_EQ(SortedTags({WithLap(1, 5), WithLap(2, 4), WithLap(3, nan), WithLap(4, nan)}, SortKey::EstLap),
              (std::vector<int>{2, 1, 3, 4}));
}

TEST(ExchangeSort, InfinitiesSortAsNumbers) {
    const float inf = std::numeric_limits<float>::infinity();
    EXPECT_EQ(SortedTags({WithLap(1, inf), WithLap(2, 0), WithLap(3, -inf)}, SortKey::EstLap),
              (std::vector<int>{3, 2, 1}));
}

TEST(ExchangeSort, EveryFieldMovesWithItsEntrant) {
    std::vector<EntrantRecord> original;
    for (int tag = 1; tag <= 9; ++tag) {
        // The first letter runs from 'H' for tag 1 down to '@' for tag 9 and the lap from 96.5
        // down to 68.5, so both keys start fully reversed. Group and class repeat values to give
        // ties, while the car numbers are distinct and partly negative.
        EntrantRecord e = Entrant(tag, std::string(1, static_cast<char>('I' - tag)) + "name", (tag * 7) % 4,
                                  100.0f - tag * 3.5f, (tag * 5) % 3, (tag * 37) % 11 - 5);
        original.push_back(e);
    }
    for (SortKey key : {SortKey::LastName, SortKey::Class, SortKey::CarID, SortKey::Group, SortKey::EstLap}) {
        std::vector<EntrantRecord> slots = {Entrant(0, "")};
        slots.insert(slots.end(), original.begin(), original.end());
        ExchangeSort(slots, 9, key);
        std::vector<EntrantRecord> sorted(slots.begin() + 1, slots.end());
        // FindTag also fails on a missing or doubled tag, so this proves that the result holds the
        // same nine records, with no field left behind in another slot.
        for (const auto& e : original) EXPECT_EQ(FindTag(sorted, Tag(e)), e);
        // The copy starts at index 0, so the eight neighbouring pairs are 0-1 to 7-8. Equal keys
        // pass, since only a greater left neighbour is out of order.
        for (int j = 0; j + 1 < 9; ++j) EXPECT_FALSE(zemlok::KeyGreater(key, sorted[j], sorted[j + 1]));
    }
}

TEST(ExchangeSort, SortsOnlyTheFirstNSlots) {
    std::vector<EntrantRecord> slots = {Entrant(0, ""), Entrant(1, "C"), Entrant(2, "B"), Entrant(3, "A")};
    // The entrant in slot 3 has the smallest name, so it would move to the front if the sort read
    // one slot past n.
    ExchangeSort(slots, 2, SortKey::LastName);
    EXPECT_EQ(Tags({slots.begin() + 1, slots.end()}), (std::vector<int>{2, 1, 3}));
    ExchangeSort(slots, 50, SortKey::LastName);  // cut to the slots there are
    EXPECT_EQ(Tags({slots.begin() + 1, slots.end()}), (std::vector<int>{3, 2, 1}));
}

// The sort as the rule states it, written apart from the program's: exactly n passes over the
// records themselves, each key compared in its own plain way.
bool PlainGreater(SortKey key, const EntrantRecord& a, const EntrantRecord& b) {
    switch (key) {
        // memcmp compares unsigned bytes over the whole fixed-size field, which puts codes above
        // 127 after the letters even where char is signed.
        case SortKey::LastName: return std::memcmp(a.NameLast.data(), b.NameLast.data(), a.NameLast.size()) > 0;
        case SortKey::Class: return a.ClassIdx > b.ClassIdx;
        case SortKey::CarID: return a.IDCar > b.IDCar;
        case SortKey::Group: return a.GroupNo > b.GroupNo;
        // isgreater is false when either side is a NaN, which the plain passes need to leave NaNs
        // in place.
        case SortKey::EstLap: return std::isgreater(a.LapEst, b.LapEst);
    }
    return false;
}

// Needs slots 0 to n to exist, as j + 1 reaches n. With n of 0 or 1 the inner loop has no pair to
// compare. There is no early stop, so the result is a plain reference for a sort that takes
// shortcuts.
void AllPasses(std::vector<EntrantRecord>& slots, int n, SortKey key) {
    for (int pass = 0; pass < n; ++pass)
        for (int j = 1; j <= n - 1; ++j)
            if (PlainGreater(key, slots[j], slots[j + 1])) std::swap(slots[j], slots[j + 1]);
}

// Seeded random fields of every size up to a full roster, in the shapes that matter: few values
// (many ties), names sharing long beginnings and codes above 127, negative numbers, lap
// estimates with NaNs, zeros of both signs and infinities, and fields already (nearly) in order.
std::vector<EntrantRecord> RandomField(std::mt19937& random, int n) {
    static const char* stems[] = {"Smith", "Smithson", "smith", "Lee", "\x82tienne", "Zorn", " Abe", "Smith Jr"};
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    const float laps[] = {nan, 0.0f, -0.0f, inf, -inf, 59.5f, 60.0f, 75.25f};
    const bool fewValues = random() % 2 == 0;
    std::vector<EntrantRecord> field;
    for (int tag = 1; tag <= n; ++tag) {
        // The choice of few values is made once per field and then caps each pick at 3. Names then
        // come from the first three stems, groups from -2 to 0 and car numbers from -300 to -298,
        // which forces many ties.
        const auto pick = [&](int many) { return static_cast<int>(random() % (fewValues ? 3 : many)); };
        std::string last = stems[pick(8)];
        if (random() % 2) last += " " + std::to_string(pick(40));
        // About a quarter of the laps come from the special values. The rest are steps of one
        // eighth from 60 up to 109.875, which a float holds exactly, so equal picks are true ties.
        const float lap = random() % 4 == 0 ? laps[pick(8)] : 60.0f + static_cast<float>(pick(400)) / 8.0f;
        field.push_back(Entrant(tag, last, pick(12) - 2, lap, pick(21) - 1, pick(2000) - 300));
    }
    if (random() % 4 == 0) {  // nearly in order already: sorted, then a few neighbours swapped
        std::vector<EntrantRecord> slots = {Entrant(0, "")};
        slots.insert(slots.end(), field.begin(), field.end());
        // AllPasses expects an unused slot 0, hence the extra record in front, which is dropped
        // again afterwards.
        AllPasses(slots, n, static_cast<SortKey>(random() % 5));
        field.assign(slots.begin() + 1, slots.end());
        // The two positions are drawn separately, from 0 to n - 2 and from 1 to n - 1, so they may
        // lie far apart or coincide. The test for n > 1 comes first because the modulus would
        // otherwise be zero for a single entrant.
        for (int k = 0; k < 3 && n > 1; ++k) std::swap(field[random() % (n - 1)], field[random() % (n - 1) + 1]);
    }
    return field;
}

TEST(ExchangeSort, GivesTheOrderOfAllNPassesOnRandomFields) {
    // A fixed seed repeats the same sequence of draws on each run, so a failing round can be
    // reproduced.
    std::mt19937 random(35);
    for (int round = 0; round < 400; ++round) {
        // The first 200 rounds cycle through sizes 0 to 11, covering the empty and the
        // single-entrant field many times. The others take sizes from 1 to 200.
        const int n = round < 200 ? round % 12 : 1 + static_cast<int>(random() % 200);
        const std::vector<EntrantRecord> field = RandomField(random, n);
        for (SortKey key : {SortKey::LastName, SortKey::Class, SortKey::CarID, SortKey::Group, SortKey::EstLap}) {
            std::vector<EntrantRecord> expected = {Entrant(999, "Sentinel")};
            expected.insert(expected.end(), field.begin(), field.end());
            // Both sorts must start from the same order, so the copy is taken before AllPasses
            // changes the other one.
            std::vector<EntrantRecord> slots = expected;
            AllPasses(expected, n, key);
            ExchangeSort(slots, n, key);
            // Tags are compared first because a list of numbers is easier to read in a failure
            // than whole records. ASSERT ends the test at the first mismatch.
            ASSERT_EQ(Tags(slots), Tags(expected)) << "round " << round << ", key " << static_cast<int>(key);
            ASSERT_EQ(slots, expected) << "round " << round;  // every byte of every record
        }
    }
}

}  // namespace
