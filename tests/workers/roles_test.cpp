/*
 * Text typed by people is read into roles, answers and role lists, and role sets are turned back
 * into text. The first two tests run tables of spellings and print the input that failed; the
 * others check list splitting and the operations on RoleSet.
 */
#include "workers/roles.h"

#include <gtest/gtest.h>

namespace {

using namespace zemlok::workers;

TEST(Roles, NamedByTheirOwnNamesAndThoseRegistrationSitesUse) {
    // The text must name one role as a whole: "Timing Grid" contains two role names and still
    // gives nullopt.
    const struct {
        const char* text;
        std::optional<Role> role;
    } cases[] = {
        {"Instructor", Role::Instructor}, {"INSTRUCTORS", Role::Instructor}, {"timing", Role::Timing},
        {"Timing & Scoring", Role::Timing}, {"Timing and Scoring", Role::Timing}, {" Grid ", Role::Grid},
        {"Starter", Role::Start},           {"start", Role::Start},            {"Corner Captain", Role::Captain},
        {"Station-Captain", Role::Captain}, {"Captain", Role::Captain},        {"Worker", std::nullopt},
        {"Timing Grid", std::nullopt},      {"", std::nullopt},               {"Number", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(RoleNamed(c.text), c.role) << c.text;
    // The round trip makes sure that the name printed for each role in AllRoles is also accepted
    // as input.
    for (Role r : AllRoles) EXPECT_EQ(RoleNamed(RoleName(r)), r);
}

TEST(Roles, AFieldReadsAsYesNoOrUnclear) {
    // A blank field counts as No, while text outside the known answers is Unclear; "Yes please"
    // shows that beginning with a known answer is not enough.
    const struct {
        const char* field;
        Answer answer;
    } cases[] = {
        {"Yes", Answer::Yes},  {"y", Answer::Yes},     {" X ", Answer::Yes},  {"1", Answer::Yes},
        {"TRUE", Answer::Yes}, {"", Answer::No},       {"  ", Answer::No},    {"No", Answer::No},
        {"n", Answer::No},     {"0", Answer::No},      {"false", Answer::No}, {"-", Answer::No},
        {"maybe", Answer::Unclear}, {"2", Answer::Unclear}, {"?", Answer::Unclear}, {"Yes please", Answer::Unclear},
    };
    for (const auto& c : cases) EXPECT_EQ(AnswerOf(c.field), c.answer) << '"' << c.field << '"';
}

TEST(Roles, ARolesColumnListsNamesBySemicolonsOrCommas) {
    // Spaces around a name are trimmed, and the blank pieces between the two semicolons and after
    // the last comma are dropped, not reported as unknown.
    const ListedRoles listed = RolesListed(" Timing; grid,Corner Captain ;; Flagger , ");
    EXPECT_EQ(listed.roles, (RoleSet{Role::Timing, Role::Grid, Role::Captain}));
    EXPECT_EQ(listed.unknown, std::vector<std::string>{"Flagger"});
    EXPECT_TRUE(RolesListed("").roles.empty());
    EXPECT_TRUE(RolesListed("").unknown.empty());
}

TEST(Roles, SetsSayTheirRolesInRoleOrder) {
    // Captain is listed first here but Timing is printed first, so the text does not depend on the
    // order in which a set was built.
    EXPECT_EQ(RoleSetText(RoleSet{Role::Captain, Role::Timing}), "Timing and Captain");
    EXPECT_EQ(RoleSetText(RoleSet{Role::Start, Role::Grid, Role::Instructor}), "Instructor, Grid and Start");
    EXPECT_EQ(RoleSetText(RoleSet{Role::Grid}), "Grid");
    EXPECT_TRUE((RoleSet{Role::Grid, Role::Start}.meets(RoleSet{Role::Start})));
    EXPECT_FALSE((RoleSet{Role::Grid}.meets(RoleSet{Role::Start, Role::Timing})));
    EXPECT_TRUE(IsRolesListHeader("Roles"));
    EXPECT_TRUE(IsRolesListHeader("Worker roles"));
    EXPECT_FALSE(IsRolesListHeader("Timing"));
}

}  // namespace
