/*
 * Settles when two entrants share a car, then holds the car number index and the list of sharing
 * pairs to that rule. The case table tests ShareACar on its own. The random rosters take ShareACar
 * as the yardstick for SharingPairs, so their result means something only while the case table
 * passes. CarNumberIndex is compared with plain scans of the same roster, which need no sharing
 * rule.
 */
#include "entrants/car_sharing.h"

#include <gtest/gtest.h>

#include <array>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using zemlok::EntrantRecord;

// Left out, shared becomes three zeros, and a zero in SN lists no number. The rest comes from a
// cleared record, so two cars differ only in what a case names.
EntrantRecord Car(std::int16_t number, std::array<std::int16_t, 3> shared = {}) {
    EntrantRecord r = zemlok::ClearedRecord();
    r.IDCar = number;
    r.SN = shared;
    return r;
}

struct SharingCase {
    std::string what;
    EntrantRecord a, b;
    bool share;
};

TEST(CarSharing, OneNamingTheOthersNumberIsASharedCar) {
    const SharingCase cases[] = {
        {"a names b", Car(12, {112, 0, 0}), Car(112), true},
        {"b names a", Car(12), Car(112, {0, 0, 12}), true},
        {"both name each other", Car(12, {112, 0, 0}), Car(112, {12, 0, 0}), true},
        {"a names b among others", Car(30, {130, 230, 330}), Car(230), true},
        {"a names a number b does not hold", Car(7, {207, 0, 0}), Car(8), false},
        {"shared numbers of 0 are none, even for car number 0", Car(0), Car(0), false},
        {"one car number, nothing shared", Car(5), Car(5), false},
        {"negative numbers count as any other", Car(-4, {-104, 0, 0}), Car(-104), true},
        {"b's shared number is b's own", Car(9), Car(10, {10, 0, 0}), false},
    };
    for (const SharingCase& c : cases) {
        EXPECT_EQ(zemlok::ShareACar(c.a, c.b), c.share) << c.what;
        // Sharing has to be symmetric: when only a names b, asking from b's side must give the
        // same answer.
        EXPECT_EQ(zemlok::ShareACar(c.b, c.a), c.share) << c.what << " (turned round)";
    }
}

TEST(CarSharing, ListedNumbers) {
    const EntrantRecord e = Car(3, {0, 44, -2});
    EXPECT_TRUE(zemlok::ListsSharedNumber(e, 44));
    EXPECT_TRUE(zemlok::ListsSharedNumber(e, -2));
    // SN does hold a 0 here, but 0 marks an empty place. The 3 is the entrant's own number, which
    // is not a listed one.
    EXPECT_FALSE(zemlok::ListsSharedNumber(e, 0));
    EXPECT_FALSE(zemlok::ListsSharedNumber(e, 3));
}

// Seeded random rosters of few car numbers (0 and negative ones among them), so that numbers are
// held twice, listed by several, listed twice by one, and an entrant lists its own: the index and
// the pairs against a look at every entrant and every pair. A failure names its round.
TEST(CarSharing, IndexAndPairsAgreeWithALookAtEveryPair) {
    std::mt19937 random(20240611);
    for (int round = 0; round < 300; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        std::uniform_int_distribution<int> number(-2, 9), size(0, 40);
        std::vector<EntrantRecord> roster;
        for (int i = size(random); i > 0; --i) {
            // About two draws in three give 0, an empty place. The others draw from -2 to 9 and
            // may hit 0 as well.
            const auto pick = [&] { return static_cast<std::int16_t>(random() % 3 ? 0 : number(random)); };
            roster.push_back(Car(static_cast<std::int16_t>(number(random)), {pick(), pick(), pick()}));
        }
        std::vector<std::pair<std::size_t, std::size_t>> expected;
        for (std::size_t a = 0; a < roster.size(); ++a)
            for (std::size_t b = a + 1; b < roster.size(); ++b)
                if (zemlok::ShareACar(roster[a], roster[b])) expected.emplace_back(a, b);
        // Compared as vectors, so order counts too: the lower position comes first in a pair,
        // pairs ascend, and two entrants naming each other give one pair.
        EXPECT_EQ(zemlok::SharingPairs(roster), expected);

        const zemlok::CarNumberIndex index(roster);
        std::set<std::int16_t> held;
        for (const EntrantRecord& r : roster) held.insert(r.IDCar);
        EXPECT_EQ(index.numbers(), std::vector<std::int16_t>(held.begin(), held.end()));
        // Runs one past both ends of the drawn range, so -3 and 10 must give no holders.
        for (int n = -3; n <= 10; ++n) {
            std::vector<std::size_t> holders;
            for (std::size_t i = 0; i < roster.size(); ++i)
                if (roster[i].IDCar == n) holders.push_back(i);
            const auto found = index.holders(static_cast<std::int16_t>(n));
            EXPECT_EQ(std::vector<std::size_t>(found.begin(), found.end()), holders) << "number " << n;
        }
    }
}

}  // namespace
