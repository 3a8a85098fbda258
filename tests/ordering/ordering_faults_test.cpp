// The Sort and Group menus with the k-th write, flush, rename or delete failing, for every k:
// the program shows the error and ends, and the data file holds the roster as it was before the
// operation or as the operation leaves it, whole.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ordering/exchange_sort.h"
#include "ordering_fixtures.h"
#include "support/fault_runs.h"

namespace {

using namespace ordering_test;
using testing_support::AppHarness;
using testing_support::CheckEveryFault;
using testing_support::FaultCase;
using testing_support::PhasedScript;
using testing_support::RecordsBytes;

constexpr const char* Data = "EVENT.DAT";

// Every order differs from the file order; groups 1 and 2 exist.
std::vector<EntrantRecord> Grouped() {
    return {Entrant(1, "Moss", 2, 80, 1, 40), Entrant(2, "Clark", 0, 70, 0, 12), Entrant(3, "Ascari", 1, 90, 2, 7),
            Entrant(4, "Prost", 0, 60, 0, 3),  Entrant(5, "Clark", 1, 65, 2, 25), Entrant(6, "Hill", 0, 75, 1, 18),
            Entrant(7, "Brabham", 0, 85, 0, 5)};
}

std::vector<EntrantRecord> Ungrouped() {
    std::vector<EntrantRecord> field = Grouped();
    for (auto& e : field) e.GroupNo = 0;
    return field;
}

// The entrants ordered by a key as the exchange sort orders them.
std::vector<EntrantRecord> Sorted(std::vector<EntrantRecord> field, zemlok::SortKey key) {
    field.insert(field.begin(), EntrantRecord{});
    zemlok::ExchangeSort(field, static_cast<int>(field.size()) - 1, key);
    field.erase(field.begin());
    return field;
}

std::function<void(AppHarness&, PhasedScript&)> Menu(char menu, std::string item,
                                                     std::vector<std::string> answers = {}) {
    return [menu, item, answers](AppHarness& h, PhasedScript& phases) {
        phases.then([&h, menu, item] { h.backend.alt(menu).type(item); });
        for (const std::string& a : answers) {
            phases.then([&h, a] {
                if (a == "\n") h.backend.key(forms::KeyCode::Enter);
                else h.backend.type(a);
            });
        }
    };
}

FaultCase Case(std::string name, std::vector<EntrantRecord> field,
               std::function<void(AppHarness&, PhasedScript&)> operation,
               std::vector<testing_support::FileState> alsoWhole = {}) {
    FaultCase c;
    c.name = std::move(name);
    c.dataFile = Data;
    c.entrants = std::move(field);
    c.operation = std::move(operation);
    c.watched[Data] = std::move(alsoWhole);
    return c;
}

TEST(OrderingFaults, EverySortLeavesTheDataFileWhole) {
    using zemlok::SortKey;
    const std::vector<FaultCase> cases = {
        Case("by Name", Grouped(), Menu('s', "n")),
        // The class order runs the whole name sort first, which writes the file too.
        Case("by Class", Grouped(), Menu('s', "c"), {RecordsBytes(Sorted(Grouped(), SortKey::LastName))}),
        Case("by Car ID", Grouped(), Menu('s', "i")),
        Case("by Group", Grouped(), Menu('s', "g")),
        Case("by EstLap", Grouped(), Menu('s', "e")),
    };
    for (const FaultCase& c : cases) EXPECT_GT(CheckEveryFault(c), 0) << c.name << ": no file call to fail";
}

TEST(OrderingFaults, EveryGroupingLeavesTheDataFileWhole) {
    using zemlok::SortKey;
    std::vector<EntrantRecord> cleared = Grouped();
    for (auto& e : cleared) e.GroupNo = 0;
    const std::vector<FaultCase> cases = {
        // No groups yet: the answer to the input box, then the fresh grouping, which writes the
        // file once sorted by lap time and once numbered.
        Case("fresh", Ungrouped(), Menu('g', "d", {"3", "\n"}),
             {RecordsBytes(Sorted(Ungrouped(), SortKey::EstLap))}),
        // Yes to redoing the groups: cleared in memory, then the fresh grouping.
        Case("fresh after Yes", Grouped(), Menu('g', "d", {"y", "3", "\n"}),
             {RecordsBytes(Sorted(cleared, SortKey::EstLap))}),
        // No: the existing groups are kept and the rest grouped after them.
        Case("keep groups", Grouped(), Menu('g', "d", {"n"})),
        Case("clear groups", Grouped(), Menu('g', "c")),
    };
    for (const FaultCase& c : cases) EXPECT_GT(CheckEveryFault(c), 0) << c.name << ": no file call to fail";
}

}  // namespace
