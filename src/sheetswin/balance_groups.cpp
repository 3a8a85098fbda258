// Balance groups...: balanced run groups for the roster in use, made as zemlok-roster groups makes
// them (co-drivers apart, classes whole, everyone placed, balanced by the default measure), shown
// in the window's list and stored only after a Yes, as groups --write stores them: the group
// numbers alone, the records in their order, the data file replaced whole under its lock.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>
#include <string_view>

#include "balanced_groups/balanced_groups.h"
#include "balanced_groups/plan_text.h"
#include "entrants/class_table.h"
#include "entrants/texts.h"
#include "platform/file_error.h"
#include "screens/alerts.h"
#include "sheetswin/job_support.h"
#include "sheetswin/jobs.h"
#include "sheetswin/result_list.h"

namespace zemlok {

namespace {

constexpr const char* BalanceTitle = "Balance Groups";
constexpr const char* GroupCountPrompt = "Enter number of groups.";
constexpr const char* StoreQuestion = "Store these groups?";
constexpr const char* NothingWritten = "No groups were written; the data file is unchanged.";

// The typed number of groups; 0, which the grouping refuses as it refuses any number outside
// 1..10, for an answer that is no whole number ("abc", "2.5").
int GroupsOfAnswer(std::string_view answer) {
    const std::optional<double> value = WholeNumberValue(answer);
    if (!value || std::fabs(*value) > 1000 || *value != std::floor(*value)) return 0;
    return static_cast<int>(*value);
}

// A line of the plan's texts, which start in lower case after the command line's "FILE: ", as a
// sentence of its own.
std::string Sentence(std::string line) {
    if (!line.empty()) line.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(line.front())));
    if (!line.empty() && line.back() != '.') line += '.';
    return line;
}

std::vector<std::string> Concat(std::vector<std::string> first, const std::vector<std::string>& then) {
    first.insert(first.end(), then.begin(), then.end());
    return first;
}

// The main window after the groups are stored: the list in its order, the selected row still
// selected, its details (the group) read again. When only the detail panel fails, the groups are
// stored all the same: the outcome says so.
void ShowStoredGroups(const SheetsWindow& window, std::vector<std::string>& outcome) {
    try {
        window.list.show(
            {.rows = RowsChange::Rebuilt, .row = window.list.selectedRow(), .detail = DetailChange::Selected});
    } catch (const platform::FileError& e) {
        outcome.push_back(e.path() + ": " + e.what());
        window.tk.messageBox(e.what(), screens::FileAlertTitle);
    }
}

// The plan's groups into the roster and the data file. A failed write leaves the roster and the
// file as they were (unless the file holds the groups all the same); the list and a box say why.
void StoreGroups(const SheetsWindow& window, const balanced::GroupPlan& plan, const std::vector<std::string>& planLines) {
    EntrantRoster& roster = window.state.roster;
    const RosterSlots before = roster.Roster();
    const int count = roster.RosterCount();
    const std::vector<EntrantRecord> grouped = balanced::WithGroups(HeldEntrants(roster), plan);
    roster.ChangeSlots([&](std::span<EntrantRecord> slots) { std::copy(grouped.begin(), grouped.end(), slots.begin() + 1); });
    // A data file in use that is the class file (opened with File/Open) is not written over.
    const platform::KeptFile classFile{ClassFileName, "class file"};
    const RosterWrite write = WriteChangedRoster(roster, before, count, {&classFile, 1});
    if (!write.stands) {
        ShowJobError(window, write.path, write.message, Concat({NothingWritten}, planLines));
        return;
    }
    std::vector<std::string> outcome = {"Groups written to " + roster.DataFileName()};
    if (write.failed()) {
        outcome.push_back(write.path + ": " + write.message);
        outcome.push_back(NotSureOnDiskLine(write.path, "the new groups"));
        window.tk.messageBox(write.message, screens::FileAlertTitle);
    }
    ShowStoredGroups(window, outcome);
    ShowResult(window.results, Concat(outcome, planLines));
}

}  // namespace

void BalanceRunGroups(const SheetsWindow& window) {
    const EntrantRoster& roster = window.state.roster;
    // Writing the roster back would drop the records File/Open did not take: refused before
    // anything is asked, as groups --write refuses them.
    if (const std::vector<std::string> lacked = RecordsTheRosterLacks(roster); !lacked.empty()) {
        ShowResult(window.results,
                   Concat(Concat({NothingWritten}, lacked), {"Storing groups would drop those records."}));
        return;
    }
    const std::vector<EntrantRecord> held = HeldEntrants(roster);
    if (held.empty()) {
        // No number could do: say so rather than ask for one.
        const balanced::GroupingRefusal none{.groups = 1};
        window.tk.messageBox(Sentence(balanced::RefusalLines(none, held).front()), BalanceTitle);
        return;
    }
    const std::string answer = window.tk.inputBox(GroupCountPrompt, BalanceTitle);
    if (TrimSpaces(answer).empty()) return;  // cancelled, or nothing typed: nothing asked for
    balanced::GroupingOptions options;  // the measure by default, classes whole, as the command line's
    options.groups = GroupsOfAnswer(answer);
    const balanced::GroupingOutcome outcome = balanced::BalanceGroups(held, window.state.classes.Items(), options);

    if (const auto* refusal = std::get_if<balanced::GroupingRefusal>(&outcome)) {
        std::vector<std::string> lines;
        for (const std::string& line : balanced::RefusalLines(*refusal, held)) lines.push_back(Sentence(line));
        // A number that no grouping of this roster takes is the answer's fault: a message, and
        // the list as it was. A grouping that cannot be made is the roster's: the list says why.
        if (refusal->reason == balanced::GroupingRefusal::Reason::GroupCount)
            window.tk.messageBox(lines.front(), BalanceTitle);
        else
            ShowResult(window.results, Concat({NothingWritten}, lines));
        return;
    }
    const balanced::GroupPlan& plan = std::get<balanced::GroupPlan>(outcome);
    const std::vector<std::string> planLines = balanced::PlanLines(plan, window.state.classes.Items());
    // The plan stands in the list's first rows, below the question's box, while it is asked.
    ShowResult(window.results, planLines);
    if (window.tk.messageBox(StoreQuestion, BalanceTitle, forms::MsgButtons::YesNo, forms::MsgResult::No) !=
        forms::MsgResult::Yes) {
        ShowResult(window.results, Concat({NothingWritten}, planLines));
        return;
    }
    StoreGroups(window, plan, planLines);
}

}  // namespace zemlok
