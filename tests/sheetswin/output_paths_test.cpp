// Where the window's jobs write: beside the data file, named after it.
#include <gtest/gtest.h>

#include "sheetswin/output_paths.h"

namespace {

using sheets::SheetKind;

TEST(OutputPaths, NamedAfterTheDataFileInItsFolder) {
    struct Case {
        const char* dataFile;
        const char* groups;
        const char* csv;
    };
    const Case cases[] = {
        {"/events/ROSTER.DAT", "/events/ROSTER-groups.pdf", "/events/ROSTER.csv"},
        {"ROSTER.DAT", "ROSTER-groups.pdf", "ROSTER.csv"},                // as New may take a typed name
        {"/events/roster", "/events/roster-groups.pdf", "/events/roster.csv"},  // no extension
        {"/events/spring.2024.dat", "/events/spring.2024-groups.pdf", "/events/spring.2024.csv"},  // the last one goes
        {"/my.events/ROSTER", "/my.events/ROSTER-groups.pdf", "/my.events/ROSTER.csv"},  // a dot in a folder stays
        {"/events/.roster", "/events/.roster-groups.pdf", "/events/.roster.csv"},  // a hidden name is all stem
        {"/ROSTER.DAT", "/ROSTER-groups.pdf", "/ROSTER.csv"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dataFile);
        EXPECT_EQ(zemlok::SheetPathFor(c.dataFile, SheetKind::Groups), c.groups);
        EXPECT_EQ(zemlok::ExportPathFor(c.dataFile), c.csv);
    }
}

TEST(OutputPaths, EachSheetHasItsOwnName) {
    EXPECT_EQ(zemlok::SheetPathFor("/e/ROSTER.DAT", SheetKind::Checkin), "/e/ROSTER-checkin.pdf");
    EXPECT_EQ(zemlok::SheetPathFor("/e/ROSTER.DAT", SheetKind::Classes), "/e/ROSTER-classes.pdf");
    EXPECT_EQ(zemlok::SheetPathFor("/e/ROSTER.DAT", SheetKind::All), "/e/ROSTER-all.pdf");
    EXPECT_EQ(zemlok::WorkerSheetPathFor("/e/ROSTER.DAT"), "/e/ROSTER-workers.pdf");
}

}  // namespace
