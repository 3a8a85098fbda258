// The import job on both stores: entrants appended after the held ones, all or none; the
// refusals, each leaving the data file, the class file and the roster as they were; the one
// question for the whole import's duplicate car numbers; an append of nothing writes nothing; and
// the writes failing at each of their steps, after which the class file and the data file each
// hold their old content or their new, whole, a new data file never with the old class file, and
// a held roster agrees with the data file.
#include <algorithm>
#include <cerrno>
#include <optional>

#include "jobs/roster_import_job.h"
#include "job_fixture.h"
#include "platform/faulty_files.h"

namespace {

using namespace jobfix;
using namespace zemlok::jobs;

using ImportJob = EventFolder;

const std::vector<EntrantRecord> kHeld = {Entrant("Held", "One", 1), Entrant("Held", "Two", 2)};

ImportFileRequest Append(const std::string& csv) { return {.csvFile = csv, .mode = ImportMode::Append}; }

TEST_F(ImportJob, AppendsAfterTheHeldEntrantsAndSumsTheImportUp) {
    for (Kind kind : BothKinds) {
        SCOPED_TRACE(NameOf(kind));
        Write("R.DAT", Bytes(kHeld));
        Write("e.csv", "First Name,Last Name,Car #,Class\r\nAnn,Lee,12,cs\r\nBob,Ray,7,\r\n");
        Store store(files, kind, "R.DAT");
        const Outcome out = jobs::Run(Append("e.csv"), *store);
        EXPECT_EQ(out.status, Status::Done);
        EXPECT_TRUE(out.written);
        const std::vector<EntrantRecord> all = {kHeld[0], kHeld[1], Entrant("Ann", "Lee", 12, 1), Entrant("Bob", "Ray", 7, -1)};
        EXPECT_EQ(Read("R.DAT"), Bytes(all));
        EXPECT_EQ(Bytes(store.held()), Bytes(all));
        EXPECT_EQ(Window(out), (Lines{"2 entrants imported, 0 warnings", "Import of e.csv",
                                      "Read as UTF-8, comma-separated: 3 lines"}));
        EXPECT_EQ(Out(out), (Lines{"Read as UTF-8, comma-separated: 3 lines", "2 entrants imported, 0 warnings"}));
        EXPECT_EQ(Err(out), Lines{});
    }
}

TEST_F(ImportJob, CreateRefusesADataFileThatExistsAndReplaceReplacesIt) {
    Write("R.DAT", Bytes(kHeld));
    Write("e.csv", "Last,#\nNew,3\n");
    DataFileStore store(files, "R.DAT", "Class.txt");
    const Outcome refused = jobs::Run(ImportFileRequest{.csvFile = "e.csv"}, store);
    EXPECT_EQ(refused.status, Status::Refused);
    EXPECT_EQ(Err(refused), (Lines{"R.DAT: the data file already exists; give --append to add the entrants to it or "
                                   "--replace to replace it.  Nothing was imported."}));
    EXPECT_EQ(Read("R.DAT"), Bytes(kHeld));
    DataFileStore again(files, "R.DAT", "Class.txt");
    EXPECT_EQ(jobs::Run(ImportFileRequest{.csvFile = "e.csv", .mode = ImportMode::Replace}, again).status, Status::Done);
    EXPECT_EQ(Read("R.DAT"), Bytes({Entrant("", "New", 3, -1)}));
}

TEST_F(ImportJob, RefusalsImportNothingAndSayWhy) {
    std::string over = "Last\n";
    for (int i = 0; i < 201; ++i) over += "L" + std::to_string(i) + "\n";
    const struct {
        const char* name;
        std::string csv;
        std::string error;  // the first line of standard error starts so
        bool classNote;     // the window ends with where the classes come from
    } cases[] = {
        {"no last name", "First,Last\nAnn,\n", "e.csv: line 2: no last name", false},
        {"bad number", "Last,Number\nLee,12a\n", "e.csv: line 2: Number \"12a\" does not read as a number", false},
        {"unknown classes", "Last,Class\nLee,XS\nRay,EVX\nOx,xs\n", "e.csv: line 2: unknown class \"XS\"", true},
        {"malformed", "Last\n\"Lee\n", "e.csv: line 2: a quoted field is not closed", false},
        {"past 200 entrants", over, "e.csv: ", false},
        {"no header", "", "e.csv: the file is empty", false},
        {"no name column", "First\nAnn\n", "e.csv: line 1: the header line names no last-name column", false},
    };
    for (Kind kind : BothKinds) {
        // zemlok appends; zemlok-roster replaces too.
        for (ImportMode mode : {ImportMode::Append, ImportMode::Replace}) {
            if (kind == Kind::Held && mode == ImportMode::Replace) continue;
            for (const auto& c : cases) {
                SCOPED_TRACE(std::string(NameOf(kind)) + (mode == ImportMode::Append ? ", append: " : ", replace: ") + c.name);
                Write("R.DAT", Bytes(kHeld));
                Write("e.csv", c.csv);
                Store store(files, kind, "R.DAT");
                const Outcome out = jobs::Run(ImportFileRequest{.csvFile = "e.csv", .mode = mode}, *store);
                EXPECT_EQ(out.status, Status::Refused);
                EXPECT_FALSE(out.written);
                const Lines err = Err(out);
                ASSERT_GE(err.size(), 2u);
                EXPECT_TRUE(err.front().starts_with(c.error)) << err.front();
                EXPECT_EQ(err.back(), "nothing was imported; R.DAT is unchanged.");
                if (std::string(c.name) == "past 200 entrants") {
                    EXPECT_TRUE(err.front().ends_with("imported): a data file holds at most 200")) << err.front();
                }
                EXPECT_EQ(Out(out).back().substr(0, 21), "0 entrants imported, ");
                const Lines window = Window(out);
                EXPECT_EQ(window.front().substr(0, 21), "0 entrants imported, ");
                EXPECT_EQ(Lines(window.begin() + 1, window.begin() + 3),
                          (Lines{"Nothing was imported; the data file is unchanged.", "Import of e.csv"}));
                EXPECT_EQ(window.back().starts_with("The classes come from Class.txt, read at start-up"), c.classNote);
                EXPECT_EQ(Read("R.DAT"), Bytes(kHeld));
                EXPECT_EQ(Bytes(store.held()), Bytes(kHeld));
                EXPECT_EQ(Read("Class.txt"), kClassFile);
                EXPECT_EQ(dir.names(), (Lines{"Class.txt", "R.DAT", "e.csv"}));
            }
        }
    }
}

// Refused before the CSV file is read: the data file is the CSV file, or holds records the roster
// lacks (a blank last name ended it at record 2), which writing it back would drop.
TEST_F(ImportJob, NeitherTheCsvFileNorRecordsTheRosterLacksAreWrittenOver) {
    const std::vector<EntrantRecord> file = {Entrant("A", "One", 1), Entrant("B", "", 2), Entrant("C", "Three", 3)};
    for (Kind kind : BothKinds) {
        SCOPED_TRACE(NameOf(kind));
        Write("R.DAT", Bytes(file));
        Write("e.csv", "Last\nNew\n");
        Store store(files, kind, "R.DAT");
        const Outcome dropped = jobs::Run(Append("e.csv"), *store);
        EXPECT_EQ(dropped.status, Status::Refused);
        const std::string record = "record 2 of the data file has a blank last name, so the roster ends before it: it "
                                   "and the 1 record after it are not loaded";
        EXPECT_EQ(Err(dropped), (Lines{"R.DAT: " + record, "appending would drop those records.  Nothing was imported."}));
        EXPECT_EQ(Window(dropped), (Lines{"Nothing was imported; the data file is unchanged.", "Import of e.csv", record,
                                          "Appending would drop those records."}));
        EXPECT_EQ(Read("R.DAT"), Bytes(file));

        const Outcome itself = jobs::Run(
            ImportFileRequest{.csvFile = "R.DAT", .mode = kind == Kind::Held ? ImportMode::Append : ImportMode::Replace}, *store);
        EXPECT_EQ(itself.status, Status::Refused);
        EXPECT_EQ(Err(itself), (Lines{"R.DAT: the data file must be another file than the CSV file and the class file"}));
        EXPECT_EQ(Window(itself), (Lines{"That is the data file, not a CSV file.  Nothing was imported.", "Import of R.DAT"}));
        EXPECT_EQ(Read("R.DAT"), Bytes(file));
    }
}

// Imported car numbers that others hold are asked about once, those lines first; No imports
// nothing, Yes all of them.
TEST_F(ImportJob, DuplicateCarNumbersAreAskedOnceForTheWholeImport) {
    for (Kind kind : BothKinds) {
        for (bool yes : {false, true}) {
            SCOPED_TRACE(std::string(NameOf(kind)) + (yes ? ", yes" : ", no"));
            Write("R.DAT", Bytes(kHeld));
            Write("e.csv", "Last,#\nNew,2\nNewer,1\n");
            Store store(files, kind, "R.DAT");
            int asked = 0;
            ImportFileRequest r = Append("e.csv");
            r.ask = [&](const Question& q) {
                ++asked;
                EXPECT_EQ(q.kind, Question::Kind::AcceptDuplicates);
                EXPECT_EQ(Window(q.shown), (Lines{"car number 1 is used more than once: entrant 1 (Held One), line 3 (Newer)",
                                                  "car number 2 is used more than once: entrant 2 (Held Two), line 2 (New)",
                                                  "Import of e.csv", "Read as UTF-8, comma-separated: 3 lines"}));
                return yes;
            };
            const Outcome out = jobs::Run(r, *store);
            EXPECT_EQ(asked, 1);
            EXPECT_EQ(out.written, yes);
            const std::vector<EntrantRecord> all = {kHeld[0], kHeld[1], Entrant("", "New", 2, -1), Entrant("", "Newer", 1, -1)};
            EXPECT_EQ(Read("R.DAT"), Bytes(yes ? all : kHeld));
            EXPECT_EQ(Bytes(store.held()), Read("R.DAT"));
            EXPECT_EQ(Window(out).front(), yes ? "2 entrants imported, 2 warnings" : "0 entrants imported, 2 warnings");
        }
    }
}

// A Checkin column that says some are not checked in: asked once, those lines first; Yes leaves
// them out, No (as a front end that asks nothing answers) imports everyone; checkedInOnly leaves
// them out without a question.
TEST_F(ImportJob, WhoIsNotCheckedInIsLeftOutAfterAYesOrAsRequested) {
    Write("e.tsv", "First Name\tLast Name\tNumber\tCheckin\r\nAnn\tLee\t12\tYes\r\nBob\tRay\t7\tNo\r\n");
    const std::string named = "1 entrant not checked in (Checkin No): line 3 (Bob Ray)";
    const EntrantRecord ann = Entrant("Ann", "Lee", 12, -1), bob = Entrant("Bob", "Ray", 7, -1);
    const struct {
        const char* name;
        bool checkedInOnly;
        std::optional<bool> answer;  // nothing: as requested
        int asked;
        std::vector<EntrantRecord> imported;
    } cases[] = {
        {"Yes", false, true, 1, {ann}},
        {"No", false, false, 1, {ann, bob}},
        {"as requested", false, std::nullopt, 1, {ann, bob}},
        {"checked in only", true, true, 0, {ann}},
    };
    for (Kind kind : BothKinds) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(NameOf(kind)) + ": " + c.name);
            Write("R.DAT", Bytes(kHeld));
            Store store(files, kind, "R.DAT");
            ImportFileRequest r = Append("e.tsv");
            r.checkedInOnly = c.checkedInOnly;
            int asked = 0;
            r.ask = [&](const Question& q) {
                ++asked;
                EXPECT_EQ(q.kind, Question::Kind::LeaveOutNotCheckedIn);
                EXPECT_EQ(q.count, 1u);
                EXPECT_EQ(Window(q.shown).front(), named);
                return c.answer ? *c.answer : AsRequested(q);
            };
            const Outcome out = jobs::Run(r, *store);
            EXPECT_EQ(asked, c.asked);
            std::vector<EntrantRecord> all = kHeld;
            all.insert(all.end(), c.imported.begin(), c.imported.end());
            EXPECT_EQ(Read("R.DAT"), Bytes(all));
            EXPECT_EQ(Bytes(store.held()), Bytes(all));
            const Lines window = Window(out);
            EXPECT_NE(std::find(window.begin(), window.end(), named), window.end());
        }
    }
}

// A header alone adds nothing to the roster there is: nothing is written (no write is made at
// all), and a dry run writes nothing either.
TEST_F(ImportJob, AnAppendOfNothingAndADryRunWriteNothing) {
    for (Kind kind : BothKinds) {
        SCOPED_TRACE(NameOf(kind));
        Write("R.DAT", Bytes(kHeld));
        Write("e.csv", "First Name,Last Name\r\n");
        Store store(files, kind, "R.DAT");
        files.failNth(testfiles::Op::Write, 1, ENOSPC);
        const Outcome out = jobs::Run(Append("e.csv"), *store);
        const int writes = files.count(testfiles::Op::Write);
        files.clearFaults();
        EXPECT_EQ(writes, 0);
        EXPECT_EQ(out.status, Status::Done);
        EXPECT_EQ(Window(out).front(), "0 entrants imported, 0 warnings");
    }
    Write("e.csv", "Last,Class\nLee,XS\n");
    DataFileStore store(files, "N.DAT", "Class.txt");
    const Outcome dry = jobs::Run(ImportFileRequest{.csvFile = "e.csv", .addClasses = true, .dryRun = true}, store);
    EXPECT_EQ(dry.status, Status::Done);
    EXPECT_EQ(Out(dry).back(), "1 entrant would be imported, 0 warnings");
    EXPECT_EQ(Err(dry), (Lines{"dry run: nothing was written."}));
    EXPECT_EQ(dir.names(), (Lines{"Class.txt", "R.DAT", "e.csv"}));
}

// A terminating signal while the file is read stops the import: nothing written.
TEST_F(ImportJob, AStopRequestedWhileReadingWritesNothing) {
    Write("R.DAT", Bytes(kHeld));
    std::string csv = "Last\n";
    for (int k = 0; k < 150; ++k) csv += "L" + std::to_string(k) + "\n";
    Write("e.csv", csv);
    Store store(files, Kind::Held, "R.DAT");
    ImportFileRequest r = Append("e.csv");
    r.stopRequested = [] { return true; };
    const Outcome out = jobs::Run(r, *store);
    EXPECT_EQ(out.status, Status::Refused);
    EXPECT_EQ(Err(out).front(), "e.csv: the import was stopped: the program is ending");
    EXPECT_EQ(Read("R.DAT"), Bytes(kHeld));
    EXPECT_EQ(Bytes(store.held()), Bytes(kHeld));
}

// Every write, flush and rename of the import failing in turn. zemlok-roster's import here adds a
// class, so it writes the class file and then the data file; zemlok's writes the data file.
TEST_F(ImportJob, AFailureAtAnyStepLeavesTheFilesAndTheRosterConsistent) {
    Write("e.csv", "Last,Class\nA,EVX\n");
    const std::string newClasses = std::string(kClassFile) + "EVX\r\n";
    for (Kind kind : BothKinds) {
        const bool addClasses = kind == Kind::DataFile;
        const std::string newData = Bytes({kHeld[0], kHeld[1], Entrant("", "A", 0, addClasses ? 3 : 0)});
        if (!addClasses) Write("e.csv", "Last,Class\nA,Stock\n");
        for (testfiles::Op op : {testfiles::Op::Write, testfiles::Op::Flush, testfiles::Op::Rename}) {
            for (int k = 1;; ++k) {
                SCOPED_TRACE(std::string(NameOf(kind)) + ", call " + std::to_string(k));
                Write("R.DAT", Bytes(kHeld));
                Write("Class.txt", kClassFile);
                Store store(files, kind, "R.DAT");
                ImportFileRequest r = Append("e.csv");
                r.addClasses = addClasses;
                files.failNth(op, k, ENOSPC);
                const Outcome out = jobs::Run(r, *store);
                const int calls = files.count(op);
                files.clearFaults();
                const std::string data = Read("R.DAT"), classes = Read("Class.txt");
                EXPECT_TRUE(data == Bytes(kHeld) || data == newData);
                if (addClasses) {
                    EXPECT_TRUE(classes == kClassFile || classes == newClasses);
                    EXPECT_FALSE(data == newData && classes == kClassFile);
                } else {
                    EXPECT_EQ(classes, kClassFile);
                }
                EXPECT_EQ(Bytes(store.held()), data);
                EXPECT_EQ(out.written, data == newData);
                EXPECT_EQ(dir.names(), (Lines{"Class.txt", "R.DAT", "e.csv"}));
                if (calls < k) {  // this step is never reached: the import went through
                    EXPECT_EQ(out.status, Status::Done);
                    EXPECT_EQ(data, newData);
                    if (addClasses) {
                        EXPECT_GT(k, 2) << "the class file and the data file each take a step of this kind";
                    }
                    break;
                }
                EXPECT_EQ(out.status, Status::Refused);
                ASSERT_NE(FirstFailure(out), nullptr);
                EXPECT_EQ(FirstFailure(out)->message, "Disk full");
                if (data == Bytes(kHeld)) {
                    EXPECT_EQ(classes, kClassFile);  // put back when the data file failed
                    EXPECT_EQ(Out(out).back(), "0 entrants imported, 0 warnings");
                    EXPECT_EQ(Err(out).back(), "nothing was imported; R.DAT is unchanged.");
                    EXPECT_EQ(Window(out)[1], "Nothing was imported; the data file is unchanged.");
                } else {
                    EXPECT_TRUE(out.uncertain);
                    EXPECT_EQ(Err(out).back(), "R.DAT holds the imported entrants, but the system could not make sure "
                                               "that they are safe on disk.");
                    EXPECT_EQ(Window(out).front(), "1 entrant imported, 0 warnings");
                }
            }
        }
    }
}

}  // namespace
