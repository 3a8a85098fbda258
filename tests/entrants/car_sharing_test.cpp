#include "entrants/car_sharing.h"

#include <gtest/gtest.h>

#include <array>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "entrants/sharing_reference.h"

namespace {

using zemlok::CarSharing;
using zemlok::EntrantRecord;
using zemlok::SharedNumberLink;
using zemlok::SharingStep;
using Pairs = std::vector<std::pair<std::size_t, std::size_t>>;

// The class file of the tests: 0 CS, 1 NOVCS, 2 DST, 3 CAM-C, 4 novdst (any case), 5 NOV, 6 CSP.
const std::vector<std::string> kClasses = {"CS", "NOVCS", "DST", "CAM-C", "novdst", "NOV", "CSP"};
constexpr std::int16_t CS = 0, NOVCS = 1, DST = 2, CAMC = 3, NOVDST = 4, NOV = 5, CSP = 6, None = -1, Past = 9;

EntrantRecord Car(std::int16_t number, std::int16_t cls = CS, std::array<std::int16_t, 3> shared = {}) {
    EntrantRecord r = zemlok::ClearedRecord();
    r.IDCar = number;
    r.ClassIdx = cls;
    r.SN = shared;
    return r;
}

struct SharingCase {
    std::string what;
    EntrantRecord a, b;
    bool share;
};

// Two entrants alone: one naming the other's number is a shared car, from either side.
TEST(CarSharing, OneNamingTheOthersNumberIsASharedCar) {
    const SharingCase cases[] = {
        {"a names b", Car(12, CS, {112, 0, 0}), Car(112), true},
        {"b names a", Car(12), Car(112, CS, {0, 0, 12}), true},
        {"both name each other", Car(12, CS, {112, 0, 0}), Car(112, CS, {12, 0, 0}), true},
        {"a names b among others", Car(30, CS, {130, 230, 330}), Car(230), true},
        {"a names a number b does not hold", Car(7, CS, {207, 0, 0}), Car(8), false},
        {"shared numbers of 0 are none, even for car number 0", Car(0), Car(0), false},
        {"one car number, nothing shared", Car(5), Car(5), false},
        {"negative numbers count as any other", Car(-4, CS, {-104, 0, 0}), Car(-104), true},
        {"b's shared number is b's own", Car(9), Car(10, CS, {10, 0, 0}), false},
    };
    for (const SharingCase& c : cases) {
        const Pairs expected = c.share ? Pairs{{0, 1}} : Pairs{};
        EXPECT_EQ(CarSharing(std::vector<EntrantRecord>{c.a, c.b}, kClasses).pairs(), expected) << c.what;
        EXPECT_EQ(CarSharing(std::vector<EntrantRecord>{c.b, c.a}, kClasses).pairs(), expected) << c.what << " (turned round)";
    }
}

struct StepCase {
    std::string what;
    std::vector<EntrantRecord> roster;  // the first entrant lists the one shared number looked at
    SharingStep step;
    std::vector<std::size_t> holders;
};

TEST(CarSharing, ASharedNumberNamesItsHolderStepByStep) {
    const StepCase cases[] = {
        {"the only holder, whatever its class", {Car(12, CS, {112, 0, 0}), Car(112, DST)}, SharingStep::OnlyHolder, {1}},
        {"the only other holder of the entrant's own number",
         {Car(12, CS, {12, 0, 0}), Car(12, NOVCS)}, SharingStep::OnlyHolder, {1}},
        {"the holder that lists the entrant back, before one in the same class",
         {Car(12, CS, {112, 0, 0}), Car(112, CS), Car(112, DST, {0, 12, 0})}, SharingStep::MutualListing, {2}},
        {"every holder that lists the entrant back",
         {Car(12, CS, {112, 0, 0}), Car(112, CS, {12, 0, 0}), Car(112, DST, {0, 0, 12}), Car(112, CS)},
         SharingStep::MutualListing, {1, 2}},
        {"the holder in the same class", {Car(35, CAMC, {12, 0, 0}), Car(12, DST), Car(12, CAMC)}, SharingStep::SameClass, {2}},
        {"every holder in the same class", {Car(35, CS, {12, 0, 0}), Car(12, CS), Car(12, DST), Car(12, CS)},
         SharingStep::SameClass, {1, 3}},
        {"the same class before the novice variant", {Car(35, CS, {12, 0, 0}), Car(12, NOVCS), Car(12, CS)},
         SharingStep::SameClass, {2}},
        {"a novice's holder in the class without the prefix",
         {Car(35, NOVCS, {12, 0, 0}), Car(12, DST), Car(12, CS)}, SharingStep::NoviceVariant, {2}},
        {"the holder in the novice variant of the entrant's class",
         {Car(35, CS, {12, 0, 0}), Car(12, NOVCS), Car(12, DST)}, SharingStep::NoviceVariant, {1}},
        {"a prefix in any case", {Car(35, DST, {12, 0, 0}), Car(12, CS), Car(12, NOVDST)}, SharingStep::NoviceVariant, {2}},
        {"two holders in different classes, neither close: ambiguous",
         {Car(35, CS, {12, 0, 0}), Car(12, CAMC), Car(12, DST)}, SharingStep::Ambiguous, {1, 2}},
        {"a class that only begins like another is no variant",
         {Car(35, CS, {12, 0, 0}), Car(12, CSP), Car(12, DST)}, SharingStep::Ambiguous, {1, 2}},
        {"the prefix alone is a class of its own", {Car(35, NOV, {12, 0, 0}), Car(12, CS), Car(12, NOVCS)},
         SharingStep::Ambiguous, {1, 2}},
        {"an entrant of no class cannot tell its holders apart",
         {Car(35, None, {12, 0, 0}), Car(12, CS), Car(12, CS)}, SharingStep::Ambiguous, {1, 2}},
        {"nor one whose class is past the class file", {Car(35, Past, {12, 0, 0}), Car(12, Past), Car(12, CS)},
         SharingStep::Ambiguous, {1, 2}},
    };
    for (const StepCase& c : cases) {
        const CarSharing sharing(c.roster, kClasses);
        ASSERT_FALSE(sharing.links().empty()) << c.what;
        const SharedNumberLink& link = sharing.links().front();
        EXPECT_EQ(link.entrant, 0u) << c.what;
        EXPECT_EQ(link.number, c.roster[0].SN[0]) << c.what;
        EXPECT_EQ(link.step, c.step) << c.what;
        EXPECT_EQ(link.holders, c.holders) << c.what;
        // An ambiguous number joins no one; any other the entrant with each holder it names (the
        // holders that list the entrant back name it alone).
        Pairs pairs;
        if (c.step != SharingStep::Ambiguous)
            for (std::size_t y : c.holders) pairs.emplace_back(0, y);
        EXPECT_EQ(sharing.pairs(), pairs) << c.what;
    }
}

TEST(CarSharing, NumbersThatNameNoOneGiveNoLink) {
    const std::vector<EntrantRecord> roster = {
        Car(7, CS, {207, 0, 0}),   // a number no one holds
        Car(0),                    // car 0, shared numbers 0: none
        Car(0),
        Car(9, CS, {5, 0, 5}),     // listed twice: once
        Car(5, DST),
        Car(10, CS, {10, 0, 0}),  // its own number, held by no one else
    };
    const CarSharing sharing(roster, kClasses);
    ASSERT_EQ(sharing.links().size(), 1u);
    EXPECT_EQ(sharing.links()[0], (SharedNumberLink{3, 5, SharingStep::OnlyHolder, {4}}));
    EXPECT_EQ(sharing.pairs(), (Pairs{{3, 4}}));
    EXPECT_EQ(sharing.carOf(), (std::vector<int>{0, 1, 2, 3, 3, 4}));
}

TEST(CarSharing, DriversOfOneCarAreJoinedThroughEachOther) {
    // 12 names 112, 212 names 112: one car of three. 35 names 12, held in two other classes:
    // ambiguous, so 35 drives a car of its own. 40 and 140 name each other, from the later side too.
    const std::vector<EntrantRecord> roster = {
        Car(40, DST, {140, 0, 0}), Car(12, CS, {112, 0, 0}), Car(35, CAMC, {12, 0, 0}), Car(112, CS),
        Car(12, DST),              Car(212, CS, {112, 0, 0}), Car(140, DST, {40, 0, 0}),
    };
    const CarSharing sharing(roster, kClasses);
    EXPECT_EQ(sharing.pairs(), (Pairs{{0, 6}, {1, 3}, {3, 5}}));
    EXPECT_EQ(sharing.carOf(), (std::vector<int>{0, 1, 2, 1, 3, 1, 0}));
}

TEST(CarSharing, ListedNumbers) {
    const EntrantRecord e = Car(3, CS, {0, 44, -2});
    EXPECT_TRUE(zemlok::ListsSharedNumber(e, 44));
    EXPECT_TRUE(zemlok::ListsSharedNumber(e, -2));
    EXPECT_FALSE(zemlok::ListsSharedNumber(e, 0));
    EXPECT_FALSE(zemlok::ListsSharedNumber(e, 3));
}

// Seeded random rosters of few car numbers (0 and negative ones among them) and classes with
// novice variants, some past the class file, so that numbers are held several times, in one
// class and in several, listed by several, listed back, listed twice by one, and an entrant
// lists its own: the index, the links, the pairs and the cars against the rule read plainly. A
// failure names its round.
TEST(CarSharing, IndexAndRuleAgreeWithALookAtEveryEntrant) {
    std::mt19937 random(20240611);
    for (int round = 0; round < 400; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        std::uniform_int_distribution<int> number(-2, 9), size(0, 40), cls(-1, 7);
        std::vector<EntrantRecord> roster;
        for (int i = size(random); i > 0; --i) {
            const auto pick = [&] { return static_cast<std::int16_t>(random() % 3 ? 0 : number(random)); };
            roster.push_back(Car(static_cast<std::int16_t>(number(random)), static_cast<std::int16_t>(cls(random)),
                                 {pick(), pick(), pick()}));
        }
        const CarSharing sharing(roster, kClasses);
        EXPECT_EQ(sharing.links(), sharingref::Links(roster, kClasses));
        EXPECT_EQ(sharing.pairs(), sharingref::Pairs(roster, kClasses));
        const std::vector<std::size_t> leader = sharingref::CarLeaders(roster, kClasses);
        for (std::size_t a = 0; a < roster.size(); ++a)
            for (std::size_t b = 0; b < roster.size(); ++b)
                EXPECT_EQ(sharing.carOf()[a] == sharing.carOf()[b], leader[a] == leader[b]) << a << ", " << b;
        // The cars numbered in the order of their first drivers.
        int next = 0;
        for (std::size_t i = 0; i < roster.size(); ++i) {
            if (leader[i] != i) continue;
            EXPECT_EQ(sharing.carOf()[i], next++) << i;
        }

        const zemlok::CarNumberIndex& index = sharing.index();
        std::set<std::int16_t> held;
        for (const EntrantRecord& r : roster) held.insert(r.IDCar);
        EXPECT_EQ(index.numbers(), std::vector<std::int16_t>(held.begin(), held.end()));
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
