// New, Open and Save As with the k-th write, flush, rename or delete failing, for every k: the
// program shows the error and ends (the backup copy of Open is the one step allowed to fail
// quietly), and no data file is ever left half-written or missing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/app_harness.h"
#include "support/fault_runs.h"

namespace {

using testing_support::AppHarness;
using testing_support::CheckEveryFault;
using testing_support::FaultCase;
using testing_support::FileState;
using testing_support::MakeEntrant;
using testing_support::PhasedScript;
using testing_support::RecordsBytes;

std::vector<zemlok::EntrantRecord> Three() {
    return {MakeEntrant("Ann", "Lee", 7, 0, 1, 83.125f), MakeEntrant("Bob", "Ray", 9, 1, 0, 95.5f),
            MakeEntrant("Cy", "Fox", 11, 2, 2, 70.0f)};
}
std::vector<zemlok::EntrantRecord> Other() {
    return {MakeEntrant("Old", "Roster", 1), MakeEntrant("Last", "Week", 2)};
}

// The name box gets the path of `name` in the run's folder, then OK, then the answers.
std::function<void(AppHarness&, PhasedScript&)> NameAndOK(void (*choose)(forms::HeadlessBackend&),
                                                         std::string name, std::string answer = "") {
    return [choose, name, answer](AppHarness& h, PhasedScript& phases) {
        phases.then([&h, choose, name] {
            choose(h.backend);
            testing_support::ReplaceNameBoxText(h.backend, h.dir.file(name));
            testing_support::ClickOK(h.backend);
        });
        if (!answer.empty()) phases.then([&h, answer] { h.backend.type(answer); });
    };
}

std::function<void(AppHarness&, PhasedScript&)> OpenFile(std::string name, std::string answer = "") {
    return [name, answer](AppHarness& h, PhasedScript& phases) {
        phases.then([&h] { testing_support::ChooseOpen(h.backend); });
        phases.then([&h, name] {
            testing_support::ClickFile(h.backend, h.tk, name);
            testing_support::ClickOK(h.backend);
        });
        if (!answer.empty()) phases.then([&h, answer] { h.backend.type(answer); });
    };
}

TEST(FileOperationFaults, SaveAsLeavesEveryFileWhole) {
    std::vector<FaultCase> cases;
    {
        FaultCase c;
        c.name = "Save As to a new name";
        c.dataFile = "EVENT.DAT";
        c.entrants = Three();
        c.operation = NameAndOK(testing_support::ChooseSaveAs, "COPY.DAT");
        c.watched["EVENT.DAT"] = {};
        c.watched["COPY.DAT"] = {};
        cases.push_back(c);
    }
    {
        FaultCase c;
        c.name = "Save As over another file, Yes";
        c.dataFile = "EVENT.DAT";
        c.entrants = Three();
        c.files["COPY.DAT"] = RecordsBytes(Other());
        c.operation = NameAndOK(testing_support::ChooseSaveAs, "COPY.DAT", "y");
        c.watched["EVENT.DAT"] = {};
        c.watched["COPY.DAT"] = {};
        cases.push_back(c);
    }
    {
        FaultCase c;
        c.name = "Save As over the data file itself, Yes";
        c.dataFile = "EVENT.DAT";
        c.entrants = Three();
        c.operation = NameAndOK(testing_support::ChooseSaveAs, "EVENT.DAT", "y");
        c.watched["EVENT.DAT"] = {};
        cases.push_back(c);
    }
    for (const FaultCase& c : cases) EXPECT_GT(CheckEveryFault(c), 0) << c.name;
}

TEST(FileOperationFaults, NewOverAnExistingFileLeavesItWholeOrRemoved) {
    FaultCase c;
    c.name = "New over another file, Yes";
    c.dataFile = "EVENT.DAT";
    c.entrants = Three();
    c.files["OTHER.DAT"] = RecordsBytes(Other());
    c.operation = NameAndOK(testing_support::ChooseNew, "OTHER.DAT", "y");
    c.watched["EVENT.DAT"] = {};
    c.watched["OTHER.DAT"] = {};
    EXPECT_GT(CheckEveryFault(c), 0);
}

// The backup copy that fails leaves no new backup (the old one, if any, stays whole) and the
// file is opened all the same; the data file itself is only read.
TEST(FileOperationFaults, OpenGoesOnWithTheDataFileUntouchedWhenTheBackupFails) {
    std::vector<FaultCase> cases;
    for (bool oldBackup : {false, true}) {
        FaultCase c;
        c.name = oldBackup ? "Open, backup replaced after Yes" : "Open, first backup";
        c.files["ROSTER.DAT"] = RecordsBytes(Three());
        if (oldBackup) c.files["ROSTER.bak"] = RecordsBytes(Other());
        c.operation = OpenFile("ROSTER.DAT", oldBackup ? "y" : "");
        c.watched["ROSTER.DAT"] = {};
        c.watched["ROSTER.bak"] = {};
        c.mayGoOn = true;
        cases.push_back(c);
    }
    for (const FaultCase& c : cases) {
        EXPECT_GT(CheckEveryFault(c), 0) << c.name;
        // Whatever failed, the roster was loaded.
        for (const auto& fault : testing_support::Faults()) {
            const auto run = testing_support::RunFaultCase(c, &fault, 1);
            EXPECT_EQ(run.rosterCount, 3) << c.name << ", " << fault.name;
        }
    }
}

}  // namespace
