// Balance groups... on the running program: the number asked for, the plan in the list, and the
// question deciding. Yes stores the group numbers alone (every other byte and the records' order
// kept, co-drivers apart) under the lock the program holds, with the main list, its selection and
// the detail panel brought up to date and the class view told of the change; No, a refused answer
// and a grouping that cannot be made write nothing; a write that fails shows why and leaves the
// roster in memory, the main window and the data file together.
#include <cerrno>

#include "balanced_groups/balanced_groups.h"
#include "balanced_groups/co_driver_field.h"
#include "balanced_groups/plan_text.h"
#include "entrants/texts.h"
#include "platform/faulty_files.h"
#include "platform/file_error.h"
#include "platform/file_lock.h"
#include "platform/tools/lock_probe_process.h"
#include "screens/names.h"
#include "sheets_scenario.h"

namespace sw = zemlok::screens::sheets_window;

namespace {

using namespace sheets_scenario;
using forms::KeyCode;
using testing_support::ReadFile;
using zemlok::EntrantRecord;
namespace mw = zemlok::screens::main_window;
namespace sv = zemlok::screens::sorted_view;

const char* const NothingWritten = "No groups were written; the data file is unchanged.";

using groupfix::FieldDriver;

// Classes Stock 0, Modified 1, Open 2: Stock must be split for Ann and Bob, who drive one car.
std::vector<EntrantRecord> Field() { return groupfix::CoDriverField(); }

// The plan as zemlok-roster groups prints it for this roster and number of groups.
Rows PlanOf(const std::vector<EntrantRecord>& field, int groups) {
    const zemlok::ClassTable classes({"Stock", "Modified", "Open"});
    zemlok::balanced::GroupingOptions options;
    options.groups = groups;
    const auto outcome = zemlok::balanced::BalanceGroups(field, classes.size(), options);
    return zemlok::balanced::PlanLines(std::get<zemlok::balanced::GroupPlan>(outcome), classes.Items());
}

Rows Then(Rows first, const Rows& then) {
    first.insert(first.end(), then.begin(), then.end());
    return first;
}

Rows RowsOf(const std::vector<EntrantRecord>& field) {
    Rows rows;
    for (const EntrantRecord& e : field) rows.push_back(zemlok::RowText(e));
    return rows;
}

// The data file in use as File/Open leaves it, locked; the main list's row `row` selected; the
// class view listed once and closed; then F3, and Balance groups... answered with `answer`.
void StartAndAsk(SheetsRun& t, const std::vector<EntrantRecord>& field, int row, const std::string& answer) {
    testing_support::StartWithDataFile(t.h.backend, t.h.tk, t.h.state, t.dataFile, field);
    t.h.backend.then([&t] { t.h.roster.KeepDataFileLock(t.h.files.lock(t.dataFile)); });
    testing_support::SelectRow(t.h.backend, t.h.tk, t.h.state, row);
    t.h.backend.key(KeyCode::F2).alt(U'r').alt(U'c').key(KeyCode::F3);
    t.press(sw::BalanceGroupscmd);
    t.then([&t, answer] {
        EXPECT_TRUE(t.screenShows("Enter number of groups."));
        EXPECT_TRUE(t.screenShows("Balance Groups"));
        t.h.backend.type(answer).key(KeyCode::Enter);
    });
}

// Whether the class view, shown again, says that its listing is older than the roster.
void ShowClassView(SheetsRun& t, bool& stale) {
    t.then([&t] { t.h.backend.key(KeyCode::Esc).key(KeyCode::F2); });
    t.then([&t, &stale] {
        EXPECT_EQ(t.h.tk.activeWindow(), sv::Window);
        stale = t.h.tk.control(sv::NameListlbl).visible();
    });
}

TEST(BalanceGroupsButton, YesStoresTheGroupNumbersAloneAndTheMainWindowShowsThem) {
    const std::vector<EntrantRecord> field = Field();
    const Rows plan = PlanOf(field, 2);
    SheetsRun t;
    bool stale = false;
    StartAndAsk(t, field, 3, "2");
    t.then([&] {
        // The plan stands in the list while the question is asked; nothing is written yet.
        EXPECT_TRUE(t.screenShows("Store these groups?"));
        EXPECT_EQ(t.result(), SheetsRun::shown(plan));
        EXPECT_TRUE(t.resultHolds("Class Stock split over groups 1 and 2 for drivers sharing a car"));
        EXPECT_EQ(ReadFile(t.dataFile), RecordsBytes(field));
        t.h.backend.type("y");
    });
    t.then([&] {
        const std::vector<EntrantRecord> onDisk = testing_support::ReadDataFile(t.dataFile);
        ASSERT_EQ(onDisk.size(), field.size());
        // Every byte but the group numbers as it was, the records in their order.
        std::vector<EntrantRecord> expected = field;
        for (std::size_t i = 0; i < field.size(); ++i) expected[i].GroupNo = onDisk[i].GroupNo;
        EXPECT_EQ(ReadFile(t.dataFile), RecordsBytes(expected));
        for (const EntrantRecord& e : onDisk) EXPECT_TRUE(e.GroupNo == 1 || e.GroupNo == 2) << e.GroupNo;
        EXPECT_NE(onDisk[0].GroupNo, onDisk[1].GroupNo) << "Ann and Bob drive one car";
        EXPECT_EQ(onDisk[2].GroupNo, onDisk[4].GroupNo) << "Modified split";
        EXPECT_EQ(onDisk[3].GroupNo, onDisk[5].GroupNo) << "Open split";
        // The roster in memory holds what the file holds.
        const auto held = t.h.roster.Entrants();
        EXPECT_EQ(RecordsBytes({held.begin(), held.end()}), ReadFile(t.dataFile));
        EXPECT_EQ(t.result(), SheetsRun::shown(Then({"Groups written to " + t.dataFile}, plan)));
        // The main list in its order, Di still selected, her new group in the panel.
        EXPECT_EQ(t.mainRows(), RowsOf(field));
        EXPECT_EQ(t.h.tk.control(mw::NameList).index(), 3);
        EXPECT_EQ(t.h.tk.control(mw::Grouplbl).text(), zemlok::NumberText(onDisk[3].GroupNo));
        // The lock went with the new file: another copy of the program is still kept out.
        lock_probe::Probe other(t.dataFile);
        EXPECT_EQ(other.ask("lock"), "Permission denied");
    });
    ShowClassView(t, stale);
    t.run();
    EXPECT_TRUE(stale) << "the class view did not see the change";
}

TEST(BalanceGroupsButton, NoWritesNothingAndTheListSaysSo) {
    const std::vector<EntrantRecord> field = Field();
    SheetsRun t;
    bool stale = true;
    StartAndAsk(t, field, 3, "2");
    t.answer(false);
    t.then([&] {
        EXPECT_EQ(ReadFile(t.dataFile), RecordsBytes(field));
        const auto held = t.h.roster.Entrants();
        EXPECT_EQ(RecordsBytes({held.begin(), held.end()}), RecordsBytes(field));
        EXPECT_EQ(t.result(), SheetsRun::shown(Then({NothingWritten}, PlanOf(field, 2))));
        EXPECT_EQ(t.h.tk.control(mw::Grouplbl).text(), zemlok::NumberText(field[3].GroupNo));
    });
    ShowClassView(t, stale);
    t.run();
    EXPECT_FALSE(stale) << "No changed the roster";
}

// An answer no grouping of the roster takes shows a message and does nothing else: no question,
// the list as the last job left it, the file as it was. An answer left empty, or the box
// cancelled, asks for nothing and says nothing.
TEST(BalanceGroupsButton, ARefusedOrEmptyAnswerDoesNothing) {
    const struct {
        const char* name;
        const char* answer;
        bool cancel;          // Esc instead of Enter
        std::string message;  // empty: no message at all
    } cases[] = {
        {"no groups", "0", false, "The number of groups must be a whole number from 1 to 10."},
        {"eleven groups", "11", false, "The number of groups must be a whole number from 1 to 10."},
        {"no number", "abc", false, "The number of groups must be a whole number from 1 to 10."},
        {"no whole number", "2.5", false, "The number of groups must be a whole number from 1 to 10."},
        {"a number and more", "2 groups", false, "The number of groups must be a whole number from 1 to 10."},
        {"more groups than entrants", "7", false, "7 groups for 6 entrants: at most 6 groups."},
        {"nothing typed", "", false, ""},
        {"spaces only", "   ", false, ""},
        {"the box cancelled", "3", true, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SheetsRun t;
        t.startWith(Field());
        t.press(sw::Checkcmd);
        Rows before;
        t.then([&] { before = t.result(); });
        t.press(sw::BalanceGroupscmd);
        t.then([&] {
            t.h.backend.type(c.answer);
            if (c.cancel) t.h.backend.key(KeyCode::Esc);
            else t.h.backend.key(KeyCode::Enter);
        });
        t.then([&] {
            EXPECT_FALSE(t.screenShows("Store these groups?"));
            if (c.message.empty()) {
                EXPECT_EQ(t.h.tk.activeWindow(), sw::Window) << "a box is up";
            } else {
                EXPECT_TRUE(t.screenShows(c.message));
                t.h.backend.key(KeyCode::Enter);  // the message's OK
            }
        });
        t.then([&] {
            EXPECT_EQ(t.h.tk.activeWindow(), sw::Window);
            EXPECT_EQ(t.result(), before);
            EXPECT_EQ(ReadFile(t.dataFile), RecordsBytes(Field()));
        });
        t.run();
    }
}

// A data file without entrants: no number could do, so none is asked for.
TEST(BalanceGroupsButton, WithoutEntrantsNothingIsAsked) {
    SheetsRun t;
    t.startWith({});
    t.press(sw::BalanceGroupscmd);
    t.then([&] {
        EXPECT_TRUE(t.screenShows("There are no entrants to put into groups."));
        EXPECT_FALSE(t.screenShows("Enter number of groups."));
        t.h.backend.key(KeyCode::Enter);  // the message's OK
    });
    t.then([&] {
        EXPECT_EQ(t.h.tk.activeWindow(), sw::Window);
        EXPECT_EQ(ReadFile(t.dataFile), "");
    });
    t.run();
}

// Where the roster cannot be grouped, or its groups cannot be stored without loss, the list says
// why and nothing is asked or written.
TEST(BalanceGroupsButton, AGroupingThatCannotBeMadeOrStoredIsExplainedInTheList) {
    std::vector<EntrantRecord> three = Field();
    three[1].SN[0] = 212;
    three.push_back(FieldDriver("Gus", "Lee", 212, 1, 62));
    const std::vector<EntrantRecord> field = Field();
    const struct {
        const char* name;
        std::vector<EntrantRecord> roster;
        std::string fileBytes;  // what the data file holds besides the roster ("" for the roster alone)
        const char* answer;     // nullptr: nothing is asked
        Rows shown;
    } cases[] = {
        {"three drivers of one car, two groups", three, "", "2",
         {NothingWritten, "Car 12 has 3 drivers but there are only 2 groups to keep them apart: Ann Lee (car 12), "
                          "Bob Lee (car 112) and Gus Lee (car 212)."}},
        {"records after a blank last name", field, RecordsBytes({MakeEntrant("", "", 3), Field()[2]}), nullptr,
         {NothingWritten,
          "record 7 of the data file has a blank last name, so the roster ends before it: it and the 1 record after "
          "it are not loaded",
          "Storing groups would drop those records."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SheetsRun t;
        t.startWith(c.roster);
        const std::string bytes = RecordsBytes(c.roster) + c.fileBytes;
        t.then([&] { testing_support::WriteFile(t.dataFile, bytes); });
        t.press(sw::BalanceGroupscmd);
        if (c.answer) t.then([&] { t.h.backend.type(c.answer).key(KeyCode::Enter); });
        t.then([&] {
            EXPECT_EQ(t.h.tk.activeWindow(), sw::Window) << "a box is up";
            EXPECT_EQ(t.result(), SheetsRun::shown(c.shown)) << t.resultText();
            EXPECT_EQ(ReadFile(t.dataFile), bytes);
            const auto held = t.h.roster.Entrants();
            EXPECT_EQ(RecordsBytes({held.begin(), held.end()}), RecordsBytes(c.roster));
        });
        t.run();
    }
}

// One Yes whose write of the data file fails at call k of one kind.
struct FaultedStore {
    int calls = 0;         // calls of that kind the store made
    bool written = false;  // the data file holds the new groups
    bool messageShown = false;
};

FaultedStore RunStore(testfiles::Op op, int k, int err) {
    FaultedStore out;
    const std::vector<EntrantRecord> field = Field();
    SheetsRun t;
    StartAndAsk(t, field, 3, "2");
    t.then([&] {
        // Armed just before the Yes: the calls counted are the store's own.
        t.h.files.clearFaults();
        if (k > 0) t.h.files.failNth(op, k, err);
        t.h.backend.type("y");
    });
    t.then([&] {
        out.calls = t.h.files.count(op);
        t.h.files.clearFaults();
        if (k > 0) {
            out.messageShown = t.screenShows(platform::MessageForErrno(err));
            t.h.backend.key(KeyCode::Enter);
        }
    });
    t.then([&] {
        const std::vector<EntrantRecord> onDisk = testing_support::ReadDataFile(t.dataFile);
        const auto held = t.h.roster.Entrants();
        // Memory and disk agree, whichever groups they hold, and the panel shows them.
        EXPECT_EQ(RecordsBytes(onDisk), RecordsBytes({held.begin(), held.end()}));
        EXPECT_EQ(t.mainRows(), RowsOf(field));
        EXPECT_EQ(t.h.tk.control(mw::NameList).index(), 3);
        ASSERT_EQ(onDisk.size(), field.size());
        EXPECT_EQ(t.h.tk.control(mw::Grouplbl).text(), zemlok::NumberText(onDisk[3].GroupNo));
        out.written = RecordsBytes(onDisk) != RecordsBytes(field);
        const Rows rows = t.result();
        ASSERT_FALSE(rows.empty());
        if (out.written) {
            EXPECT_EQ(rows.front(), "Groups written to " + t.dataFile) << t.resultText();
        } else {
            EXPECT_EQ(rows, SheetsRun::shown(Then({t.dataFile + ": " + platform::MessageForErrno(err), NothingWritten},
                                                  PlanOf(field, 2))));
        }
        EXPECT_EQ(t.h.tk.activeWindow(), sw::Window);
    });
    t.run();
    return out;
}

// A write failing at each of its steps is the groups job's (tests/jobs); here, what the window
// does with it: the message in a box, the list saying which groups the file holds, the main list
// and its detail panel in step with them.
TEST(BalanceGroupsButton, AFailedWriteShowsItsMessageAndTheMainWindowKeepsInStep) {
    // The first write fails before anything is in place; the last flush, of the folder after the
    // rename, leaves the new file in place, and the roster keeps the new groups with it.
    const FaultedStore first = RunStore(testfiles::Op::Write, 1, ENOSPC);
    EXPECT_TRUE(first.messageShown);
    EXPECT_FALSE(first.written);
    const FaultedStore last = RunStore(testfiles::Op::Flush, RunStore(testfiles::Op::Flush, 0, EIO).calls, EIO);
    EXPECT_TRUE(last.messageShown);
    EXPECT_TRUE(last.written);
}


// The field as posted in the morning (two groups), then a late entrant in Modified.
std::vector<EntrantRecord> PostedWithLateEntrant() {
    std::vector<EntrantRecord> field = Field();
    const std::vector<std::int16_t> posted = {1, 2, 2, 1, 2, 1};
    for (std::size_t i = 0; i < field.size(); ++i) field[i].GroupNo = posted[i];
    field.push_back(FieldDriver("Gus", "Late", 9, 1, 62));
    return field;
}

// Entrants already in one of the groups asked for: "Move entrants who already have a group?"
// with No the default. No keeps every posted entrant and places the late one with its class, the
// placed entrant first in the list; Yes balances everyone afresh, as without groups.
TEST(BalanceGroupsButton, TheQuestionOfPostedGroupsBothWays) {
    const std::vector<EntrantRecord> field = PostedWithLateEntrant();
    for (const char* reply : {"n", "\n", "y"}) {
        SCOPED_TRACE(std::string("reply ") + reply);
        const bool afresh = std::string(reply) == "y";
        SheetsRun t;
        StartAndAsk(t, field, 0, "2");
        t.then([&] {
            EXPECT_TRUE(t.screenShows("Move entrants who already have a group?"));
            EXPECT_FALSE(t.screenShows("Store these groups?"));
            if (std::string(reply) == "\n") t.h.backend.key(KeyCode::Enter);  // the default
            else t.h.backend.type(reply);
        });
        t.then([&] {
            EXPECT_TRUE(t.screenShows("Store these groups?"));
            const Rows rows = t.result();
            if (afresh) {
                EXPECT_EQ(rows, SheetsRun::shown(PlanOf(field, 2))) << t.resultText();
                EXPECT_FALSE(t.resultHolds("Placed: Gus Late (car 9) in group 2"));
            } else {
                const Rows first = SheetsRun::shown({"Placed: Gus Late (car 9) in group 2", "Kept 6 entrants in their groups"});
                ASSERT_GE(rows.size(), first.size());
                EXPECT_EQ(Rows(rows.begin(), rows.begin() + static_cast<std::ptrdiff_t>(first.size())), first) << t.resultText();
            }
            t.h.backend.type("y");
        });
        t.then([&] {
            const std::vector<EntrantRecord> onDisk = testing_support::ReadDataFile(t.dataFile);
            ASSERT_EQ(onDisk.size(), field.size());
            if (!afresh) {
                for (std::size_t i = 0; i + 1 < field.size(); ++i) EXPECT_EQ(onDisk[i].GroupNo, field[i].GroupNo) << i;
                EXPECT_EQ(onDisk.back().GroupNo, 2);
            }
            EXPECT_NE(onDisk[0].GroupNo, onDisk[1].GroupNo) << "Ann and Bob drive one car";
        });
        t.run();
    }
}

// No entrant in one of the groups asked for (their groups are 3 and 4, two groups asked): the
// question is not put.
TEST(BalanceGroupsButton, NoQuestionWithoutEntrantsInTheGroupsAsked) {
    SheetsRun t;
    StartAndAsk(t, Field(), 0, "2");
    t.then([&] {
        EXPECT_FALSE(t.screenShows("Move entrants who already have a group?"));
        EXPECT_TRUE(t.screenShows("Store these groups?"));
        t.h.backend.type("n");
    });
    t.run();
}

// The event's groups file beside the data file: its classes run together, its co-drivers rule
// holds, and the plan says so; a file that cannot be taken says why in the list, and nothing is
// asked or written.
TEST(BalanceGroupsButton, TheGroupsFileBesideTheDataFile) {
    const struct {
        const char* name;
        std::string groupsFile;
        Rows expected;  // lines the list holds; for a refusal, the whole list
        bool refused;
    } cases[] = {
        {"classes together, co-drivers together", "Together: Modified, Open\r\nCo-drivers: together\r\n",
         {"Drivers of one car run in one group"}, false},
        {"a class the class file lacks", "Together: Modified, Rally\n",
         {NothingWritten, "groups.txt: line 1: no class Rally in the class file"}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SheetsRun t;
        testing_support::WriteFile(t.file("groups.txt"), c.groupsFile);
        t.startWith(Field());
        t.press(sw::BalanceGroupscmd);
        if (!c.refused) {
            t.then([&] {
                EXPECT_TRUE(t.screenShows("Enter number of groups."));
                t.h.backend.type("2").key(KeyCode::Enter);
            });
        }
        t.then([&] {
            if (c.refused) {
                EXPECT_EQ(t.h.tk.activeWindow(), "Sheets") << "a box is up";
                Rows want = c.expected;
                want[1] = t.file("groups.txt") + want[1].substr(std::string("groups.txt").size());
                EXPECT_EQ(t.result(), SheetsRun::shown(want)) << t.resultText();
                return;
            }
            EXPECT_TRUE(t.screenShows("Store these groups?"));
            for (const std::string& line : c.expected) EXPECT_TRUE(t.resultHolds(line)) << line << "\n" << t.resultText();
            EXPECT_TRUE(t.resultHolds("Classes Modified and Open run together in group 1") ||
                        t.resultHolds("Classes Modified and Open run together in group 2"))
                << t.resultText();
            t.h.backend.type("y");
        });
        t.then([&] {
            const std::vector<EntrantRecord> onDisk = testing_support::ReadDataFile(t.dataFile);
            if (c.refused) {
                EXPECT_EQ(RecordsBytes(onDisk), RecordsBytes(Field()));
                return;
            }
            EXPECT_EQ(onDisk[0].GroupNo, onDisk[1].GroupNo) << "Ann and Bob together";
            for (std::size_t i = 2; i < onDisk.size(); ++i) EXPECT_EQ(onDisk[i].GroupNo, onDisk[2].GroupNo) << i;
        });
        t.run();
    }
}

// Two classes of 14, Stock and Modified, each holding a member for every slot of a turn (3
// instructors, 2 timing, 2 grid, 1 start, 5 captains) and one worker; Modified without its
// starter unless all.
struct RolesField {
    std::vector<EntrantRecord> entrants;
    std::string roles = "First Name,Last Name,Roles\r\n";

    explicit RolesField(bool all) {
        const char* staff[] = {"Instructor", "Instructor", "Instructor", "Timing", "Timing", "Grid", "Grid",
                               "Start", "Captain", "Captain", "Captain", "Captain", "Captain", ""};
        for (int c = 0; c < 2; ++c) {
            for (int k = 0; k < 14; ++k) {
                const std::string last = "Driver" + std::to_string(c * 100 + k);
                entrants.push_back(FieldDriver("Pat", last, static_cast<std::int16_t>(100 + c * 100 + k),
                                               static_cast<std::int16_t>(c), 60));
                if (*staff[k] && (all || c == 0 || k != 7)) roles += "Pat," + last + "," + staff[k] + "\r\n";
            }
        }
    }
};

// The roles file beside the data file: the groups let every working turn staff its roles, and
// the plan shows each turn's staffing.
TEST(BalanceGroupsButton, TheRolesFileBesideTheDataFileStaffsEveryTurn) {
    const RolesField field(true);
    SheetsRun t;
    testing_support::WriteFile(t.file("ROSTER-roles.csv"), field.roles);
    StartAndAsk(t, field.entrants, 0, "2");
    t.then([&] {
        EXPECT_TRUE(t.screenShows("Store these groups?"));
        EXPECT_TRUE(t.resultHolds("Group 2 works while group 1 runs: staffed, 3 instructors for 0 novices, 2 timing, "
                                  "2 grid, 1 start, 5 captains, 1 worker at 5 stations"))
            << t.resultText();
        EXPECT_TRUE(t.resultHolds("Group 1 works while group 2 runs: staffed, 3 instructors for 0 novices, 2 timing, "
                                  "2 grid, 1 start, 5 captains, 1 worker at 5 stations"))
            << t.resultText();
        t.h.backend.type("y");
    });
    t.then([&] {
        const std::vector<EntrantRecord> onDisk = testing_support::ReadDataFile(t.dataFile);
        ASSERT_EQ(onDisk.size(), field.entrants.size());
        EXPECT_NE(onDisk[0].GroupNo, onDisk[14].GroupNo);
    });
    t.run();
}

// When no grouping staffs every turn the registrar is asked, with what is missing in the list: No
// writes nothing; Yes makes the groups without the roles, the plan marking the turn that lacks a
// member, and stores them after the usual question.
TEST(BalanceGroupsButton, NoGroupingStaffsEveryTurnAsksWhetherToGroupWithoutTheRoles) {
    const RolesField field(false);
    for (const bool yes : {false, true}) {
        SCOPED_TRACE(yes ? "Yes" : "No");
        SheetsRun t;
        testing_support::WriteFile(t.file("ROSTER-roles.csv"), field.roles);
        StartAndAsk(t, field.entrants, 0, "2");
        t.then([&] {
            EXPECT_TRUE(t.screenShows("No grouping lets every working turn staff its roles."));
            EXPECT_TRUE(t.resultHolds("No grouping found lets every working turn staff its roles; the closest leaves "
                                      "1 slot empty:"))
                << t.resultText();
            t.h.backend.type(yes ? "y" : "n");
        });
        if (yes) {
            t.then([&] {
                EXPECT_TRUE(t.screenShows("Store these groups?"));
                EXPECT_TRUE(t.resultHolds("These groups were made without the roles: the turns marked NOT STAFFED lack "
                                          "members for their roles."))
                    << t.resultText();
                t.h.backend.type("y");
            });
        }
        t.then([&] {
            const std::vector<EntrantRecord> onDisk = testing_support::ReadDataFile(t.dataFile);
            if (!yes) {
                EXPECT_EQ(t.result().front(), SheetsRun::shown({NothingWritten}).front()) << t.resultText();
                EXPECT_EQ(RecordsBytes(onDisk), RecordsBytes(field.entrants));
                return;
            }
            ASSERT_EQ(onDisk.size(), field.entrants.size());
            EXPECT_NE(onDisk[0].GroupNo, onDisk[14].GroupNo);
        });
        t.run();
    }
}

}  // namespace
