// File errors in the window's jobs: the message in a box, the program going on, the data file as
// it was; and the import's write of the data file failing, after which the roster in memory, the
// main list and the data file still agree.
#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <new>

#include "files/file_operations.h"
#include "platform/faulty_files.h"
#include "platform/file_error.h"
#include "screens/names.h"
#include "sheets/sheet_date.h"
#include "sheets/sheet_fixtures.h"
#include "sheets_scenario.h"

namespace sw = zemlok::screens::sheets_window;

namespace {

using namespace sheets_scenario;
using testing_support::ReadFile;
using testing_support::WriteFile;

const std::string LateEntries = "First Name,Last Name,Number,Class\r\nFay,Ng,21,Stock\r\nGus,Orr,22,Open\r\n";

// After an error: the window still works, and the data file is as it was.
void ThenTheWindowStillWorks(SheetsRun& t) {
    t.press(sw::Checkcmd);
    t.then([&t] {
        EXPECT_EQ(t.result().front(), "2 findings");
        EXPECT_EQ(ReadFile(t.dataFile), RecordsBytes(Field()));
    });
}

// A job that fails for another cause than a file shows its message as well, writes nothing and
// ends nothing: the window and the program go on.
TEST(JobErrors, ASheetThatCannotBeMadeShowsWhyAndTheProgramGoesOn) {
    const struct {
        const char* name;
        const char* epoch;  // SOURCE_DATE_EPOCH
        std::string message;
    } cases[] = {
        {"a date that is no number of seconds", "yesterday", "SOURCE_DATE_EPOCH is not a number of seconds: yesterday"},
        {"a date past the year 9999", "253402300800", "SOURCE_DATE_EPOCH is not a number of seconds: 253402300800"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const sheetfix::SourceDateEpoch epoch(c.epoch);
        SheetsRun t;
        t.startWith(Field());
        t.press(sw::PrintAllcmd);
        t.then([&] {
            EXPECT_TRUE(t.screenShows(c.message));
            EXPECT_EQ(t.result(), SheetsRun::shown({c.message, "Nothing was written."}));
            EXPECT_FALSE(std::filesystem::exists(t.file("ROSTER-all.pdf")));
            t.h.backend.key(forms::KeyCode::Enter);  // the message box's OK
        });
        ThenTheWindowStillWorks(t);
        t.run();
    }
}

TEST(JobFileErrors, ShowTheirMessageAndTheProgramGoesOn) {
    struct Case {
        const char* name;
        forms::ControlId<forms::Button> button;
        const char* file;  // the file the job fails on
        bool folder;       // a folder stands in its place (else nothing does)
        std::string message;
    };
    const Case cases[] = {
        {"a sheet", sw::PrintGroupscmd, "ROSTER-groups.pdf", true, "Bad file name"},
        {"the export", sw::Exportcmd, "ROSTER.csv", true, "Bad file name"},
        {"the import's CSV file", sw::Importcmd, "late.csv", true, "Bad file name"},
        {"a missing CSV file", sw::Importcmd, "late.csv", false, "File not found"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SheetsRun t;
        if (c.folder) std::filesystem::create_directory(t.file(c.file));
        t.startWith(Field());
        if (c.button.name == sw::Importcmd.name) t.importFile(t.file("late.csv"));
        else t.press(c.button);
        t.then([&] {
            EXPECT_TRUE(t.screenShows(c.message));
            EXPECT_TRUE(t.screenShows(zemlok::FileAlertTitle));
            EXPECT_EQ(t.result().front(), SheetsRun::shown({t.file(c.file) + ": " + c.message}).front())
                << t.resultText();
            t.h.backend.key(forms::KeyCode::Enter);  // the message box's OK
        });
        // Still running, the window still working: the check after the error.
        t.press(sw::Checkcmd);
        t.then([&] {
            EXPECT_EQ(t.result().front(), "2 findings");
            EXPECT_EQ(ReadFile(t.dataFile), RecordsBytes(Field()));
            EXPECT_EQ(t.h.roster.RosterCount(), 5);
        });
        t.run();
    }
}

// One import of two entrants whose write of the data file fails at call k of one kind.
struct FaultedImport {
    int calls = 0;          // calls of that kind the run made
    bool written = false;   // the data file holds the imported entrants
    bool messageShown = false;
};

FaultedImport RunImport(testfiles::Op op, int k, int err) {
    FaultedImport out;
    SheetsRun t;
    WriteFile(t.file("late.csv"), LateEntries);
    t.startWith(Field());
    t.press(sw::Importcmd);
    t.then([&] {
        testing_support::ReplaceNameBoxText(t.h.backend, t.file("late.csv"));
        // Armed just before OK: the calls counted are the import's own.
        t.h.backend.then([&t, op, k, err] {
            t.h.files.clearFaults();
            if (k > 0) t.h.files.failNth(op, k, err);
        });
        testing_support::ClickOK(t.h.backend);
    });
    t.then([&] {
        out.calls = t.h.files.count(op);
        t.h.files.clearFaults();
        if (k > 0) {
            out.messageShown = t.screenShows(platform::MessageForErrno(err));
            t.h.backend.key(forms::KeyCode::Enter);
        }
    });
    t.then([&] {
        const std::vector<zemlok::EntrantRecord> onDisk = testing_support::ReadDataFile(t.dataFile);
        const auto held = t.h.roster.Entrants();
        // Memory, disk and the main list agree, whichever roster they hold.
        EXPECT_EQ(RecordsBytes(onDisk), RecordsBytes({held.begin(), held.end()}));
        EXPECT_EQ(t.mainRows().size(), onDisk.size());
        EXPECT_TRUE(onDisk.size() == 5 || onDisk.size() == 7) << onDisk.size() << " records";
        out.written = onDisk.size() == 7;
        // The outcome on the first row: the count imported, or the error that stopped it.
        const Rows rows = t.result();
        ASSERT_FALSE(rows.empty());
        if (out.written) {
            EXPECT_EQ(rows.front(), "2 entrants imported, 0 warnings") << t.resultText();
        } else {
            EXPECT_NE(rows.front().find(t.dataFile), std::string::npos) << t.resultText();
            EXPECT_NE(std::find(rows.begin(), rows.end(), "0 entrants imported, 0 warnings"), rows.end()) << t.resultText();
        }
        EXPECT_EQ(t.h.tk.activeWindow(), sw::Window);
    });
    t.run();
    return out;
}

// A write failing at each of its steps is the import job's (tests/jobs); here, what the window
// does with it: the message in a box, the main list holding what the roster and the data file
// hold. The last flush, of the folder after the rename, leaves the new file in place: the roster
// keeps the imported entrants rather than going back to a roster the file no longer holds.
TEST(ImportWriteFaults, ShowTheirMessageAndTheMainListKeepsInStep) {
    const FaultedImport first = RunImport(testfiles::Op::Write, 1, ENOSPC);
    EXPECT_TRUE(first.messageShown);
    EXPECT_FALSE(first.written);
    const FaultedImport lastFlush = RunImport(testfiles::Op::Flush, RunImport(testfiles::Op::Flush, 0, EIO).calls, EIO);
    EXPECT_TRUE(lastFlush.messageShown);
    EXPECT_TRUE(lastFlush.written);
}

}  // namespace
