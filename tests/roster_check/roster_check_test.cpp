/*
 * Tests CheckRoster, which turns entrant records and a list of class names into an ordered list of
 * findings that carry a kind, a text and the places of the entrants concerned. Small builders make
 * the records, and filters reduce the findings to one kind or to their texts. Hand-written rosters
 * fix the wording and the order, and tables of cases fix which entrants two of the kinds pick out.
 * Two seeded random tests work out the expected findings by plain scans and compare them with
 * CheckRoster's. The last tests cover records of a data file that did not make it into the roster,
 * whose findings follow the roster's own.
 */
#include "roster_check/roster_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <random>
#include <tuple>
#include <utility>

#include "entrants/car_sharing.h"
#include "entrants/sharing_reference.h"

namespace {

using zemlok::EntrantRecord;
using zemlok::check::CheckRoster;
using zemlok::check::FindingKind;

// Starts from ClearedRecord, so fields not named here keep that function's values. By default an
// entrant is in run group 1 and in the first class, with no shared numbers; a 0 in shared is an
// unused place, so {112, 0, 0} lists one number.
EntrantRecord Entrant(const std::string& first, const std::string& last, std::int16_t car,
                      std::int16_t group = 1, std::int16_t cls = 0, std::array<std::int16_t, 3> shared = {}) {
    EntrantRecord r = zemlok::ClearedRecord();
    zemlok::StoreText(r.NameFirst, first);
    zemlok::StoreText(r.NameLast, last);
    r.IDCar = car;
    r.GroupNo = group;
    r.ClassIdx = cls;
    r.SN = shared;
    return r;
}

// ClassIdx counts from 0 into such a list: with kThree, 0 to 2 are classes, -1 is no class and 5
// is outside the file.
const std::vector<std::string> kThree = {"CS", "DST", "CAM-C"};
const std::vector<std::string> kOne = {"CS"};

// Works on its own copy and returns it, so a call can be wrapped around Entrant inside a roster's
// initializer.
EntrantRecord Driving(EntrantRecord r, const std::string& model, const std::string& colour) {
    zemlok::StoreText(r.ModCar, model);
    zemlok::StoreText(r.CarColor, colour);
    return r;
}

// Keeps the findings in the order CheckRoster gave them, so comparisons made through it check the
// order within a kind too.
std::vector<zemlok::check::Finding> OfKind(const std::vector<zemlok::check::Finding>& findings, FindingKind kind) {
    std::vector<zemlok::check::Finding> out;
    for (const auto& f : findings)
        if (f.kind == kind) out.push_back(f);
    return out;
}

std::vector<std::string> Texts(const std::vector<zemlok::check::Finding>& findings) {
    std::vector<std::string> out;
    for (const auto& f : findings) out.push_back(f.text);
    return out;
}

TEST(CheckRoster, AWellKeptRosterHasNoFindings) {
    // Co-drivers who name each other's numbers and run in different groups are as they should be.
    const std::vector<EntrantRecord> roster = {
        Entrant("Ann", "Lee", 12, 1, 0, {112, 0, 0}),
        Entrant("Bob", "Lee", 112, 2, 0, {12, 0, 0}),
        Entrant("Cy", "Doe", 7, 1, 2),
    };
    EXPECT_TRUE(CheckRoster(roster, kThree).empty());
    // With no entrants, an empty class list is not a finding in itself.
    EXPECT_TRUE(CheckRoster({}, {}).empty());
}

// The findings are grouped by rule and not by entrant: Di Fox turns up in the first, the fifth and
// the sixth. A rule added to CheckRoster has to fit into this order without moving the others.
TEST(CheckRoster, FindsEachKindNamingTheEntrants) {
    std::vector<EntrantRecord> roster = {
        Entrant("Ann", "Lee", 12, 1, 0, {112, 0, 0}),   // 1: shares with 2, same group
        Entrant("Bob", "Ray", 112, 1, 1),               // 2: does not name 12 back
        Entrant("Cy", "Doe", 7, 2, -1),                 // 3: no class
        Entrant("Di", "Fox", 7, 0, 5),                  // 4: number of 3, no group, class past the file
        Entrant("Ed", "", 30, 2, 1),                    // 5: no last name
    };
    roster[4].NameLast.fill('\0');  // a fresh slot's code 0 shows blank too
    const auto findings = CheckRoster(roster, kThree);
    EXPECT_EQ(Texts(findings),
              (std::vector<std::string>{
                  "car number 7 is used by 2 entrants: Cy Doe (entrant 3), Di Fox (entrant 4)",
                  "car number 112 is used twice: by Bob Ray (entrant 2) and as a shared number of "
                  "Ann Lee (entrant 1, car 12); if they share a car, give Bob Ray the shared number 12",
                  "Ann Lee (entrant 1, car 12) and Bob Ray (entrant 2, car 112) share a car but are both in run group 1",
                  "Cy Doe (entrant 3, car 7) has no class",
                  "Di Fox (entrant 4, car 7) has class index 5, outside the class file (3 classes)",
                  "Di Fox (entrant 4, car 7) is in no run group while others are",
                  "Ed (entrant 5, car 30) has no last name",
              }));
    // A missing class (-1) and an index past the file (5) share the kind ClassOutsideFile, so they
    // are told apart by their texts alone.
    const std::vector<FindingKind> kinds = {FindingKind::CarNumberTwice,    FindingKind::SharedNumberClash,
                                            FindingKind::CoDriversSameGroup, FindingKind::ClassOutsideFile,
                                            FindingKind::ClassOutsideFile,  FindingKind::NoGroup,
                                            FindingKind::EmptyLastName};
    // An ASSERT, because the loop and the lines after it index into findings and must not run when
    // the count is different.
    ASSERT_EQ(findings.size(), kinds.size());
    for (std::size_t k = 0; k < kinds.size(); ++k) EXPECT_EQ(findings[k].kind, kinds[k]) << k;
    // Places count from 1 as in the texts, so roster[2] and roster[3] are entrants 3 and 4.
    EXPECT_EQ(findings[0].entrants, (std::vector<int>{3, 4}));
    EXPECT_EQ(findings[2].entrants, (std::vector<int>{1, 2}));
    EXPECT_EQ(zemlok::check::ClosingLine(findings.size()), "7 findings");
}

TEST(CheckRoster, CoDriversAreFoundFromEitherSideAndOnlyInOneGroup) {
    // Named from the later entrant's side only. Group 0 is no group, so they are not in one; the
    // one-sided sharing is told.
    const std::vector<EntrantRecord> ungrouped = {Entrant("A", "A", 5, 0), Entrant("B", "B", 105, 0, 0, {5, 0, 0})};
    const auto findings = CheckRoster(ungrouped, kOne);
    ASSERT_EQ(findings.size(), 1u);
    EXPECT_EQ(findings[0].kind, FindingKind::SharedNumberClash);
    const std::vector<EntrantRecord> grouped = {Entrant("A", "A", 5, 3), Entrant("B", "B", 105, 3, 0, {5, 0, 0})};
    const auto same = CheckRoster(grouped, kOne);
    EXPECT_EQ(std::count_if(same.begin(), same.end(), [](const auto& f) { return f.kind == FindingKind::CoDriversSameGroup; }), 1);
    // Where the club runs the drivers of one car in one group, that is no finding.
    const auto together = CheckRoster(grouped, kOne, {.coDriversTogether = true});
    EXPECT_EQ(std::count_if(together.begin(), together.end(), [](const auto& f) { return f.kind == FindingKind::CoDriversSameGroup; }), 0);
    // The option takes away one finding and leaves the rest, such as the one for number 5 being
    // shared without 105 being named back.
    EXPECT_EQ(together.size(), same.size() - 1);
}

// Car 12 has two holders here, so a listed 12 has to be matched to one of them. Di is in Ben's
// class, CAM-C, and her 12 means Ben. Ann's class, CS, holds no car 12, so hers stays ambiguous
// and the finding names both holders. Fay and Cy list each other's numbers and cause no clash.
TEST(CheckRoster, ASharedNumberHeldInSeveralClassesNamesItsHolderOrIsAmbiguous) {
    const std::vector<std::string> classes = {"CS", "CAM-C", "DST"};
    const std::vector<EntrantRecord> roster = {
        Entrant("Ann", "Ash", 35, 1, 0, {12, 0, 0}),    // 1: 12 held in CAM-C and DST, not in CS
        Entrant("Ben", "Birch", 12, 1, 1),              // 2
        Entrant("Cy", "Cole", 12, 2, 2, {50, 0, 0}),    // 3: names Fay, who lists it back
        Entrant("Di", "Dunn", 112, 2, 1, {12, 0, 0}),   // 4: names Ben (CAM-C), not named back
        Entrant("Fay", "Ford", 50, 1, 2, {12, 0, 0}),   // 5: names Cy, who lists 50
    };
    const auto findings = CheckRoster(roster, classes);
    EXPECT_EQ(Texts(findings),
              (std::vector<std::string>{
                  "car number 12 is used by 2 entrants: Ben Birch (entrant 2), Cy Cole (entrant 3)",
                  "car number 12 is used twice: by Ben Birch (entrant 2) and as a shared number of Di Dunn "
                  "(entrant 4, car 112); if they share a car, give Ben Birch the shared number 112",
                  "Ann Ash (car 35) shares car 12, which 2 entrants hold: Ben Birch (CAM-C) and Cy Cole (DST)",
              }));
    ASSERT_EQ(findings.size(), 3u);
    EXPECT_EQ(findings[2].kind, FindingKind::AmbiguousSharedNumber);
    // The entrant who lists the number comes first and the holders follow in roster order.
    EXPECT_EQ(findings[2].entrants, (std::vector<int>{1, 2, 3}));

    // Without names, and with a holder of no class: the places and "no class" say who.
    std::vector<EntrantRecord> nameless = {Entrant("", "", 35, 0, 0, {12, 0, 0}), Entrant("", "", 12, 0, 1),
                                           Entrant("", "", 12, 0, -1), Entrant("Cy", "Cole", 12, 0, 7)};
    // Index 1 steps over the finding that car number 12 is used by several entrants, which comes
    // first.
    EXPECT_EQ(Texts(CheckRoster(nameless, classes))[1],
              "entrant 1 (car 35) shares car 12, which 3 entrants hold: entrant 2 (CAM-C), entrant 3 (no class) "
              "and Cy Cole (no class)");
}

// One row of a table for ExpectPairs. An empty found means that the roster must give no finding of
// the kind under test, and an inner list may hold more than two places, as {1, 3, 4} does for a
// driver entered three times.
struct PairCase {
    std::string what;
    std::vector<EntrantRecord> roster;
    std::vector<std::vector<int>> found;  // the entrants of each finding of the kind
};

// The text of the roster's one finding of the kind; a failure, and "", when there is not one.
std::string OneText(const std::vector<EntrantRecord>& roster, FindingKind kind) {
    // An EXPECT, since gtest's ASSERT macros work only in functions returning void; the size test
    // on the next line then keeps found[0] from being read in an empty vector.
    const auto found = OfKind(CheckRoster(roster, kThree), kind);
    EXPECT_EQ(found.size(), 1u);
    return found.size() == 1 ? found[0].text : "";
}

// Looks at one kind and ignores the rest, so a row expecting nothing may still produce other
// findings: two cars 12 in one class are no likely co-drivers but are a number used twice.
void ExpectPairs(const std::vector<PairCase>& cases, FindingKind kind) {
    for (const PairCase& c : cases) {
        std::vector<std::vector<int>> found;
        for (const auto& f : OfKind(CheckRoster(c.roster, kThree), kind)) found.push_back(f.entrants);
        EXPECT_EQ(found, c.found) << c.what;
    }
}

// A pair is reported when the models are given and equal, the colours do not contradict each
// other, and the numbers are 100 apart or are equal in two classes. So 12 and 112 match while 12
// and 212 do not. Entrants already joined by shared numbers are left out, even when the join runs
// through a third driver.
TEST(CheckRoster, LikelyCoDriversAreOneCarTextWithNumbers100ApartOrEqualInTwoClasses) {
    // Puts the entrants in group 0, which is no group, so the pairs found here do not depend on
    // run groups.
    const auto car = [](const std::string& first, std::int16_t number, std::int16_t cls, const std::string& model,
                        const std::string& colour, std::array<std::int16_t, 3> shared = {}) {
        return Driving(Entrant(first, "Lee", number, 0, cls, shared), model, colour);
    };
    // In the row with the highest number, 32767 is the top of the int16 range and 32767 + 100 does
    // not fit. The pair must still be found from the lower side, as 32667 + 100, without the sum
    // wrapping to a negative car number.
    const std::vector<PairCase> cases = {
        {"numbers 100 apart, model and colour the same", {car("A", 12, 0, "Miata", "Red"), car("B", 112, 1, "Miata", "Red")}, {{1, 2}}},
        {"the higher number first in the roster", {car("A", 112, 0, "Miata", "Red"), car("B", 12, 0, "Miata", "Red")}, {{1, 2}}},
        {"a colour given by one only", {car("A", 12, 0, "Miata", ""), car("B", 112, 0, "Miata", "Red")}, {{1, 2}}},
        {"case and spaces aside", {car("A", 12, 0, "Mazda  MIATA", "red"), car("B", 112, 0, "mazda miata", "Red ")}, {{1, 2}}},
        {"the same number in two classes", {car("A", 12, 0, "Miata", "Red"), car("B", 12, 1, "Miata", "Red")}, {{1, 2}}},
        {"the same number in one class is a number used twice", {car("A", 12, 0, "Miata", "Red"), car("B", 12, 0, "Miata", "Red")}, {}},
        {"colours that differ", {car("A", 12, 0, "Miata", "Red"), car("B", 112, 0, "Miata", "Blue")}, {}},
        {"models that differ", {car("A", 12, 0, "Miata", "Red"), car("B", 112, 0, "MX-5", "Red")}, {}},
        {"no model", {car("A", 12, 0, "", "Red"), car("B", 112, 0, "", "Red")}, {}},
        {"numbers 200 apart", {car("A", 12, 0, "Miata", "Red"), car("B", 212, 0, "Miata", "Red")}, {}},
        {"one lists the other", {car("A", 12, 0, "Miata", "Red", {112, 0, 0}), car("B", 112, 0, "Miata", "Red")}, {}},
        {"joined through a third driver",
         {car("A", 12, 0, "Miata", "Red"), car("B", 112, 0, "Miata", "Red"), car("C", 300, 0, "Miata", "Red", {12, 112, 0})}, {}},
        {"the highest number has none 100 above it", {car("A", 32767, 0, "Miata", "Red"), car("B", 32667, 0, "Miata", "Red")}, {{1, 2}}},
        {"two pairs, in roster order of their first entrants",
         {car("A", 40, 0, "Civic", ""), car("B", 12, 0, "Miata", "Red"), car("C", 140, 0, "Civic", ""),
          car("D", 112, 0, "Miata", "Red")},
         {{1, 3}, {2, 4}}},
    };
    ExpectPairs(cases, FindingKind::LikelyCoDrivers);

    // Ann gives no colour, so the Red in the text is Bob's. Each of the two is told to enter the
    // other's number.
    EXPECT_EQ(OneText({Driving(Entrant("Ann", "Lee", 12, 1, 0), "Mazda Miata", ""),
                       Driving(Entrant("Bob", "Lee", 112, 2, 1), "Mazda Miata", "Red")},
                      FindingKind::LikelyCoDrivers),
              "Ann Lee (entrant 1, car 12) and Bob Lee (entrant 2, car 112) may share one car (Mazda Miata, Red): if "
              "so, enter the shared number 112 for Ann Lee and 12 for Bob Lee");
}

// Entrants count as one driver when group, first name and last name agree, ignoring case and
// spaces. Group 0 and a blank last name never match, and a driver entered more than twice still
// gives one finding that lists all the places.
TEST(CheckRoster, OneDriverTwiceInOneGroupIsOneFindingNamingTheCars) {
    const std::vector<PairCase> cases = {
        {"two cars in one group", {Entrant("Ann", "Lee", 12, 1), Entrant("Ann", "Lee", 7, 1, 1)}, {{1, 2}}},
        {"case and spaces aside", {Entrant("Ann", "Mc Lee", 12, 1), Entrant("ANN ", "McLee", 7, 1)}, {{1, 2}}},
        {"three times, once", {Entrant("Ann", "Lee", 1, 2), Entrant("Bob", "Ray", 2, 2), Entrant("Ann", "Lee", 3, 2),
                               Entrant("Ann", "Lee", 4, 2)}, {{1, 3, 4}}},
        {"two groups", {Entrant("Ann", "Lee", 12, 1), Entrant("Ann", "Lee", 7, 2)}, {}},
        {"no group", {Entrant("Ann", "Lee", 12, 0), Entrant("Ann", "Lee", 7, 0)}, {}},
        {"another first name", {Entrant("Ann", "Lee", 12, 1), Entrant("Bob", "Lee", 7, 1)}, {}},
        {"no last name", {Entrant("Ann", "", 12, 1), Entrant("Ann", "", 7, 1)}, {}},
        {"in roster order of their first entrants",
         {Entrant("Zed", "Zu", 1, 2), Entrant("Ann", "Lee", 2, 1), Entrant("Ann", "Lee", 3, 1), Entrant("Zed", "Zu", 4, 2)},
         {{1, 4}, {2, 3}}},
    };
    ExpectPairs(cases, FindingKind::DriverTwiceInGroup);

    // The name is written as the first of the entries has it, so the later "ann lee" does not
    // show. The place in brackets is the entrant's place in the whole roster, which is why Bob in
    // between makes it 3.
    EXPECT_EQ(OneText({Entrant("Ann", "Lee", 12, 2), Entrant("Bob", "Ray", 5, 2), Entrant("ann", "lee", 112, 2, 1)},
                      FindingKind::DriverTwiceInGroup),
              "Ann Lee is entered twice in run group 2, with car 12 (entrant 1) and car 112 (entrant 3): a driver "
              "cannot drive two cars of one group at once");
    // cases[2] is the row "three times, once"; moving rows in the table above means changing this
    // index. It also covers the wording for more than two entries, "3 times" with a comma and an
    // "and".
    EXPECT_EQ(OneText(cases[2].roster, FindingKind::DriverTwiceInGroup),
              "Ann Lee is entered 3 times in run group 2, with car 1 (entrant 1), car 3 (entrant 3) and car 4 "
              "(entrant 4): a driver cannot drive two cars of one group at once");
}

TEST(CheckRoster, TheNewFindingsAreCountedWithTheOthersInTheirPlace) {
    const std::vector<EntrantRecord> roster = {
        Driving(Entrant("Ann", "Lee", 12, 1, 0), "Miata", "Red"),
        Driving(Entrant("Ann", "Lee", 112, 1, 1), "Miata", "Red"),  // likely co-driver, and twice in group 1
        Entrant("Cy", "Doe", 7, 2, 2, {12, 0, 0}),                  // names Ann, who does not list 7
    };
    const auto findings = CheckRoster(roster, kThree);
    std::vector<FindingKind> kinds;
    for (const auto& f : findings) kinds.push_back(f.kind);
    // The clash comes from entrant 3 and still stands before the two findings on entrants 1 and 2,
    // because the rule decides the order before the place in the roster does.
    EXPECT_EQ(kinds, (std::vector<FindingKind>{FindingKind::SharedNumberClash, FindingKind::LikelyCoDrivers,
                                               FindingKind::DriverTwiceInGroup}));
    EXPECT_EQ(zemlok::check::ClosingLine(findings.size()), "3 findings");
}

// The rules between entrants (a car number twice, a shared number not named back, one that names
// no one, co-drivers in one group) on seeded random rosters of few car numbers, classes and
// groups, against the rules read plainly over every entrant and every pair (sharing by the rule
// read plainly): the same findings, in the same order, naming the same entrants in the same
// order. A failure names its round.
TEST(CheckRoster, RulesBetweenEntrantsAgreeWithALookAtEveryPair) {
    using Seen = std::vector<std::pair<FindingKind, std::vector<int>>>;
    // The fixed seed repeats the same rosters on each run with one standard library. The
    // generator's numbers are set by the C++ standard but those of uniform_int_distribution are
    // not, so a failing round may hold another roster elsewhere.
    std::mt19937 random(7031);
    for (int round = 0; round < 300; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        // Up to 30 entrants draw from the ten numbers -1 to 8, so repeated and shared numbers are
        // common. Classes -1 and 3 both lie outside kThree, and group 0 is no group.
        std::uniform_int_distribution<int> number(-1, 8), group(0, 2), size(0, 30), cls(-1, 3);
        std::vector<EntrantRecord> e;
        for (int i = size(random); i > 0; --i) {
            // Gives 0, an unused place, about two times in three, which keeps many entrants with
            // few or no shared numbers.
            const auto pick = [&] { return static_cast<std::int16_t>(random() % 3 ? 0 : number(random)); };
            // car, in and of are drawn in statements of their own because the order in which
            // function arguments are evaluated is unspecified. The three picks may stay in the
            // call, as a braced list is evaluated from left to right.
            const auto car = static_cast<std::int16_t>(number(random));
            const auto in = static_cast<std::int16_t>(group(random));
            const auto of = static_cast<std::int16_t>(cls(random));
            e.push_back(Entrant("A", "B", car, in, of, {pick(), pick(), pick()}));
        }
        Seen expected;
        // The map runs through the car numbers in ascending order, and that is the order required
        // of the CarNumberTwice findings. The numbers -1 and 0 are treated like the others here.
        std::map<std::int16_t, std::vector<int>> holders;
        for (std::size_t i = 0; i < e.size(); ++i) holders[e[i].IDCar].push_back(static_cast<int>(i + 1));
        for (const auto& [car, list] : holders)
            if (list.size() > 1) expected.push_back({FindingKind::CarNumberTwice, list});
        const auto links = sharingref::Links(e, kThree);
        for (const auto& l : links) {
            // Ambiguous links wait for the next loop, and an entrant who lists their own car
            // number clashes with nobody.
            if (!l.named() || l.number == e[l.entrant].IDCar) continue;
            // The holder goes first and the one who lists the number second. If entrant 1 drives 5
            // and lists 7, and entrant 2 drives 7 without listing 5, the expected places are {2,
            // 1}. The indexes count from 0, hence the + 1.
            for (std::size_t y : l.holders)
                if (!zemlok::ListsSharedNumber(e[y], e[l.entrant].IDCar))
                    expected.push_back({FindingKind::SharedNumberClash, {int(y + 1), int(l.entrant + 1)}});
        }
        // A second pass over the same links, because the ambiguous findings must come after all
        // the clashes; one joint loop would mix the two kinds.
        for (const auto& l : links) {
            if (l.named()) continue;
            std::vector<int> named = {int(l.entrant + 1)};
            for (std::size_t y : l.holders) named.push_back(int(y + 1));
            expected.push_back({FindingKind::AmbiguousSharedNumber, named});
        }
        const auto leader = sharingref::CarLeaders(e, kThree);
        // Equal leaders mean that two entrants are in one car. Each pair counts by itself, so
        // entrants 1, 2 and 3 in one car and one group give {1, 2}, {1, 3} and {2, 3}.
        for (std::size_t a = 0; a < e.size(); ++a)
            for (std::size_t b = a + 1; b < e.size(); ++b)
                if (e[a].GroupNo != 0 && e[a].GroupNo == e[b].GroupNo && leader[a] == leader[b])
                    expected.push_back({FindingKind::CoDriversSameGroup, {int(a + 1), int(b + 1)}});

        Seen found;
        for (const auto& f : CheckRoster(e, kThree)) {
            // All the entrants are called A B and may lack a class or a group, so the rosters also
            // set off rules that are not modelled above; those kinds are dropped before comparing.
            if (f.kind == FindingKind::CarNumberTwice || f.kind == FindingKind::SharedNumberClash ||
                f.kind == FindingKind::AmbiguousSharedNumber || f.kind == FindingKind::CoDriversSameGroup)
                found.push_back({f.kind, f.entrants});
        }
        EXPECT_EQ(found, expected);
    }
}

// One driver twice in one group on seeded random rosters of a few names written in other cases
// and spacings (a last name of the field's full 20 letters among them, and none at all), against
// the rule read plainly: every entrant with a group and a last name, by group and both names
// folded, each such set of two or more one finding, in roster order of their first entrants.
TEST(CheckRoster, DriversTwiceInOneGroupAgreeWithTheRuleReadPlainly) {
    const std::vector<std::string> firsts = {"Ann", "ANN", " a nn", "Anna", "Bob", ""};
    // "Abcdefghij klmnopqrs" fills the 20 characters too, but one of them is a space. It folds to
    // 19 letters and must not match the name of 20, which a comparison that dropped the last
    // letter would get wrong.
    const std::vector<std::string> lasts = {"Lee", "lee ", "L EE", "Leeds", "Abcdefghijklmnopqrst", "ABCDEFGHIJKLMNOPQRST",
                                            "Abcdefghij klmnopqrs",
                                            "", "  "};
    // Drops spaces and lowers the letters, so "L EE" and "lee " both become "lee" while "Leeds"
    // stays different. The cast is needed because std::tolower is undefined for negative char
    // values.
    const auto fold = [](const std::string& s) {
        std::string out;
        for (char c : s)
            if (c != ' ') out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return out;
    };
    std::mt19937 random(3517);
    for (int round = 0; round < 300; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        std::vector<EntrantRecord> e;
        // Runs parallel to e: keys[i] belongs to e[i]. The names are folded from the strings as
        // written and not from the stored fields, so a letter lost in storing would show up as a
        // difference.
        std::vector<std::tuple<int, std::string, std::string>> keys;
        for (int i = static_cast<int>(random() % 25); i > 0; --i) {
            const std::string& first = firsts[random() % firsts.size()];
            const std::string& last = lasts[random() % lasts.size()];
            const auto group = static_cast<std::int16_t>(random() % 3);
            // The car numbers count up from 1 and none repeats, so one driver's entries differ in
            // their cars.
            e.push_back(Entrant(first, last, static_cast<std::int16_t>(e.size() + 1), group));
            keys.emplace_back(group, fold(first), fold(last));
        }
        std::vector<std::vector<int>> expected;
        // Marks entrants already taken into an earlier set. Without it a driver at places 1, 3 and
        // 4 would give {1, 3, 4} and then {3, 4} as well.
        std::vector<bool> placed(e.size());
        for (std::size_t a = 0; a < e.size(); ++a) {
            // A blank first name is not skipped: two entrants with no first name and the last name
            // Lee in one group are expected as a finding.
            if (placed[a] || std::get<0>(keys[a]) == 0 || std::get<2>(keys[a]).empty()) continue;
            std::vector<int> same = {static_cast<int>(a + 1)};
            for (std::size_t b = a + 1; b < e.size(); ++b) {
                // The group is part of the key, so the checks made on entrant a for group and last
                // name hold for b too.
                if (keys[b] == keys[a]) {
                    same.push_back(static_cast<int>(b + 1));
                    placed[b] = true;
                }
            }
            if (same.size() > 1) expected.push_back(same);
        }
        std::vector<std::vector<int>> found;
        for (const auto& f : OfKind(CheckRoster(e, kThree), FindingKind::DriverTwiceInGroup)) found.push_back(f.entrants);
        EXPECT_EQ(found, expected);
    }
}

// The arguments are the number of records in the file, the number loaded, and whether a blank last
// name ended the roster. With 6, 3 and true, record 4 is the blank one and 6 - 3 - 1 = 2 records
// follow it; with 1 and 0 nothing follows, and the text speaks of that record alone.
TEST(RecordsNotLoaded, TellsWhatTheFileHoldsBeyondTheRoster) {
    EXPECT_TRUE(zemlok::check::RecordsNotLoaded(3, 3, false).empty());
    EXPECT_EQ(Texts(zemlok::check::RecordsNotLoaded(6, 3, true)),
              (std::vector<std::string>{"record 4 of the data file has a blank last name, so the roster ends "
                                        "before it: it and the 2 records after it are not loaded"}));
    EXPECT_EQ(Texts(zemlok::check::RecordsNotLoaded(1, 0, true)),
              (std::vector<std::string>{"record 1 of the data file has a blank last name, so the roster ends "
                                        "before it: it is not loaded"}));
    // Here no blank name ended the roster, so the 5 records left over are put down to the limit,
    // with a kind of its own.
    const auto past = zemlok::check::RecordsNotLoaded(205, 200, false);
    ASSERT_EQ(past.size(), 1u);
    EXPECT_EQ(past[0].kind, FindingKind::PastTheLimit);
    EXPECT_EQ(past[0].text, "the data file holds 205 records; only the first 200 are loaded");
}

TEST(CheckRosterOfFile, AddsTheRecordsNotLoadedAfterTheRostersFindings) {
    const std::vector<EntrantRecord> roster = {Entrant("A", "A", 5), Entrant("B", "B", 5)};
    // Four records with two loaded make record 3 the blank one and leave 4 - 2 - 1 = 1 after it.
    const auto findings = zemlok::check::CheckRosterOfFile(roster, kOne, 4, true);
    ASSERT_EQ(findings.size(), 2u);
    EXPECT_EQ(findings[0].kind, FindingKind::CarNumberTwice);
    EXPECT_EQ(findings[1].text, "record 3 of the data file has a blank last name, so the roster ends before it: it "
                                "and the 1 record after it are not loaded");
    // When the file holds just the two records loaded, nothing is added and the result reads the
    // same as CheckRoster's own.
    EXPECT_EQ(Texts(zemlok::check::CheckRosterOfFile(roster, kOne, 2, false)), Texts(CheckRoster(roster, kOne)));
}

}  // namespace
