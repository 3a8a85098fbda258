// The work assignments on both stores: the same CSV and sheet from the roster of either program,
// written all the same where a turn cannot be staffed (Found), never over the roles file, nothing
// written without a roles file, with roles that hold none, or with groups that leave no one to
// work; what each front end says.
#include <filesystem>

#include "jobs/workers_job.h"
#include "job_fixture.h"

namespace {

using namespace jobfix;
using namespace zemlok::jobs;

// Group 1: Ann, Bob; group 2: Cy, Di. Needs: a timer a turn, nothing else, one station.
const std::vector<EntrantRecord> kRoster = {Entrant("Ann", "Lee", 12, 0, 1), Entrant("Bob", "Ray", 7, 1, 1),
                                            Entrant("Cy", "Moss", 5, 1, 2), Entrant("Di", "Ng", 6, 2, 2)};
const char* const kRoles = "Name,Timing\nAnn Lee,yes\nCy Moss,yes\nKim Park,yes\n";

// Adds to the event folder a ready request with small, fixed needs, so that each test varies only
// the roster, the roles file and the output name.
class WorkersJob : public EventFolder {
protected:
    // The ending of path picks the form: work.csv gives rows, work.txt the worker sheet. The roles
    // file is left unnamed, so the job looks for R-roles.csv beside R.DAT. Any question gets the
    // same answer, yes.
    WorkersRequest To(const std::string& path, bool yes = true) {
        WorkersRequest r{.output = path, .ask = [yes](const Question&) { return yes; }, .pdf = pdf};
        // Each role is given an explicit 0 before Timing is raised to 1, so the counts in the
        // expected staffing lines follow from these numbers alone.
        for (zemlok::workers::Role role : zemlok::workers::AllRoles) r.needs.given[zemlok::workers::RoleIndex(role)] = 0;
        r.needs.given[zemlok::workers::RoleIndex(zemlok::workers::Role::Timing)] = 1;
        r.needs.stations = 1;
        return r;
    }
    sheets::PdfModule pdf{ZEMLOK_PDF_MODULE_FILE};
};

TEST_F(WorkersJob, BothProgramsWriteTheSameWork) {
    // With 1 timer and 1 station, a working group of two is used up exactly: one member times, the
    // other is the worker at station 1.
    const Lines staffing = {
        "Group 2 works while group 1 runs: staffed, 0 instructors for 0 novices, 1 timing, 0 grid, 0 start, 0 "
        "captains, 1 worker at 1 station",
        "Group 1 works while group 2 runs: staffed, 0 instructors for 0 novices, 1 timing, 0 grid, 0 start, 0 "
        "captains, 1 worker at 1 station",
    };
    const Lines read = {"R-roles.csv: Read as UTF-8, comma-separated: 4 lines; roles from \"Timing\"",
                        "R-roles.csv: line 4: Kim Park matches no entrant"};
    // Holds the CSV of the first store kind; the second kind must match it, so the one literal
    // after the loop covers both.
    std::string csv;
    for (Kind kind : BothKinds) {
        SCOPED_TRACE(NameOf(kind));
        Write("R.DAT", Bytes(kRoster));
        Write("R-roles.csv", kRoles);
        Store store(files, kind, "R.DAT");
        const Outcome out = jobs::Run(To("work.csv"), *store);
        EXPECT_EQ(out.status, Status::Done);
        EXPECT_TRUE(out.written);
        // The window gives the result first and then the details; standard output has the same
        // lines with the result last.
        Lines window = {"Work of 4 entrants written to work.csv"};
        window.insert(window.end(), staffing.begin(), staffing.end());
        window.insert(window.end(), read.begin(), read.end());
        EXPECT_EQ(Window(out), window);
        Lines cli = staffing;
        cli.insert(cli.end(), read.begin(), read.end());
        cli.push_back("Work of 4 entrants written to work.csv");
        EXPECT_EQ(Out(out), cli);
        EXPECT_EQ(Err(out), Lines{});
        if (csv.empty()) csv = Read("work.csv");
        EXPECT_EQ(Read("work.csv"), csv);
        // Assigning work only reads the roster: neither the held entrants nor the data file may
        // change.
        EXPECT_EQ(store.held(), kRoster);
        EXPECT_EQ(Read("R.DAT"), Bytes(kRoster));
        const Outcome sheet = jobs::Run(To("work.txt"), *store);
        EXPECT_EQ(Window(sheet).front(), "Worker sheet of 4 entrants written to work.txt");
        EXPECT_NE(Read("work.txt").find("Group 2 works while group 1 runs"), std::string::npos);
    }
    // The first column is the group that runs, not the group of the person: Cy and Di of group 2
    // work during 1. A Timing row has no station.
    EXPECT_EQ(csv, "Works during,Role,Station,First Name,Last Name,Number,Class\r\n"
                   "1,Timing,,Cy,Moss,5,CS\r\n"
                   "1,Worker,1,Di,Ng,6,Street Touring\r\n"
                   "2,Timing,,Ann,Lee,12,Stock\r\n"
                   "2,Worker,1,Bob,Ray,7,CS\r\n");
}

// Only Ann holds Timing here. She covers the turn in which group 2 runs, but while group 1 runs
// group 2 has no holder, so exactly 1 turn is short. The output is still written, and the status
// is Found instead of Done.
TEST_F(WorkersJob, ATurnThatCannotBeStaffedIsWrittenAndFound) {
    Write("R.DAT", Bytes(kRoster));
    Write("R-roles.csv", "Name,Timing\nAnn Lee,yes\n");
    for (Kind kind : BothKinds) {
        SCOPED_TRACE(NameOf(kind));
        Store store(files, kind, "R.DAT");
        const Outcome out = jobs::Run(To("work.txt"), *store);
        EXPECT_EQ(out.status, Status::Found);
        EXPECT_TRUE(out.written);
        EXPECT_EQ(Err(out), (Lines{"1 turn cannot be staffed: the sheet marks its empty slots NOT STAFFED."}));
        const Lines window = Window(out);
        ASSERT_GE(window.size(), 4u);
        EXPECT_EQ(window[1], "1 turn cannot be staffed: the sheet marks its empty slots NOT STAFFED.");
        EXPECT_EQ(window[3], "Timing: 1 needed while group 1 runs, no member of group 2 holds it: 1 short");
        EXPECT_NE(Read("work.txt").find("NOT STAFFED"), std::string::npos);
        // A CSV has no mark for an empty slot: the row is just absent, so the message differs from
        // that of the sheet.
        const Outcome csv = jobs::Run(To("work.csv"), *store);
        EXPECT_EQ(Err(csv), (Lines{"1 turn cannot be staffed: its empty slots have no row."}));
        EXPECT_EQ(Window(csv)[1], "1 turn cannot be staffed: its empty slots have no row in the CSV.");
    }
}

TEST_F(WorkersJob, RefusalsWriteNothing) {
    std::vector<EntrantRecord> oneGroup = kRoster;
    // With everyone in group 1 there is no other group to work while it runs, though the roles
    // file itself is good.
    for (EntrantRecord& e : oneGroup) e.GroupNo = 1;
    // An empty rolesNamed leaves the job to look beside the data file; an empty window means that
    // the window text is not compared for that case.
    const struct {
        std::string what;
        std::vector<EntrantRecord> roster;
        std::string roles;  // empty: none
        std::string output, rolesNamed;
        Lines err, window;
    } cases[] = {
        {"no roles file", kRoster, "", "work.csv", "",
         {"R-roles.csv: File not found",
          "the roles file is looked for beside the data file (NAME-roles.csv for NAME.DAT) unless --roles names it.",
          "nothing was written."},
         {"There is no roles file beside the data file: R-roles.csv.",
          "The work is assigned from it: a row a member (First Name, Last Name, and Number where two share a name), "
          "a column for each role (Instructor, Timing, Grid, Start, Captain) holding Yes, or a Roles column naming "
          "them.  Nothing was written."}},
        {"a roles file named and missing", kRoster, "", "work.csv", "club.csv",
         {"club.csv: File not found", "nothing was written."}, {}},
        {"no role column", kRoster, "Name,Class\nAnn Lee,CS\n", "work.csv", "",
         {"R-roles.csv: line 1: the header line names no role column (Instructor, Timing, Grid, Start, Captain) and "
          "no Roles column listing them",
          "nothing was written."},
         {"R-roles.csv: line 1: the header line names no role column (Instructor, Timing, Grid, Start, Captain) and "
          "no Roles column listing them",
          "Nothing was written."}},
        {"one group", oneGroup, kRoles, "work.txt", "",
         {"R.DAT: every grouped entrant is in group 1: with one group no one can work while it runs",
          "nothing was written."},
         {"Every grouped entrant is in group 1: with one group no one can work while it runs.  Nothing was "
          "written."}},
        {"the roles file as output", kRoster, kRoles, "R-roles.csv", "",
         {"R-roles.csv: the output would replace the roles file"},
         {"R-roles.csv is the roles file itself.  Nothing was written."}},
    };
    for (const auto& c : cases) {
        for (Kind kind : BothKinds) {
            SCOPED_TRACE(c.what + ", " + NameOf(kind));
            // Clears what an earlier round left, so that a case without roles starts with no file
            // whatever the order of the cases. Removing a file that is not there is no error.
            std::filesystem::remove(dir.file("R-roles.csv"));
            Write("R.DAT", Bytes(c.roster));
            if (!c.roles.empty()) Write("R-roles.csv", c.roles);
            // Taken after the inputs are written and before the run, so that any file the job adds
            // or leaves behind shows up as a difference.
            const std::vector<std::string> before = dir.names();
            Store store(files, kind, "R.DAT");
            // The request answers yes to any question, so a refusal here cannot come from a No.
            WorkersRequest r = To(c.output);
            r.roles = c.rolesNamed;
            const Outcome out = jobs::Run(r, *store);
            EXPECT_EQ(out.status, Status::Refused);
            EXPECT_FALSE(out.written);
            EXPECT_EQ(Err(out), c.err);
            if (!c.window.empty()) {
                EXPECT_EQ(Window(out), c.window);
            }
            EXPECT_EQ(dir.names(), before);
            // The names alone would not show a roles file that was written over, as the case that
            // names it as output could do, so its content is compared too.
            if (!c.roles.empty()) {
                EXPECT_EQ(Read("R-roles.csv"), c.roles);
            }
        }
    }
}

}  // namespace
