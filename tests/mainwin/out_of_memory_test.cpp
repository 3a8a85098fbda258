// Memory that runs out in the middle of an operation, at each of its allocations in turn: the
// program shows "Out of memory" in a box, writes "zemlok: Out of memory" to standard error and
// ends with status 1, as for a file error, never with the exception's own text; and the data file
// holds the roster as before the operation or as after it, whole, with the bytes after its
// records.
#include <gtest/gtest.h>

#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "allocation_faults.h"
#include "platform/file_error.h"
#include "support/app_harness.h"
#include "support/entrant_dialog_driver.h"
#include "support/fault_runs.h"
#include "support/file_dialog_driver.h"

namespace {

using testing_support::AppHarness;
using testing_support::MakeEntrant;
using testing_support::PhasedScript;
using testing_support::RecordsBytes;

using Steps = std::function<void(AppHarness&, PhasedScript&)>;

// The steps before the one under test (typing into the dialog), and the step itself (its menu
// item or button), during which memory runs out.
struct Operation {
    Steps prepare;
    Steps act;
};

const std::vector<zemlok::EntrantRecord> Field = {
    MakeEntrant("Bob", "Ray", 9, 1, 0, 95.5f), MakeEntrant("Ann", "Lee", 7, 0, 1, 83.125f),
    MakeEntrant("Cy", "Fox", 11, 2, 2, 70.0f)};
const std::string Tail = "bytes after the records, kept by every write of records";

struct Outcome {
    int status = 0;
    bool boxShown = false;       // "Out of memory" on the screen
    std::string errorOutput;     // standard error
    std::string data;            // the data file afterwards
    long allocations = 0;        // made by the operation (the run without a failure)
    bool failed = false;         // the allocation armed came, and failed
};

// One run of the operation on the data file of Field and Tail, the k-th allocation from its
// start failing (none for k = 0).
Outcome Run(const Operation& operation, long k) {
    Outcome out;
    AppHarness h;
    const std::string data = h.dir.file("EVENT.DAT");
    PhasedScript phases(h.backend);
    testing_support::CloseAboutBox(h.backend);
    phases.then([&] {
        testing_support::UseDataFile(h.tk, h.state, data, Field);
        testing_support::WriteFile(data, RecordsBytes(Field) + Tail);
    });
    if (operation.prepare) operation.prepare(h, phases);
    phases.then([&] {
        if (k > 0) allocation_faults::FailNth(k);
        else allocation_faults::Disarm();
    });
    operation.act(h, phases);
    phases.then([&] {
        out.allocations = allocation_faults::Count();
        out.failed = allocation_faults::Fired();
        allocation_faults::Disarm();
    });
    phases.start();
    std::ostringstream err;
    std::streambuf* saved = std::cerr.rdbuf(err.rdbuf());
    out.status = h.run();
    std::cerr.rdbuf(saved);
    out.failed = out.failed || allocation_faults::Fired();
    allocation_faults::Disarm();
    out.errorOutput = err.str();
    out.boxShown = testing_support::ScreenShowsText(h.screen(), platform::OutOfMemoryMessage);
    out.data = testing_support::ReadFile(data);
    return out;
}

// Runs the operation once without a failure, then once with each of its allocations failing.
void CheckEveryAllocation(const Operation& operation, const std::string& after) {
    const Outcome clean = Run(operation, 0);
    ASSERT_EQ(clean.status, forms::InputEndedStatus);
    ASSERT_EQ(clean.data, after) << "the operation did not do what it should";
    ASSERT_GT(clean.allocations, 0);
    const std::string before = RecordsBytes(Field) + Tail;
    for (long k = 1; k <= clean.allocations; ++k) {
        SCOPED_TRACE(testing::Message() << "allocation " << k << " of " << clean.allocations);
        const Outcome run = Run(operation, k);
        if (!run.failed) {
            // A run's allocations can number a few fewer than the clean run's (the test folder's
            // name, in every path, is not always of one length): an operation that never reached
            // its k-th allocation must have run through as without a failure.
            EXPECT_EQ(run.status, forms::InputEndedStatus);
            EXPECT_EQ(run.data, after);
            if (::testing::Test::HasFailure()) return;
            continue;
        }
        EXPECT_EQ(run.status, 1);
        EXPECT_TRUE(run.boxShown) << "no box saying \"Out of memory\"";
        EXPECT_EQ(run.errorOutput, "zemlok: Out of memory\n");
        EXPECT_TRUE(run.data == before || run.data == after) << "the data file holds " << run.data.size() << " bytes";
        if (::testing::Test::HasFailure()) return;  // one case is enough to tell
    }
}

TEST(OutOfMemory, ASortEndsTheProgramWithTheMessageAndTheFileWhole) {
    const std::vector<zemlok::EntrantRecord> byName = {Field[2], Field[1], Field[0]};  // Fox, Lee, Ray
    CheckEveryAllocation({{}, [](AppHarness& h, PhasedScript& phases) { phases.then([&h] { h.backend.alt('s').type("n"); }); }},
                         RecordsBytes(byName) + Tail);
}

TEST(OutOfMemory, AnEditEndsTheProgramWithTheMessageAndTheFileWhole) {
    std::vector<zemlok::EntrantRecord> edited = Field;
    zemlok::StoreText(edited[1].CarColor, "Red");
    const Operation edit = {
        [](AppHarness& h, PhasedScript& phases) {
            phases.then([&h] { testing_support::SelectRow(h.backend, h.tk, h.state, 1); });
            phases.then([&h] {
                testing_support::ChooseEdit(h.backend);
                testing_support::ReplaceFields(h.backend, {{testing_support::Field::CarColor, "Red"}});
            });
        },
        [](AppHarness& h, PhasedScript& phases) { phases.then([&h] { h.backend.key(forms::KeyCode::Enter); }); },
    };
    CheckEveryAllocation(edit, RecordsBytes(edited) + Tail);
}

// The delete rebuilds the file through its work file, to exactly the entrants left.
TEST(OutOfMemory, ADeleteEndsTheProgramWithTheMessageAndTheFileWhole) {
    const Operation erase = {
        [](AppHarness& h, PhasedScript& phases) {
            phases.then([&h] { testing_support::SelectRow(h.backend, h.tk, h.state, 1); });
        },
        [](AppHarness& h, PhasedScript& phases) { phases.then([&h] { testing_support::ChooseDelete(h.backend); }); },
    };
    CheckEveryAllocation(erase, RecordsBytes({Field[0], Field[2]}));
}

}  // namespace
