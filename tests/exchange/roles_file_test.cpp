/*
 * Feeds file contents as strings to ReadRolesFile and checks the members, roles and report lines
 * that come out. The bytes pass through the detected encoding and separator to the header's
 * columns, then row by row to members; RolesFileLines tells what was read or left out,
 * RolesFileErrorLines why a file was refused. Roles come either from one column per role or from a
 * single list column.
 */
#include "exchange/roles_file.h"

#include <gtest/gtest.h>

#include "entrants/texts.h"

namespace {

using zemlok::exchange::ReadRolesFile;
using zemlok::exchange::RolesFile;
using zemlok::exchange::RolesFileErrorLines;
using zemlok::exchange::RolesFileLines;
using zemlok::workers::Role;
using zemlok::workers::RoleSet;

// Names come back in code page 437 and padded to the field's width, so both steps are needed
// before comparing with UTF-8 literals.
std::string Trimmed(const std::string& stored) { return zemlok::TrimSpaces(zemlok::Cp437ToUtf8(stored)); }

TEST(ReadRolesFile, RoleColumnsHoldingAYes) {
    const RolesFile f = ReadRolesFile(
        "First Name,Last Name,#,Timing,Grid,Corner Captain,Instructor,Start\r\n"
        "Ann,Lee,12,Yes,,x,no,\r\n"
        "Bob,Marsh,,Y,TRUE,0,1,maybe\r\n");
    ASSERT_TRUE(f.succeeded()) << ::testing::PrintToString(RolesFileErrorLines(f));
    ASSERT_EQ(f.members.size(), 2u);
    EXPECT_EQ(f.members[0].line, 2);
    EXPECT_EQ(Trimmed(f.members[0].first), "Ann");
    EXPECT_EQ(f.members[0].last.size(), 20u) << "stored as the record's field";
    EXPECT_EQ(f.members[0].number, 12);
    EXPECT_EQ(f.members[0].roles, (RoleSet{Role::Timing, Role::Captain}));
    EXPECT_FALSE(f.members[1].number) << "an empty number gives none";
    EXPECT_EQ(f.members[1].roles, (RoleSet{Role::Timing, Role::Grid, Role::Instructor}));
    // An unclear cell is a note, not an error: the file still succeeds and the role stays off.
    EXPECT_EQ(RolesFileLines(f), (std::vector<std::string>{
                                     "Read as UTF-8, comma-separated: 3 lines; roles from \"Timing\", \"Grid\", "
                                     "\"Corner Captain\", \"Instructor\", \"Start\"",
                                     "line 3: Start \"maybe\" is neither yes nor no: read as no",
                                 }));
}

TEST(ReadRolesFile, ARolesColumnTabSeparatedInWindows1252WithAWholeName) {
    // The lone byte FC is not valid UTF-8, so the text is read as Windows-1252. With tabs as
    // separator, the comma in "Lee, Ann" stays in its cell and puts the last name first.
    const RolesFile f = ReadRolesFile("Driver\tRoles\n"
                                      "J\xFCrgen M\xFCller\tTiming; Instructor\n"
                                      "Lee, Ann\tgrid,Flagger\n");
    ASSERT_TRUE(f.succeeded()) << ::testing::PrintToString(RolesFileErrorLines(f));
    ASSERT_EQ(f.members.size(), 2u);
    EXPECT_EQ(Trimmed(f.members[0].first), "Jürgen");
    EXPECT_EQ(Trimmed(f.members[0].last), "Müller");
    EXPECT_EQ(f.members[0].roles, (RoleSet{Role::Timing, Role::Instructor}));
    EXPECT_EQ(Trimmed(f.members[1].first), "Ann");
    EXPECT_EQ(f.members[1].roles, RoleSet{Role::Grid});
    const std::vector<std::string> lines = RolesFileLines(f);
    EXPECT_EQ(lines.front(), "Read as Windows-1252, tab-separated: 3 lines; roles from \"Roles\"");
    EXPECT_EQ(lines.back(),
              "line 3: Roles \"Flagger\" names no role (Instructor, Timing, Grid, Start, Captain)");
}

TEST(ReadRolesFile, RowsThatNameNoOneAreLeftOutAndSaidSo) {
    const RolesFile f = ReadRolesFile("Last Name,Number,Timing\n,5,yes\nLee,x,yes\nPark,7,yes\n");
    ASSERT_TRUE(f.succeeded());
    ASSERT_EQ(f.members.size(), 1u);
    EXPECT_EQ(Trimmed(f.members[0].last), "Park");
    EXPECT_EQ(RolesFileLines(f), (std::vector<std::string>{
                                     "Read as UTF-8, comma-separated: 4 lines; roles from \"Timing\"",
                                     "line 2: no last name: the row is left out",
                                     "line 3: Number \"x\" does not read as a number: the row is left out",
                                 }));
}

TEST(ReadRolesFile, FilesThatHoldNoRolesAreRefused) {
    const struct {
        std::string bytes;
        std::vector<std::string> errors;
    } cases[] = {
        {"", {"the file is empty: a header line naming the columns is needed"}},
        {"First Name,Last Name,Class\nAnn,Lee,CS\n",
         {"line 1: the header line names no role column (Instructor, Timing, Grid, Start, Captain) and no Roles "
          "column listing them"}},
        {"Number,Timing\n12,yes\n",
         {"line 1: the header line names no last-name column (\"Last Name\", \"Surname\", ...) and no name column "
          "(\"Name\", \"Driver\")"}},
        {"Last,Timing\n\"Lee,yes\n", {"line 2: a quoted field is not closed before the end of the file"}},
    };
    // In the last case the opening quote takes the newline into the field, so the text ends inside
    // it.
    for (const auto& c : cases) {
        const RolesFile f = ReadRolesFile(c.bytes);
        EXPECT_FALSE(f.succeeded()) << c.bytes;
        // Holds even where a data row could be read, as with Ann Lee.
        EXPECT_TRUE(f.members.empty());
        EXPECT_EQ(RolesFileErrorLines(f), c.errors) << c.bytes;
    }
}

TEST(ReadRolesFile, AListLongerThanAnyClubsIsRefused) {
    std::string bytes = "Last,Timing\n";
    // Running k up to the limit itself makes one row too many: L0 to L10000 are 10001 members.
    for (std::size_t k = 0; k <= zemlok::exchange::MaxRolesRows; ++k) bytes += "L" + std::to_string(k) + ",y\n";
    const RolesFile f = ReadRolesFile(bytes);
    EXPECT_EQ(RolesFileErrorLines(f), std::vector<std::string>{"more than 10000 members: no club lists so many"});
    // Cutting off the last row leaves L0 to L9999, exactly the limit, which is accepted.
    bytes.resize(bytes.rfind("L10000"));
    EXPECT_EQ(ReadRolesFile(bytes).members.size(), zemlok::exchange::MaxRolesRows);
}

TEST(ReadRolesFile, TheDefaultFileStandsBesideTheDataFile) {
    // The extension gives way to the suffix and the folder stays; a name without an extension just
    // gets the suffix added.
    EXPECT_EQ(zemlok::exchange::DefaultRolesPath("/events/SPRING.DAT"), "/events/SPRING-roles.csv");
    EXPECT_EQ(zemlok::exchange::DefaultRolesPath("spring"), "spring-roles.csv");
}

}  // namespace
