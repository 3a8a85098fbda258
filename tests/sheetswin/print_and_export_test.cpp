// The print buttons and Export CSV on a small roster: each file written beside the data file,
// named after it, read back (the PDFs with pdftotext); the list naming the file written; an
// existing file replaced only after a Yes to a question that names it; the data file never
// touched; the check's count first.
#include <cerrno>
#include <filesystem>

#include "exchange/import_job.h"
#include "files/file_operations.h"
#include "platform/file_error.h"
#include "screens/names.h"
#include "sheets/pdf/pdf_tools.h"
#include "sheets_scenario.h"

namespace sw = zemlok::screens::sheets_window;

namespace {

using namespace sheets_scenario;
using testing_support::ReadFile;
using testing_support::WriteFile;

class PrintAndExport : public Scenario {};

std::string PdfText(const std::string& path) { return pdftools::Run({"pdftotext", "-layout", "-enc", "UTF-8", path, "-"}); }

TEST_F(PrintAndExport, EachPrintButtonWritesItsSheetAsAPdfBesideTheDataFile) {
    struct Case {
        forms::ControlId<forms::Button> button;
        const char* file;
        const char* said;
        std::vector<std::string> shows;  // besides the title, the data file's name
    };
    const Case cases[] = {
        {sw::PrintGroupscmd, "ROSTER-groups.pdf", "Groups sheet", {"Run groups", "Not grouped", "Adams", "Baker"}},
        {sw::PrintCheckincmd, "ROSTER-checkin.pdf", "Check-in sheet", {"Check-in", "Adams", "Moss"}},
        // The class names come from the class file the program read.
        {sw::PrintClassescmd, "ROSTER-classes.pdf", "Classes sheet", {"Classes", "Modified", "Stock", "Open"}},
        {sw::PrintAllcmd, "ROSTER-all.pdf", "All three sheets", {"Run groups", "Check-in", "Classes"}},
    };
    startWith(Field());
    for (const Case& c : cases) {
        press(c.button);
        then([&, c] {
            SCOPED_TRACE(c.file);
            const std::string path = file(c.file);
            EXPECT_EQ(result(), shown({std::string(c.said) + " of 5 entrants written to " + path}));
            ASSERT_TRUE(std::filesystem::exists(path));
            const std::string text = PdfText(path);
            EXPECT_NE(text.find("ROSTER.DAT"), std::string::npos) << "no title";
            for (const std::string& s : c.shows) EXPECT_NE(text.find(s), std::string::npos) << s;
        });
    }
    then([&] {
        EXPECT_EQ(ReadFile(dataFile), RecordsBytes(Field()));
        EXPECT_EQ(h.tk.activeWindow(), sw::Window);
    });
    run();
}

TEST_F(PrintAndExport, AnExistingFileIsReplacedOnlyAfterAYesAndNoIsTheDefault) {
    const std::string sheet = file("ROSTER-groups.pdf");
    const std::string csv = file("ROSTER.csv");
    WriteFile(sheet, "an older sheet");
    WriteFile(csv, "First Name,Last Name\r\nthe registration export\r\n");
    startWith(Field());
    press(sw::PrintGroupscmd);
    then([&] {
        EXPECT_TRUE(screenShows("ROSTER-groups.pdf already exists.  Replace it?"));
        EXPECT_TRUE(screenShows(zemlok::FileAlertTitle));
        h.backend.key(forms::KeyCode::Enter);  // the default: No
    });
    then([&] {
        EXPECT_EQ(ReadFile(sheet), "an older sheet");
        EXPECT_EQ(result(), shown({sheet + " is kept as it was.  Nothing was written."}));
    });
    press(sw::Exportcmd);
    then([&] {
        EXPECT_TRUE(screenShows("ROSTER.csv already exists.  Replace it?"));
        h.backend.type("n");
    });
    then([&] { EXPECT_EQ(ReadFile(csv), "First Name,Last Name\r\nthe registration export\r\n"); });
    press(sw::PrintGroupscmd);
    answer(true);
    then([&] {
        EXPECT_TRUE(ReadFile(sheet).starts_with("%PDF-"));
        EXPECT_EQ(result(), shown({"Groups sheet of 5 entrants written to " + sheet}));
    });
    press(sw::Exportcmd);
    answer(true);
    then([&] { EXPECT_TRUE(ReadFile(csv).starts_with("First Name,Last Name,Number,Class")); });
    run();
}

TEST_F(PrintAndExport, ExportWritesTheRosterAsCsvThatImportsBackByteForByte) {
    std::vector<zemlok::EntrantRecord> field = Field();
    field[0].Lap = {61.25f, 60.5f, 0.1f};
    field[2].SN = {113, 0, 0};
    startWith(field);
    press(sw::Exportcmd);
    then([&] {
        const std::string csv = file("ROSTER.csv");
        EXPECT_EQ(result(), shown({"5 entrants exported to " + csv}));
        zemlok::exchange::ImportRequest request;
        const std::string bytes = ReadFile(csv);
        request.bytes = bytes;
        request.classItems = {"Stock", "Modified", "Open"};
        const auto back = zemlok::exchange::ImportEntrants(request);
        ASSERT_TRUE(back.succeeded());
        EXPECT_EQ(RecordsBytes(back.roster), RecordsBytes(field));
        EXPECT_EQ(ReadFile(dataFile), RecordsBytes(field));
    });
    run();
}

// The export's last step, the flush of its folder after the rename, fails: the file is in place,
// and the window says so beside the error, never that nothing was written.
TEST_F(PrintAndExport, AnExportWhoseLastStepFailsSaysTheFileHoldsItButMayNotBeSafe) {
    const std::string csv = file("ROSTER.csv");
    startWith(Field());
    then([&] { h.files.failNth(testfiles::Op::Flush, 2, EIO); });  // the file's own flush, then its folder's
    press(sw::Exportcmd);
    then([&] {
        EXPECT_TRUE(screenShows(platform::MessageForErrno(EIO)));
        h.backend.key(forms::KeyCode::Enter);
    });
    then([&] {
        h.files.clearFaults();
        EXPECT_EQ(result(), shown({csv + ": Device I/O error",
                                   csv + " holds the exported entrants, but the system could not make sure that "
                                         "they are safe on disk."}));
        EXPECT_TRUE(ReadFile(csv).starts_with("First Name,Last Name,Number,Class"));
        EXPECT_EQ(h.tk.activeWindow(), sw::Window);
    });
    run();
}

TEST_F(PrintAndExport, AnOutputNamedLikeTheDataFileIsRefused) {
    // A data file named ROSTER.csv would be replaced by its own export.
    dataFile = file("ROSTER.csv");
    startWith(Field());
    press(sw::Exportcmd);
    then([&] {
        EXPECT_EQ(result(), shown({dataFile + " is the data file itself.  Nothing was written."}));
        EXPECT_EQ(ReadFile(dataFile), RecordsBytes(Field()));
    });
    run();
}

TEST_F(PrintAndExport, CheckRosterListsItsFindingsOrNoFindings) {
    std::vector<zemlok::EntrantRecord> field = Field();
    field[4].IDCar = 12;  // Ed takes Bob's number
    startWith(field);
    press(sw::Checkcmd);
    then([&] {
        EXPECT_EQ(result(), shown({"3 findings",
                                   "car number 12 is used by 2 entrants: Bob Adams (entrant 2), Ed Lee (entrant 5)",
                                   "Di Baker (entrant 4, car 14) is in no run group while others are",
                                   "Ed Lee (entrant 5, car 12) is in no run group while others are"}));
        // The same roster, well kept: every entrant in a group, every number once.
        std::vector<zemlok::EntrantRecord> kept = Field();
        kept[3].GroupNo = 2;
        kept[4].GroupNo = 1;
        testing_support::UseDataFile(h.tk, h.state, dataFile, kept);
    });
    press(sw::Checkcmd);
    then([&] { EXPECT_EQ(result(), Rows{"No findings"}); });
    run();
}

// The event's groups file runs the drivers of one car together: they are no finding in one group;
// a groups file that cannot be taken leads the list, and the check goes on.
TEST_F(PrintAndExport, CheckRosterReadsTheGroupsFilesCoDriverRule) {
    std::vector<zemlok::EntrantRecord> field = Field();
    field[3].GroupNo = 2;
    field[4].GroupNo = 1;
    field[1].SN[0] = 13;  // Bob and Cy drive one car, both in group 1
    field[2].SN[0] = 12;
    testing_support::WriteFile(file("groups.txt"), "Co-drivers: together\n");
    startWith(field);
    press(sw::Checkcmd);
    then([&] {
        EXPECT_EQ(result(), Rows{"No findings"});
        testing_support::WriteFile(file("groups.txt"), "Co-drivers: sometimes\n");
    });
    press(sw::Checkcmd);
    then([&] {
        EXPECT_EQ(result(), shown({file("groups.txt") + ": line 1: co-drivers run \"apart\" or \"together\", not \"sometimes\"",
                                   "1 finding",
                                   "Bob Adams (entrant 2, car 12) and Cy Moss (entrant 3, car 13) share a car but are both in "
                                   "run group 1"}));
    });
    run();
}

TEST_F(PrintAndExport, CheckRosterListsLikelyCoDriversAndADriverTwiceInOneGroup) {
    std::vector<zemlok::EntrantRecord> field = Field();
    field[3].GroupNo = 2;
    field[4].GroupNo = 1;
    // Bob (12) and Ed, now 112, give one car and name no shared number; Cy is Ann again, in her group.
    zemlok::StoreText(field[1].ModCar, "Miata");
    zemlok::StoreText(field[1].CarColor, "Red");
    zemlok::StoreText(field[4].ModCar, "Miata");
    field[4].IDCar = 112;
    zemlok::StoreText(field[2].NameFirst, "Ann");
    zemlok::StoreText(field[2].NameLast, "Lee");
    field[2].GroupNo = 2;
    startWith(field);
    press(sw::Checkcmd);
    then([&] {
        EXPECT_EQ(result(), shown({"2 findings",
                                   "Bob Adams (entrant 2, car 12) and Ed Lee (entrant 5, car 112) may share one car "
                                   "(Miata, Red): if so, enter the shared number 112 for Bob Adams and 12 for Ed Lee",
                                   "Ann Lee is entered twice in run group 2, with car 11 (entrant 1) and car 13 "
                                   "(entrant 3): a driver cannot drive two cars of one group at once"}));
    });
    run();
}

TEST_F(PrintAndExport, CheckRosterTellsOfRecordsTheDataFileHoldsBeyondTheRoster) {
    std::vector<zemlok::EntrantRecord> kept = Field();
    kept[3].GroupNo = 2;
    kept[4].GroupNo = 1;
    startWith(kept);
    then([&] {
        // As File/Open leaves a file whose third record has a blank last name: two entrants held.
        std::vector<zemlok::EntrantRecord> file = kept;
        zemlok::StoreText(file[2].NameLast, "");
        testing_support::WriteDataFile(dataFile, file);
        testing_support::UseDataFile(h.tk, h.state, dataFile, {kept[0], kept[1]});
        testing_support::WriteDataFile(dataFile, file);
    });
    press(sw::Checkcmd);
    then([&] {
        EXPECT_EQ(result(), shown({"1 finding",
                                   "record 3 of the data file has a blank last name, so the roster ends before it: "
                                   "it and the 2 records after it are not loaded"}));
    });
    run();
}

}  // namespace
