// Changing entrants with the k-th write, flush, rename or delete failing, for every k: the
// program shows the error and ends, and the data file holds every entrant as before the delete,
// add or edit, or as after it, whole.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/app_harness.h"
#include "support/fault_runs.h"

namespace {

using testing_support::AppHarness;
using testing_support::CheckEveryFault;
using testing_support::FaultCase;
using testing_support::MakeEntrant;
using testing_support::PhasedScript;
using testing_support::RecordsBytes;

std::vector<zemlok::EntrantRecord> Four() {
    return {MakeEntrant("Ann", "Lee", 7, 0, 1, 83.125f), MakeEntrant("Bob", "Ray", 9, 1, 0, 95.5f),
            MakeEntrant("Cy", "Fox", 11, 2, 2, 70.0f), MakeEntrant("Dee", "Poe", 12, 0, 0, 66.0f)};
}

FaultCase DeleteRow(int row) {
    FaultCase c;
    c.name = "delete row " + std::to_string(row);
    c.dataFile = "EVENT.DAT";
    c.entrants = Four();
    c.operation = [row](AppHarness& h, PhasedScript& phases) {
        phases.then([&h, row] { testing_support::SelectRow(h.backend, h.tk, h.state, row); });
        phases.then([&h] { testing_support::ChooseDelete(h.backend); });
    };
    c.watched["EVENT.DAT"] = {};
    return c;
}

TEST(DeleteFaults, TheDataFileHoldsTheRosterBeforeOrAfterTheDelete) {
    for (int row : {0, 1, 3}) EXPECT_GT(CheckEveryFault(DeleteRow(row)), 0);
}

// A leftover "t2m3mp7.tmp" of an earlier, longer roster changes nothing, failure or not.
TEST(DeleteFaults, ALeftoverTemporaryFileNeverReachesTheDataFile) {
    FaultCase c = DeleteRow(1);
    std::vector<zemlok::EntrantRecord> longer = Four();
    for (int i = 0; i < 5; ++i) longer.push_back(MakeEntrant("Old", "Entrant" + std::to_string(i)));
    c.files["t2m3mp7.tmp"] = RecordsBytes(longer);
    EXPECT_GT(CheckEveryFault(c), 0);
}

// The add writes one record at the end and the edit one in place; neither may leave the file
// half-written.
TEST(EntrantWriteFaults, AddAndEditLeaveTheDataFileWhole) {
    FaultCase add = DeleteRow(0);
    add.name = "add";
    add.operation = [](AppHarness& h, PhasedScript& phases) {
        phases.then([&h] {
            testing_support::ChooseAdd(h.backend);
            testing_support::TypeEntrant(h.backend, {.first = "Eve", .last = "Fox", .car = "30"});
            h.backend.key(forms::KeyCode::Enter);
        });
    };
    FaultCase edit = DeleteRow(0);
    edit.name = "edit";
    edit.operation = [](AppHarness& h, PhasedScript& phases) {
        phases.then([&h] { testing_support::SelectRow(h.backend, h.tk, h.state, 2); });
        phases.then([&h] {
            testing_support::ChooseEdit(h.backend);
            testing_support::ReplaceFields(h.backend, {{testing_support::Field::IDCar, "31"}});
            h.backend.key(forms::KeyCode::Enter);
        });
    };
    for (const FaultCase& c : {add, edit}) EXPECT_GT(CheckEveryFault(c), 0) << c.name;
}

}  // namespace
