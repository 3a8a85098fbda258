// Results of any size in the window's list: an import with findings on every line shows the
// first few hundred and says how many more there are; the list never holds more rows than it
// can take; and a terminating signal that comes while a file is read stops the import with
// nothing written.
#include "sheets_scenario.h"

namespace {

using namespace sheets_scenario;
using testing_support::ReadFile;
using testing_support::WriteFile;

// 200 late entrants, each with a first name and a car too long for their fields: 400 findings.
std::string ManyFindings() {
    std::string csv = "First Name,Last Name,Number,Vehicle\r\n";
    for (int k = 0; k < 200; ++k)
        csv += "Bartholomew-Jonas,Lee" + std::to_string(k) + "," + std::to_string(k + 1) + ",Mazda MX-5 Miata Club Edition\r\n";
    return csv;
}

TEST(LongResults, AnImportWithFindingsOnEveryLineShowsTheFirstFewHundred) {
    SheetsRun t;
    WriteFile(t.file("late.csv"), ManyFindings());
    t.startWith({});
    t.importFile(t.file("late.csv"));
    t.then([&] {
        const Rows rows = t.result();
        EXPECT_TRUE(t.resultHolds("... and 100 more")) << t.resultText();
        EXPECT_TRUE(t.resultHolds("200 entrants imported, 400 warnings"));
        EXPECT_TRUE(t.resultHolds("line 2: First Name \"Bartholomew-Jonas\" cut to 15 characters: \"Bartholomew-Jon\""));
        // The last finding shown is the 300th: line 151's car.
        EXPECT_TRUE(t.resultHolds("line 151: Vehicle \"Mazda MX-5 Miata Club Edition\" cut to 15 characters: \"Mazda MX-5 Miat\""));
        EXPECT_FALSE(t.resultHolds("line 152: First Name \"Bartholomew-Jonas\" cut to 15 characters: \"Bartholomew-Jon\""));
        EXPECT_EQ(t.h.roster.RosterCount(), 200);
        EXPECT_EQ(t.mainRows().size(), 200u);
    });
    t.run();
}

// SIGTERM while the import reads a large file: the reading stops at once, the roster, the data
// file and the main list stay as they were, and the program ends at its next wait.
TEST(LongResults, ATerminatingSignalDuringTheImportStopsItWithNothingWritten) {
    SheetsRun t;
    WriteFile(t.file("late.csv"), ManyFindings());
    t.startWith(Field());
    t.press(sw::Importcmd);
    t.then([&] {
        testing_support::ReplaceNameBoxText(t.h.backend, t.file("late.csv"));
        t.h.backend.then([&] { t.h.backend.terminationPending = true; });
        testing_support::ClickOK(t.h.backend);
    });
    t.then([&] {
        EXPECT_TRUE(t.resultHolds("the import was stopped: the program is ending")) << t.resultText();
        EXPECT_EQ(ReadFile(t.dataFile), RecordsBytes(Field()));
        EXPECT_EQ(t.h.roster.RosterCount(), 5);
        EXPECT_EQ(t.mainRows().size(), 5u);
    });
    t.run();
}

}  // namespace
