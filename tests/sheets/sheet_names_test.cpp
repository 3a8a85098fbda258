/*
 * Checks the lookups that turn words and paths into sheet kinds, papers and formats. Names match
 * whole and without regard to case, and what is not known gives nullopt. For kinds the way back is
 * checked too: the table from SheetKinds must agree with SheetKindName and SheetKindTitle, and a
 * kind's name must lead to that kind again.
 */
#include <gtest/gtest.h>

#include "sheets/sheets.h"

namespace {

using sheets::Paper;
using sheets::SheetFormat;
using sheets::SheetKind;

TEST(SheetNames, KindsByName) {
    const struct {
        const char* name;
        std::optional<SheetKind> kind;
    } cases[] = {
        {"groups", SheetKind::Groups},   {"checkin", SheetKind::Checkin},
        {"classes", SheetKind::Classes}, {"all", SheetKind::All},
        {"GROUPS", SheetKind::Groups},   {"group", std::nullopt},
        {"check-in", std::nullopt},      {"", std::nullopt},
        {"all ", std::nullopt},
    };
    // Nothing is trimmed or completed: "all " with its space and the shortened "group" both give
    // nullopt.
    for (const auto& c : cases) EXPECT_EQ(sheets::SheetKindNamed(c.name), c.kind) << c.name;
    for (SheetKind k :
         {SheetKind::Groups, SheetKind::Checkin, SheetKind::Classes, SheetKind::All}) {
        EXPECT_EQ(sheets::SheetKindNamed(sheets::SheetKindName(k)), k);
    }
}

// The table of kinds: each kind once, in the order All prints them and All last, each with a name
// and a title of its own and a text of what it holds.
TEST(SheetNames, EveryKindOnceWithItsOwnNameAndTitle) {
    const std::vector<sheets::SheetKindText> kinds = sheets::SheetKinds();
    // The size is asserted, not just expected, because back() on an empty table would be
    // undefined.
    ASSERT_EQ(kinds.size(), 4u);
    EXPECT_EQ(kinds.back().kind, SheetKind::All);
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        SCOPED_TRACE(std::string(kinds[i].name));
        // A kind's enum value is also its index in the table, so All, last of four, has the value
        // 3. Moving a row or an enumerator alone fails here.
        EXPECT_EQ(static_cast<std::size_t>(kinds[i].kind), i);
        EXPECT_EQ(sheets::SheetKindName(kinds[i].kind), kinds[i].name);
        EXPECT_EQ(sheets::SheetKindTitle(kinds[i].kind), kinds[i].title);
        EXPECT_FALSE(kinds[i].holds.empty());
        // Comparing with the earlier rows only is enough to meet each pair once: row 3 is held
        // against rows 0, 1 and 2.
        for (std::size_t j = 0; j < i; ++j) {
            EXPECT_NE(kinds[i].name, kinds[j].name);
            EXPECT_NE(kinds[i].title, kinds[j].title);
        }
    }
    EXPECT_EQ(sheets::SheetKindTitle(SheetKind::Checkin), "Check-in sheet");
    EXPECT_EQ(sheets::SheetKindTitle(SheetKind::All), "All three sheets");
}

// A real size such as legal is still nullopt here, whereas SystemPaper answers A4 when the system
// is set to it.
TEST(SheetNames, PapersByName) {
    EXPECT_EQ(sheets::PaperNamed("a4"), Paper::A4);
    EXPECT_EQ(sheets::PaperNamed("A4"), Paper::A4);
    EXPECT_EQ(sheets::PaperNamed("letter"), Paper::Letter);
    EXPECT_EQ(sheets::PaperNamed("Letter"), Paper::Letter);
    EXPECT_EQ(sheets::PaperNamed("a5"), std::nullopt);
    EXPECT_EQ(sheets::PaperNamed("legal"), std::nullopt);
    EXPECT_EQ(sheets::PaperNamed(""), std::nullopt);
}

// Only the part after the last dot counts: "list.pdf.bak" is no PDF, and a bare "pdf" has no
// extension at all.
TEST(SheetNames, FormatByExtension) {
    const struct {
        const char* path;
        std::optional<SheetFormat> format;
    } cases[] = {
        {"ROSTER-groups.pdf", SheetFormat::Pdf},
        {"/tmp/x/SHEET.PDF", SheetFormat::Pdf},
        {"list.txt", SheetFormat::Text},
        {"list.TXT", SheetFormat::Text},
        {"list.text", std::nullopt},
        {"pdf", std::nullopt},
        {"list.pdf.bak", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(sheets::SheetFormatOf(c.path), c.format) << c.path;
}

}  // namespace
