// The jobs that write an output beside the roster, the export and the print, on both stores: never
// over the data file or the class file under any name, an output that exists replaced only after
// a Yes, an output another program holds left as it is, what the reading of the roster left out
// told only where the roster was read; and the check, which writes nothing.
#include <sys/file.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "jobs/check_job.h"
#include "jobs/export_job.h"
#include "jobs/print_job.h"
#include "job_fixture.h"
#include "sheets/sheet_fixtures.h"

namespace {

using namespace jobfix;
using namespace zemlok::jobs;

// The PDF module the print requests name: this build's, which a test program stands beside none of.
class OutputJobs : public EventFolder {
protected:
    PrintRequest PrintTo(const std::string& path, bool yes = true) {
        return {.kind = sheets::SheetKind::Checkin, .output = path, .ask = [yes](const Question&) { return yes; }, .pdf = pdf};
    }
    sheets::PdfModule pdf{ZEMLOK_PDF_MODULE_FILE};
};

const std::vector<EntrantRecord> kRoster = {Entrant("Ann", "Lee", 12, 1, 1), Entrant("Bob", "Ray", 7, 0, 2)};

ExportRequest ExportTo(const std::string& path, bool yes = true) {
    return {.output = path, .ask = [yes](const Question& q) {
                EXPECT_EQ(q.kind, Question::Kind::ReplaceOutput);
                return yes;
            }};
}

TEST_F(OutputJobs, NoOutputReplacesTheDataFileOrTheClassFileUnderAnyName) {
    std::filesystem::create_symlink("Class.txt", dir.file("classes.csv"));
    std::filesystem::create_symlink("R.DAT", dir.file("data.txt"));
    for (Kind kind : BothKinds) {
        SCOPED_TRACE(NameOf(kind));
        Write("R.DAT", Bytes(kRoster));
        Store store(files, kind, "R.DAT");
        const Outcome exported = jobs::Run(ExportTo("classes.csv"), *store);
        EXPECT_EQ(exported.status, Status::Refused);
        EXPECT_EQ(Err(exported), (Lines{"classes.csv: the output would replace the class file"}));
        EXPECT_EQ(Window(exported), (Lines{"classes.csv is the class file itself.  Nothing was written."}));
        const Outcome printed = jobs::Run(PrintTo("data.txt"), *store);
        EXPECT_EQ(Err(printed), (Lines{"data.txt: the sheet would replace the data file.  Nothing was printed."}));
        EXPECT_EQ(Window(printed), (Lines{"data.txt is the data file itself.  Nothing was written."}));
        EXPECT_EQ(Read("Class.txt"), kClassFile);
        EXPECT_EQ(Read("R.DAT"), Bytes(kRoster));
        EXPECT_TRUE(std::filesystem::is_symlink(dir.file("classes.csv")) && std::filesystem::is_symlink(dir.file("data.txt")));
    }
}

// The event's files beside the data file that the jobs read, the club's groups file and the roles
// file, are kept where they exist; where they do not, their names are outputs like any other.
TEST_F(OutputJobs, NoOutputReplacesTheEventsGroupsFileOrRolesFile) {
    const char* const rules = "Together: Stock, CS\n";
    const char* const roles = "Name,Timing\nAnn Lee,yes\n";
    for (Kind kind : BothKinds) {
        SCOPED_TRACE(NameOf(kind));
        Write("R.DAT", Bytes(kRoster));
        Store store(files, kind, "R.DAT");
        EXPECT_EQ(jobs::Run(PrintTo("groups.txt"), *store).status, Status::Done);
        EXPECT_EQ(jobs::Run(ExportTo("R-roles.csv"), *store).status, Status::Done);

        Write("groups.txt", rules);
        Write("R-roles.csv", roles);
        const Outcome printed = jobs::Run(PrintTo("groups.txt"), *store);
        EXPECT_EQ(printed.status, Status::Refused);
        EXPECT_EQ(Window(printed), (Lines{"groups.txt is the groups file itself.  Nothing was written."}));
        const Outcome exported = jobs::Run(ExportTo("R-roles.csv"), *store);
        EXPECT_EQ(exported.status, Status::Refused);
        EXPECT_EQ(Err(exported), (Lines{"R-roles.csv: the output would replace the roles file"}));
        EXPECT_EQ(Read("groups.txt"), rules);
        EXPECT_EQ(Read("R-roles.csv"), roles);
        std::filesystem::remove(dir.file("groups.txt"));
        std::filesystem::remove(dir.file("R-roles.csv"));
    }
}

TEST_F(OutputJobs, AnOutputThatExistsIsReplacedOnlyAfterAYes) {
    Write("R.DAT", Bytes(kRoster));
    Store store(files, Kind::Held, "R.DAT");
    for (const std::string name : {"R.csv", "R.txt"}) {
        SCOPED_TRACE(name);
        Write(name, "an older file");
        const Outcome kept = name == "R.csv" ? jobs::Run(ExportTo(name, false), *store) : jobs::Run(PrintTo(name, false), *store);
        EXPECT_FALSE(kept.written);
        EXPECT_EQ(Window(kept), (Lines{name + " is kept as it was.  Nothing was written."}));
        EXPECT_EQ(Read(name), "an older file");
        const Outcome replaced = name == "R.csv" ? jobs::Run(ExportTo(name), *store) : jobs::Run(PrintTo(name), *store);
        EXPECT_TRUE(replaced.written);
        EXPECT_NE(Read(name), "an older file");
    }
    EXPECT_EQ(Window(jobs::Run(ExportTo("R.csv"), *store)), (Lines{"2 entrants exported to R.csv"}));
    EXPECT_EQ(Window(jobs::Run(PrintTo("R.txt"), *store)), (Lines{"Check-in sheet of 2 entrants written to R.txt"}));
}

// R.csv is a file another program has open (its lock taken through a descriptor of its own, as a
// second process would): refused, told as the file in use, and left.
TEST_F(OutputJobs, AnOutputAnotherProgramHoldsIsLeftAsItIs) {
    Write("R.DAT", Bytes(kRoster));
    Write("R.csv", "the other program's roster");
    const int other = ::open(dir.file("R.csv").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);
    for (Kind kind : BothKinds) {
        SCOPED_TRACE(NameOf(kind));
        Store store(files, kind, "R.DAT");
        const Outcome out = jobs::Run(ExportTo("R.csv"), *store);
        EXPECT_EQ(out.status, Status::Refused);
        EXPECT_FALSE(out.written);
        EXPECT_EQ(Err(out), (Lines{"R.csv: the file is in use by another program (it may be open in zemlok)",
                                   "nothing was written."}));
        EXPECT_EQ(Window(out), (Lines{"R.csv: Permission denied", "Nothing was written."}));
        EXPECT_EQ(Read("R.csv"), "the other program's roster");
    }
    ::close(other);
}

// The last step of an output's replacement, the flush of its folder after the rename, fails: the
// new file is in place, and both front ends say that it holds what was written but may not be
// safe on disk, never that nothing was written. A flush before the rename leaves nothing.
TEST_F(OutputJobs, AnOutputWhoseLastStepFailsIsInPlaceButNotSureOnDisk) {
    Write("R.DAT", Bytes(kRoster));
    for (Kind kind : BothKinds) {
        for (const std::string name : {"R.csv", "R.txt"}) {
            SCOPED_TRACE(std::string(NameOf(kind)) + ", " + name);
            Store store(files, kind, "R.DAT");
            const auto run = [&] {
                std::filesystem::remove(dir.file(name));
                return name == "R.csv" ? jobs::Run(ExportTo(name), *store) : jobs::Run(PrintTo(name), *store);
            };
            files.clearFaults();
            ASSERT_TRUE(run().written);
            const std::string whole = Read(name);
            const int flushes = files.count(testfiles::Op::Flush);
            ASSERT_EQ(flushes, 2) << "the file's flush and its folder's";

            files.failNth(testfiles::Op::Flush, flushes, EIO);
            const Outcome last = run();
            EXPECT_EQ(last.status, Status::Refused);
            EXPECT_TRUE(last.written);
            EXPECT_TRUE(last.uncertain);
            EXPECT_EQ(Read(name), whole);
            const Lines told = {name + ": Device I/O error",
                                name == "R.csv" ? "R.csv holds the exported entrants, but the system could not make "
                                                  "sure that they are safe on disk."
                                                : "R.txt holds the new sheet, but the system could not make sure that "
                                                  "it is safe on disk."};
            EXPECT_EQ(Window(last), told);
            EXPECT_EQ(Err(last), told);
            EXPECT_EQ(Out(last), Lines{});

            files.failNth(testfiles::Op::Flush, 1, EIO);
            const Outcome first = run();
            EXPECT_FALSE(first.written);
            EXPECT_FALSE(first.uncertain);
            EXPECT_EQ(Window(first), (Lines{name + ": Device I/O error", "Nothing was written."}));
            EXPECT_FALSE(std::filesystem::exists(dir.file(name)));
            files.clearFaults();
        }
    }
}

// zemlok-roster reads the data file and says what the reading left out; zemlok works on the roster
// it holds and reads nothing.
TEST_F(OutputJobs, WhatTheReadingLeftOutIsToldWhereTheRosterIsRead) {
    Write("R.DAT", Bytes({kRoster[0], Entrant("", "", 2), kRoster[1]}));
    const std::string left = "record 2 of the data file has a blank last name, so the roster ends before it: it and "
                             "the 1 record after it are not loaded";
    Store file(files, Kind::DataFile, "R.DAT");
    EXPECT_EQ(Err(jobs::Run(ExportTo("R.csv"), *file)), (Lines{"R.DAT: " + left + " (nor exported)"}));
    EXPECT_EQ(Err(jobs::Run(PrintTo("R.txt"), *file)), (Lines{"R.DAT: " + left + " (nor printed)"}));
    Store held(files, Kind::Held, "R.DAT");
    EXPECT_EQ(Window(jobs::Run(ExportTo("R.csv"), *held)), (Lines{"1 entrant exported to R.csv"}));
    // The check tells it in both.
    for (Kind kind : BothKinds) {
        Store store(files, kind, "R.DAT");
        const Outcome checked = jobs::Run(CheckRequest{}, *store);
        EXPECT_EQ(checked.status, Status::Found);
        EXPECT_EQ(Window(checked), (Lines{"1 finding", left})) << NameOf(kind);
        EXPECT_EQ(Out(checked), (Lines{left, "1 finding"})) << NameOf(kind);
    }
}

// A date that is no number of seconds is a setting as wrong as an option: nothing is read, and
// the window says that nothing was written.
TEST_F(OutputJobs, ASheetThatCannotBeDatedIsABadSetting) {
    const sheetfix::SourceDateEpoch epoch("yesterday");
    DataFileStore missing(files, "none.dat", "Class.txt");
    const Outcome out = jobs::Run(PrintTo("s.txt"), missing);
    EXPECT_EQ(out.status, Status::BadSetting);
    EXPECT_EQ(Err(out), (Lines{"SOURCE_DATE_EPOCH is not a number of seconds: yesterday"}));
    EXPECT_EQ(Window(out), (Lines{"SOURCE_DATE_EPOCH is not a number of seconds: yesterday", "Nothing was written."}));
    EXPECT_EQ(dir.names(), (Lines{"Class.txt"}));
}

TEST_F(OutputJobs, TheExportToStandardOutputIsTheOutcomesText) {
    Write("R.DAT", Bytes({kRoster[0]}));
    DataFileStore store(files, "R.DAT", "Class.txt");
    const Outcome out = jobs::Run(ExportRequest{}, store);
    EXPECT_EQ(out.status, Status::Done);
    EXPECT_FALSE(out.written);
    EXPECT_TRUE(out.text.starts_with("First Name,Last Name,Number,Class"));
    EXPECT_NE(out.text.find("Ann,Lee,12,CS"), std::string::npos);
    EXPECT_EQ(Out(out), Lines{});
}

// A data file that cannot be read: the check says so in both styles; the window that the roster
// was not checked.
TEST_F(OutputJobs, ACheckThatCannotReadTheDataFileSaysSo) {
    std::filesystem::create_directory(dir.file("R.DAT"));
    DataFileStore store(files, "R.DAT", "Class.txt");
    const Outcome out = jobs::Run(CheckRequest{}, store);
    EXPECT_EQ(out.status, Status::Refused);
    EXPECT_EQ(Err(out), (Lines{"R.DAT: Bad file name"}));
    EXPECT_EQ(Window(out), (Lines{"R.DAT: Bad file name", "The roster was not checked."}));
}

}  // namespace
