/*
 * Checks how the club's text becomes class indices, grouping rules and novice flags. Parsing
 * returns either the value or a message in one variant, so the cases compare whole results,
 * including the exact wording of errors. All cases read the same class list, and the expected
 * numbers are positions in it.
 */
#include "balanced_groups/club_rules.h"

#include <gtest/gtest.h>

namespace {

using namespace zemlok::balanced;

// The padded CAM-S, the lower-case cs and the bare N each serve a case below; reordering the list
// changes the expected indices.
const std::vector<std::string> kClasses = {"CAM-C", "CAM-T", " CAM-S ", "NOVCS", "cs", "Nov DS", "N"};

// One bad name refuses the whole list: "CAM-C, CAM-X" gives the message and no index 0. An empty
// text counts as one empty name, not as no names.
TEST(ClubRules, ClassNamesSeparatedByCommas) {
    const struct {
        std::string names;
        std::variant<std::vector<int>, std::string> expected;
    } cases[] = {
        {"CAM-C, CAM-T, CAM-S", std::vector<int>{0, 1, 2}},
        {"CAM-S", std::vector<int>{2}},
        {"cam-t,CS", std::vector<int>{1, 4}},  // as written first, then without the case
        {"CAM-C, CAM-X", std::string("no class CAM-X in the class file")},
        {"CAM-C,,CAM-T", std::string("an empty class name in \"CAM-C,,CAM-T\"")},
        {"", std::string("an empty class name in \"\"")},
    };
    for (const auto& c : cases) EXPECT_EQ(ClassesNamed(c.names, kClasses), c.expected) << c.names;
}

TEST(ClubRules, TheGroupsFile) {
    // Covers a byte order mark, a comment line, both kinds of line ending, a blank line and a key
    // in lower case. Each Together line adds its own set.
    const auto rules = ParseClubRules("\xEF\xBB\xBF# the club's rules\r\nTogether: CAM-C, CAM-T, CAM-S\r\n\r\n"
                                      "together: NOVCS, cs\nCo-drivers: together\n",
                                      kClasses);
    ASSERT_TRUE(std::holds_alternative<ClubRules>(rules)) << std::get<std::string>(rules);
    const ClubRules& r = std::get<ClubRules>(rules);
    EXPECT_EQ(r.together, (std::vector<std::vector<int>>{{0, 1, 2}, {3, 4}}));
    EXPECT_EQ(r.coDrivers, CoDrivers::Together);

    const auto empty = ParseClubRules("", kClasses);
    ASSERT_TRUE(std::holds_alternative<ClubRules>(empty));
    EXPECT_TRUE(std::get<ClubRules>(empty).together.empty());
    // Left unset rather than apart, so a caller can tell a file that is silent on co-drivers from
    // one that states the rule.
    EXPECT_FALSE(std::get<ClubRules>(empty).coDrivers.has_value());

    // Blank lines count towards the reported line number, and a good first line does not save a
    // file with a bad second one.
    const struct {
        std::string text;
        std::string error;
    } errors[] = {
        {"Together: CAM-C\nTogether: CAM-C, CAM-Z\n", "line 2: no class CAM-Z in the class file"},
        {"Co-drivers: alternate\n", "line 1: co-drivers run \"apart\" or \"together\", not \"alternate\""},
        {"\n\nTogther: CAM-C\n", "line 3: not a rule of the groups (Together: CLASSES or Co-drivers: apart|together): Togther: CAM-C"},
        {"CAM-C, CAM-T\n", "line 1: not a rule of the groups (Together: CLASSES or Co-drivers: apart|together): CAM-C, CAM-T"},
    };
    for (const auto& c : errors) EXPECT_EQ(ParseClubRules(c.text, kClasses), (std::variant<ClubRules, std::string>{c.error})) << c.text;
}

TEST(ClubRules, NoviceClassesByThePrefix) {
    EXPECT_EQ(NoviceClasses(kClasses, "NOV"), (std::vector<bool>{false, false, false, true, false, true, false}));
    EXPECT_EQ(NoviceClasses(kClasses, "n"), (std::vector<bool>{false, false, false, true, false, true, true}));
    // Every name starts with an empty prefix, yet it must mark no class as novice.
    EXPECT_EQ(NoviceClasses(kClasses, ""), std::vector<bool>(kClasses.size(), false));
}

}  // namespace
