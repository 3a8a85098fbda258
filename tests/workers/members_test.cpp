/*
 * Rows of a roles file are matched to entrants by name and, where given, car number, against one
 * small fixed roster. Row passes its names through the same record fields as Entrant, so both
 * sides reach MatchMembers in the same stored form. The result holds one role set per entrant,
 * read by roster index, beside the rows that fit nobody and the rows that fit several; MatchLines
 * words those last two for the user.
 */
#include "workers/members.h"

#include <gtest/gtest.h>

#include "entrants/texts.h"

namespace {

using namespace zemlok::workers;
using zemlok::EntrantRecord;

// Names are converted from UTF-8 to CP437 before they are stored, so an accented letter such as ü
// is in the record's own encoding.
EntrantRecord Entrant(const std::string& first, const std::string& last, std::int16_t car) {
    EntrantRecord r = zemlok::ClearedRecord();
    zemlok::StoreText(r.NameFirst, zemlok::Utf8ToCp437(first));
    zemlok::StoreText(r.NameLast, zemlok::Utf8ToCp437(last));
    r.IDCar = car;
    return r;
}

// A row as the roles file gives it: names stored as the record stores them.
MemberRow Row(int line, const std::string& first, const std::string& last, RoleSet roles,
              std::optional<std::int16_t> number = std::nullopt) {
    // Car 0 is only a filler here and is not passed on; the row's number travels separately, with
    // nullopt when the row gives none.
    EntrantRecord r = Entrant(first, last, 0);
    return {line, zemlok::FieldBytes(r.NameFirst), zemlok::FieldBytes(r.NameLast), number, roles};
}

// The tests address these by index, so the order matters: 1 and 2 are the two Max Webers, told
// apart only by car 7 and 107.
const std::vector<EntrantRecord> kEntrants = {
    Entrant("Ann", "Lee", 12),       Entrant("Max", "Weber", 7),  Entrant("Max", "Weber", 107),
    Entrant("Jürgen", "Müller", 3), Entrant("Mary Ann", "Smith", 44),
};

TEST(MatchMembers, NamesMatchWithoutRegardToCaseAndSpaces) {
    const MemberMatch m = MatchMembers(kEntrants, {
                                                      Row(2, "ann", "LEE", {Role::Timing}),
                                                      Row(3, "JÜRGEN", "MÜLLER", {Role::Grid}),
                                                      Row(4, "MaryAnn", " Smith", {Role::Start}),
                                                  });
    EXPECT_EQ(m.rolesOf[0], RoleSet{Role::Timing});
    EXPECT_EQ(m.rolesOf[3], RoleSet{Role::Grid});
    EXPECT_EQ(m.rolesOf[4], RoleSet{Role::Start});
    EXPECT_TRUE(m.rolesOf[1].empty());
    EXPECT_TRUE(m.unmatched.empty());
    EXPECT_TRUE(m.ambiguous.empty());
    // Accents are part of the name: Muller is another person.
    EXPECT_EQ(MatchMembers(kEntrants, {Row(2, "Jurgen", "Muller", {Role::Grid})}).unmatched.size(), 1u);
}

TEST(MatchMembers, ANumberTellsTwoOfOneNameApartAndMustFit) {
    const MemberMatch m = MatchMembers(kEntrants, {
                                                      Row(2, "Max", "Weber", {Role::Timing}),
                                                      Row(3, "Max", "Weber", {Role::Grid}, 107),
                                                      Row(4, "Ann", "Lee", {Role::Start}, 13),
                                                      Row(5, "Kim", "Park", {Role::Captain}),
                                                  });
    EXPECT_TRUE(m.rolesOf[1].empty());
    EXPECT_EQ(m.rolesOf[2], RoleSet{Role::Grid});
    EXPECT_TRUE(m.rolesOf[0].empty()) << "car 13 is not Ann Lee's";
    ASSERT_EQ(m.ambiguous.size(), 1u);
    EXPECT_EQ(m.ambiguous[0].entrants, (std::vector<std::size_t>{1, 2}));
    ASSERT_EQ(m.unmatched.size(), 2u);
    EXPECT_EQ(m.unmatched[0].row.line, 4);
    EXPECT_EQ(m.unmatched[1].row.line, 5);
    EXPECT_EQ(MatchLines(m, kEntrants), (std::vector<std::string>{
                                            "line 2: Max Weber matches 2 entrants: Max Weber (car 7), Max Weber "
                                            "(car 107); a Number column tells them apart",
                                            "line 4: Ann Lee (car 13) matches no entrant",
                                            "line 5: Kim Park matches no entrant",
                                        }));
}

TEST(MatchMembers, RowsOfOneEntrantAddTheirRoles) {
    const MemberMatch m =
        MatchMembers(kEntrants, {Row(2, "Ann", "Lee", {Role::Timing}), Row(7, "Ann", "Lee", {Role::Instructor}, 12)});
    // Both rows reach index 0, one by name alone and one with car 12, and the later row adds to
    // the earlier one instead of replacing it.
    EXPECT_EQ(m.rolesOf[0], (RoleSet{Role::Timing, Role::Instructor}));
    EXPECT_TRUE(MatchLines(m, kEntrants).empty());
}

TEST(MatchMembers, NameKeysDropSpacesAndFoldCapitals) {
    EXPECT_EQ(NameKey("Mary Ann       "), "maryann");
    EXPECT_EQ(NameKey(zemlok::Utf8ToCp437("ÄÖÜÉ Ñ")), zemlok::Utf8ToCp437("äöüéñ"));
    // The explicit length 3 keeps the zero byte in the string; built from the literal alone it
    // would end after the A.
    EXPECT_EQ(NameKey(std::string("A\0b", 3)), "ab");
}

}  // namespace
