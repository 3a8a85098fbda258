// The groups job on both stores: the group numbers alone stored after a Yes, the refusals that
// leave the data file and the roster as they were (and ask nothing they need not ask), and a write
// failing at each of its steps, after which the data file holds the old roster or the grouped one
// whole, the roster held agrees with it, and the outcome says which.
#include <cerrno>

#include "balanced_groups/co_driver_field.h"
#include "jobs/groups_job.h"
#include "job_fixture.h"
#include "platform/faulty_files.h"

namespace {

using namespace jobfix;
using namespace zemlok::jobs;

using GroupsJob = EventFolder;

// Ann and Bob share a car in class Stock (0); CS (1) and Street Touring (2) have two each.
std::vector<EntrantRecord> Field() { return groupfix::CoDriverField(); }

std::vector<EntrantRecord> WithGroups(std::vector<EntrantRecord> e, const std::vector<std::int16_t>& groups) {
    for (std::size_t i = 0; i < e.size(); ++i) e[i].GroupNo = groups[i];
    return e;
}

const Lines kPlan = {"Group 1   3 cars   03:11.000   Stock, Street Touring", "Group 2   3 cars   03:01.000   Stock, CS",
                     "Largest group 103% of the ideal", "Balanced by estimated lap time",
                     "Class Stock split over groups 1 and 2 for drivers sharing a car"};
const std::vector<std::int16_t> kGroups = {1, 2, 2, 1, 2, 1};

// Two groups, stored after the answer given; the questions asked are counted.
struct Asked {
    int groups = 0, store = 0;
    Told shown;
};
GroupsRequest TwoGroups(Asked& asked, bool yes = true) {
    GroupsRequest r;
    r.groups = [&asked] {
        ++asked.groups;
        return std::optional<int>(2);
    };
    r.write = true;
    r.ask = [&asked, yes](const Question& q) {
        EXPECT_EQ(q.kind, Question::Kind::StoreGroups);
        ++asked.store;
        asked.shown = q.shown;
        return yes;
    };
    return r;
}

TEST_F(GroupsJob, YesStoresTheGroupNumbersAloneAndNoStoresNothing) {
    for (Kind kind : BothKinds) {
        SCOPED_TRACE(NameOf(kind));
        Write("R.DAT", Bytes(Field()));
        Store store(files, kind, "R.DAT");
        Asked asked;
        const Outcome no = jobs::Run(TwoGroups(asked, false), *store);
        EXPECT_EQ(asked.store, 1);
        EXPECT_EQ(Window(asked.shown), kPlan) << "the plan is shown while the question is asked";
        EXPECT_FALSE(no.written);
        EXPECT_EQ(Read("R.DAT"), Bytes(Field()));
        EXPECT_EQ(Bytes(store.held()), Bytes(Field()));
        Lines noLines = {"No groups were written; the data file is unchanged."};
        noLines.insert(noLines.end(), kPlan.begin(), kPlan.end());
        EXPECT_EQ(Window(no), noLines);

        const Outcome yes = jobs::Run(TwoGroups(asked), *store);
        EXPECT_EQ(yes.status, Status::Done);
        EXPECT_TRUE(yes.written);
        EXPECT_FALSE(yes.uncertain);
        EXPECT_EQ(Read("R.DAT"), Bytes(WithGroups(Field(), kGroups)));
        EXPECT_EQ(Bytes(store.held()), Read("R.DAT"));
        Lines out = kPlan;
        out.push_back("Groups written to R.DAT");
        EXPECT_EQ(Out(yes), out);
        EXPECT_EQ(Err(yes), Lines{});
        EXPECT_EQ(dir.names(), (Lines{"Class.txt", "R.DAT"}));
    }
}

// Where the roster cannot be grouped, or its groups cannot be stored without loss, nothing is
// written, the outcome says why in both wordings, and what need not be asked is not.
TEST_F(GroupsJob, RefusalsLeaveTheDataFileAndTheRosterAsTheyWere) {
    std::vector<EntrantRecord> three = Field();
    three.push_back(groupfix::FieldDriver("Gus", "Lee", 212, 1, 62, 12));
    const std::vector<EntrantRecord> blankInside = {Field()[0], Entrant("", "", 3), Field()[2]};
    std::vector<EntrantRecord> noEstimates = Field();
    for (EntrantRecord& r : noEstimates) r.LapEst = 0;
    const struct {
        const char* what;
        std::vector<EntrantRecord> file;
        int groups;
        std::optional<zemlok::balanced::Measure> measure;
        Status status;
        int groupsAsked;
        Lines err, window;
    } cases[] = {
        {"three drivers of one car, two groups", three, 2, {}, Status::Refused, 1,
         {"R.DAT: car 12 has 3 drivers but there are only 2 groups to keep them apart: Ann Lee (car 12), Bob Lee (car "
          "112) and Gus Lee (car 212)",
          "no groups were written; R.DAT is unchanged."},
         {"No groups were written; the data file is unchanged.",
          "Car 12 has 3 drivers but there are only 2 groups to keep them apart: Ann Lee (car 12), Bob Lee (car 112) and "
          "Gus Lee (car 212)."}},
        {"more groups than entrants", Field(), 7, {}, Status::AnswerRefused, 1,
         {"R.DAT: 7 groups for 6 entrants: at most 6 groups", "no groups were written; R.DAT is unchanged."},
         {"No groups were written; the data file is unchanged.", "7 groups for 6 entrants: at most 6 groups."}},
        {"by time without estimates", noEstimates, 2, zemlok::balanced::Measure::Time, Status::Refused, 1,
         {"R.DAT: no entrant has an estimated lap to balance the groups by", "give --by count.",
          "no groups were written; R.DAT is unchanged."},
         {"No groups were written; the data file is unchanged.",
          "No entrant has an estimated lap to balance the groups by."}},
        {"no number of groups", Field(), 0, {}, Status::AnswerRefused, 1,
         {"R.DAT: the number of groups must be a whole number from 1 to 10", "no groups were written; R.DAT is unchanged."},
         {"No groups were written; the data file is unchanged.",
          "The number of groups must be a whole number from 1 to 10."}},
        {"records past a blank last name", blankInside, 1, {}, Status::Refused, 0,
         {"R.DAT: record 2 of the data file has a blank last name, so the roster ends before it: it and the 1 record "
          "after it are not loaded (nor grouped)",
          "writing the groups would drop those records.", "no groups were written; R.DAT is unchanged."},
         {"No groups were written; the data file is unchanged.",
          "record 2 of the data file has a blank last name, so the roster ends before it: it and the 1 record after it "
          "are not loaded",
          "Storing groups would drop those records."}},
        {"no entrants", {}, 1, {}, Status::AnswerRefused, 0,
         {"R.DAT: there are no entrants to put into groups", "no groups were written; R.DAT is unchanged."},
         {"No groups were written; the data file is unchanged.", "There are no entrants to put into groups."}},
    };
    for (Kind kind : BothKinds) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(NameOf(kind)) + ": " + c.what);
            Write("R.DAT", Bytes(c.file));
            Store store(files, kind, "R.DAT");
            const std::vector<EntrantRecord> heldBefore = store.held();
            Asked asked;
            GroupsRequest r = TwoGroups(asked);
            r.groups = [&] {
                ++asked.groups;
                return std::optional<int>(c.groups);
            };
            r.measure = c.measure;
            const Outcome out = jobs::Run(r, *store);
            EXPECT_EQ(out.status, c.status);
            EXPECT_EQ(asked.groups, c.groupsAsked);
            EXPECT_EQ(asked.store, 0);
            EXPECT_FALSE(out.written);
            EXPECT_EQ(Err(out), c.err);
            EXPECT_EQ(Out(out), Lines{});
            EXPECT_EQ(Window(out), c.window);
            EXPECT_EQ(Read("R.DAT"), Bytes(c.file));
            EXPECT_EQ(Bytes(store.held()), Bytes(heldBefore));
        }
    }
}

// A plan alone (no write) reads the roster, tells what the reading left out, and writes nothing;
// an unanswered number ends the job with nothing to show.
TEST_F(GroupsJob, APlanAloneWritesNothingAndNoAnswerShowsNothing) {
    const std::vector<EntrantRecord> blankInside = {Field()[0], Entrant("", "", 3), Field()[2], Field()[3]};
    Write("R.DAT", Bytes(blankInside));
    DataFileStore file(files, "R.DAT", "Class.txt");
    GroupsRequest plan;
    plan.groups = [] { return std::optional<int>(1); };
    const Outcome out = jobs::Run(plan, file);
    EXPECT_EQ(out.status, Status::Done);
    EXPECT_EQ(Err(out), (Lines{"R.DAT: record 2 of the data file has a blank last name, so the roster ends before it: "
                               "it and the 2 records after it are not loaded (nor grouped)",
                               "nothing was written; give --write to store these groups in R.DAT."}));
    EXPECT_EQ(Out(out).front(), "Group 1   1 car    01:00.000   Stock");
    EXPECT_EQ(Read("R.DAT"), Bytes(blankInside));

    Write("R.DAT", Bytes(Field()));
    Store held(files, Kind::Held, "R.DAT");
    GroupsRequest cancelled;
    cancelled.write = true;
    cancelled.groups = [] { return std::optional<int>(); };
    const Outcome none = jobs::Run(cancelled, *held);
    EXPECT_EQ(none.status, Status::Cancelled);
    EXPECT_EQ(Window(none), Lines{});
}

// One Yes whose write of the data file fails at call k of one kind.
struct FaultedStore {
    int calls = 0;         // calls of that kind the store made
    bool written = false;  // the data file holds the new groups
    Outcome outcome;
};

FaultedStore RunStore(const scratch::ScratchDir& dir, testfiles::FaultyFiles& files, Kind kind, testfiles::Op op,
                      int k, int err) {
    const std::vector<EntrantRecord> before = Field(), after = WithGroups(Field(), kGroups);
    scratch::WriteBytes(dir.file("R.DAT"), Bytes(before));
    Store store(files, kind, "R.DAT");
    Asked asked;
    GroupsRequest r = TwoGroups(asked);
    r.ask = [&files, op, k, err](const Question&) {
        // Armed at the Yes: the calls counted are the store's own.
        files.clearFaults();
        if (k > 0) files.failNth(op, k, err);
        return true;
    };
    FaultedStore out;
    out.outcome = jobs::Run(r, *store);
    out.calls = files.count(op);
    files.clearFaults();
    const std::string data = scratch::ReadBytes(dir.file("R.DAT"));
    EXPECT_TRUE(data == Bytes(before) || data == Bytes(after)) << "neither roster whole";
    out.written = data == Bytes(after);
    // Memory and disk agree, whichever groups they hold.
    EXPECT_EQ(Bytes(store.held()), data);
    EXPECT_EQ(out.outcome.written, out.written);
    return out;
}

TEST_F(GroupsJob, AFailedWriteLeavesTheOldRosterOrTheNewWholeAndSaysWhich) {
    const struct {
        testfiles::Op op;
        int err;
        const char* name;
    } faults[] = {
        {testfiles::Op::Write, ENOSPC, "write, disk full"},
        {testfiles::Op::Flush, EIO, "flush, I/O error"},
        {testfiles::Op::Rename, EIO, "rename, I/O error"},
    };
    for (Kind kind : BothKinds) {
        for (const auto& f : faults) {
            const FaultedStore clean = RunStore(dir, files, kind, f.op, 0, f.err);
            EXPECT_TRUE(clean.written);
            ASSERT_GT(clean.calls, 0) << f.name << ": the store made no such call";
            for (int k = 1; k <= clean.calls; ++k) {
                SCOPED_TRACE(std::string(NameOf(kind)) + ", " + f.name + ", call " + std::to_string(k));
                const FaultedStore run = RunStore(dir, files, kind, f.op, k, f.err);
                const Outcome& o = run.outcome;
                EXPECT_EQ(o.status, Status::Refused);
                EXPECT_EQ(o.uncertain, run.written);
                const std::string failure = "R.DAT: " + platform::MessageForErrno(f.err);
                ASSERT_NE(FirstFailure(o), nullptr);
                Lines window;
                if (run.written) {
                    window = {"Groups written to R.DAT", failure,
                              "R.DAT holds the new groups, but the system could not make sure that they are safe on disk."};
                    EXPECT_EQ(Err(o), Lines(window.begin() + 1, window.end()));
                    EXPECT_EQ(Out(o), kPlan) << "the command line says only that the file holds them";
                } else {
                    window = {failure, "No groups were written; the data file is unchanged."};
                    EXPECT_EQ(Err(o), (Lines{failure, "no groups were written; R.DAT is unchanged."}));
                    EXPECT_EQ(Out(o), kPlan);
                }
                window.insert(window.end(), kPlan.begin(), kPlan.end());
                EXPECT_EQ(Window(o), window);
                EXPECT_EQ(dir.names(), (Lines{"Class.txt", "R.DAT"}));
            }
        }
        // The first write fails before anything is in place; the last flush, of the folder after
        // the rename, leaves the new file in place, and a held roster keeps the new groups with it.
        EXPECT_FALSE(RunStore(dir, files, kind, testfiles::Op::Write, 1, ENOSPC).written);
        EXPECT_TRUE(RunStore(dir, files, kind, testfiles::Op::Flush, RunStore(dir, files, kind, testfiles::Op::Flush, 0, EIO).calls, EIO).written);
    }
}


// Entrants posted in one of the groups asked for: the job asks whether they may move, once the
// number is known; No keeps them and places only the others, the placed listed first; Yes groups
// everyone afresh. No entrant posted in those groups: nothing is asked.
TEST_F(GroupsJob, PostedGroupsMoveOnlyWhenTheAnswerSaysSo) {
    std::vector<EntrantRecord> posted = WithGroups(Field(), kGroups);
    posted.push_back(groupfix::FieldDriver("Gus", "Late", 9, 1, 62));
    for (Kind kind : BothKinds) {
        for (const bool move : {false, true}) {
            SCOPED_TRACE(std::string(NameOf(kind)) + (move ? ", Yes" : ", No"));
            Write("R.DAT", Bytes(posted));
            Store store(files, kind, "R.DAT");
            int asked = 0;
            GroupsRequest r;
            r.groups = [] { return std::optional<int>(2); };
            r.write = true;
            r.ask = [&](const Question& q) {
                if (q.kind != Question::Kind::MovePosted) return true;
                ++asked;
                return move;
            };
            const Outcome out = jobs::Run(r, *store);
            EXPECT_EQ(asked, 1);
            EXPECT_EQ(out.status, Status::Done);
            const std::vector<EntrantRecord> held = store.held();
            const Lines lines = Out(out);
            ASSERT_GE(lines.size(), 2u);
            if (move) {
                EXPECT_EQ(lines.front().rfind("Group 1", 0), 0u) << "afresh: the groups first, nobody placed";
            } else {
                EXPECT_EQ(Lines(lines.begin(), lines.begin() + 2),
                          (Lines{"Placed: Gus Late (car 9) in group 2", "Kept 6 entrants in their groups"}));
                for (std::size_t i = 0; i < kGroups.size(); ++i) EXPECT_EQ(held[i].GroupNo, kGroups[i]) << i;
                EXPECT_EQ(held.back().GroupNo, 2);
            }
        }
        // Groups 3 and 4 only: none of the two asked for, nothing asked.
        Write("R.DAT", Bytes(Field()));
        Store unposted(files, kind, "R.DAT");
        GroupsRequest r;
        r.groups = [] { return std::optional<int>(2); };
        r.ask = [](const Question& q) {
            EXPECT_NE(q.kind, Question::Kind::MovePosted);
            return true;
        };
        EXPECT_EQ(Out(jobs::Run(r, *unposted)), kPlan);
    }
}

// The event's groups file and the request's own rules: a file that cannot be taken refuses the
// job before the number of groups is asked; a class --together names that the class file lacks
// is a bad setting; both leave the data file as it was.
TEST_F(GroupsJob, TheClubsRulesThatCannotBeTakenRefuseTheJob) {
    for (Kind kind : BothKinds) {
        SCOPED_TRACE(NameOf(kind));
        Write("R.DAT", Bytes(Field()));
        Store store(files, kind, "R.DAT");
        int asked = 0;
        GroupsRequest r;
        r.groups = [&asked] {
            ++asked;
            return std::optional<int>(2);
        };
        r.write = true;
        Write("groups.txt", "Together: CS, Rally\n");
        const Outcome file = jobs::Run(r, *store);
        EXPECT_EQ(file.status, Status::Refused);
        EXPECT_EQ(asked, 0);
        EXPECT_EQ(Window(file), (Lines{"No groups were written; the data file is unchanged.",
                                       "./groups.txt: line 1: no class Rally in the class file"}));
        std::remove(dir.file("groups.txt").c_str());
        r.together = {"CS, Street Touring", "Rally"};
        const Outcome option = jobs::Run(r, *store);
        EXPECT_EQ(option.status, Status::BadSetting);
        EXPECT_EQ(Err(option), (Lines{"--together: no class Rally in the class file", "no groups were written; R.DAT is unchanged."}));
        EXPECT_EQ(Read("R.DAT"), Bytes(Field()));
        EXPECT_EQ(Bytes(store.held()), Bytes(Field()));
    }
}

}  // namespace
