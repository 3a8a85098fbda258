// Print workers: the worker sheet beside the data file from the roles file beside it; said so
// when there is none, or it holds no roles; a turn that cannot be staffed printed with its gaps
// and told in the list; the data file never touched.
#include <filesystem>

#include "sheets/pdf/pdf_tools.h"
#include "sheets_scenario.h"

namespace {

using namespace sheets_scenario;
using testing_support::ReadFile;
using testing_support::WriteFile;

// Every test gets a fresh program run and temporary folder, so a roles file or sheet left by one
// test is not found by another.
class PrintWorkers : public Scenario {};

// -layout keeps the words of a printed line together, so a whole heading can be searched for as
// one string; the closing "-" sends the text to standard output instead of a file.
std::string PdfText(const std::string& path) { return pdftools::Run({"pdftotext", "-layout", "-enc", "UTF-8", path, "-"}); }

// Two groups of 14, each holding a member for every slot of a turn (3 instructors, 2 timing,
// 2 grid, 1 start, 5 captains) and one worker; without the second group's starter unless all.
struct WorkField {
    std::vector<zemlok::EntrantRecord> entrants;
    std::string roles = "First Name,Last Name,Roles\r\n";

    explicit WorkField(bool all) {
        const char* staff[] = {"Instructor", "Instructor", "Instructor", "Timing", "Timing", "Grid", "Grid",
                               "Start", "Captain", "Captain", "Captain", "Captain", "Captain", ""};
        for (int g = 1; g <= 2; ++g) {
            for (int k = 0; k < 14; ++k) {
                // Everyone is called Pat, so the last name tells them apart: Driver100 to
                // Driver113 are group 1, Driver200 to Driver213 group 2.
                const std::string last = "Driver" + std::to_string(g * 100 + k);
                entrants.push_back(testing_support::MakeEntrant("Pat", last, g * 100 + k, 0, g, 60));
                // The empty last entry of staff gives no roles line, which leaves k = 13 as the
                // plain worker. With all false, Driver207 (g = 2, k = 7) also gets none: still an
                // entrant of group 2, but no starter.
                if (*staff[k] && (all || g == 1 || k != 7)) roles += "Pat," + last + "," + staff[k] + "\r\n";
            }
        }
    }
};

TEST_F(PrintWorkers, TheSheetOfAStaffedRosterBesideTheDataFile) {
    const WorkField field(true);
    WriteFile(file("ROSTER-roles.csv"), field.roles);
    startWith(field.entrants);
    press(sw::PrintWorkerscmd);
    then([&] {
        const std::string path = file("ROSTER-workers.pdf");
        const Rows rows = result();
        ASSERT_FALSE(rows.empty());
        // The path may make the line longer than one row, so just its first row is compared here;
        // the check that the file exists covers the rest.
        EXPECT_EQ(rows.front(), shown({"Worker sheet of 28 entrants written to " + path}).front());
        // The counts add up to group 2's 14 members: 3 + 2 + 2 + 1 + 5 = 13 with a role, and 1
        // worker.
        EXPECT_TRUE(resultHolds("Group 2 works while group 1 runs: staffed, 3 instructors for 0 novices, 2 timing, "
                                "2 grid, 1 start, 5 captains, 1 worker at 5 stations"))
            << resultText();
        ASSERT_TRUE(std::filesystem::exists(path));
        const std::string text = PdfText(path);
        EXPECT_NE(text.find("Group 2 works while group 1 runs"), std::string::npos);
        EXPECT_NE(text.find("Group 1 works while group 2 runs"), std::string::npos);
        EXPECT_EQ(text.find("NOT STAFFED"), std::string::npos);
        EXPECT_EQ(ReadFile(dataFile), RecordsBytes(field.entrants));
    });
    run();
}

TEST_F(PrintWorkers, ATurnThatCannotBeStaffedIsPrintedWithItsGapAndTold) {
    const WorkField field(false);
    WriteFile(file("ROSTER-roles.csv"), field.roles);
    startWith(field.entrants);
    press(sw::PrintWorkerscmd);
    then([&] {
        // One turn, not two: group 1 still has its starter, Driver107, for the turn in which group
        // 2 runs.
        EXPECT_TRUE(resultHolds("1 turn cannot be staffed: the sheet marks its empty slots NOT STAFFED.")) << resultText();
        EXPECT_TRUE(resultHolds("Start: 1 needed while group 1 runs, no member of group 2 holds it: 1 short"))
            << resultText();
        const std::string text = PdfText(file("ROSTER-workers.pdf"));
        EXPECT_NE(text.find("NOT STAFFED"), std::string::npos);
    });
    run();
}

TEST_F(PrintWorkers, NoRolesFileOrOneWithoutRolesIsSaidAndNothingWritten) {
    const WorkField field(true);
    // The roster is the staffed one, but field.roles is not written out, so the roles file is the
    // sole thing amiss.
    startWith(field.entrants);
    press(sw::PrintWorkerscmd);
    then([&] {
        EXPECT_TRUE(resultHolds("There is no roles file beside the data file: " + file("ROSTER-roles.csv") + "."))
            << resultText();
        EXPECT_TRUE(screenShows("Nothing was written."));
        // Written between the two presses, so the second one must look for the file anew. Its
        // header has the names but no role column.
        WriteFile(file("ROSTER-roles.csv"), "First Name,Last Name\r\nPat,Driver100\r\n");
    });
    press(sw::PrintWorkerscmd);
    then([&] {
        EXPECT_TRUE(resultHolds(file("ROSTER-roles.csv") +
                                ": line 1: the header line names no role column (Instructor, Timing, Grid, Start, "
                                "Captain) and no Roles column listing them"))
            << resultText();
        EXPECT_TRUE(resultHolds("Nothing was written.")) << resultText();
        // Checked after both presses, so it covers the absent file as well as the refused one.
        EXPECT_FALSE(std::filesystem::exists(file("ROSTER-workers.pdf")));
        EXPECT_EQ(ReadFile(dataFile), RecordsBytes(field.entrants));
        EXPECT_EQ(h.tk.activeWindow(), "Sheets");
    });
    // The presses and phases above are queued and run here; they hold field by reference, so it
    // must outlive this call.
    run();
}

}  // namespace
