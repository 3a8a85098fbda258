// Balance groups...: balanced run groups for the roster in use, made as zemlok-roster groups makes
// them (co-drivers apart, classes whole, everyone placed, balanced by the default measure, the
// novices spread, the club's rules of the event's groups file, the working turns staffed from
// the roles file beside the data file), shown in the window's list and
// stored only after a Yes, as groups --write stores them: the group numbers alone, the records in
// their order, the data file replaced whole under its lock. Where entrants already have groups
// the registrar is asked whether they may move; No keeps them, as groups --keep does.
#include <cmath>
#include <optional>
#include <string_view>

#include "entrants/texts.h"
#include "exchange/roles_file.h"
#include "jobs/groups_job.h"
#include "jobs/message_text.h"
#include "sheetswin/job_view.h"
#include "sheetswin/jobs.h"

namespace zemlok {

namespace {

constexpr const char* GroupCountPrompt = "Enter number of groups.";

// The typed number of groups; 0, which the grouping refuses as it refuses any number outside
// 1..10, for an answer that is no whole number ("abc", "2.5"). Nothing for an answer left empty
// or a box cancelled: nothing is asked for.
std::optional<int> GroupsOfAnswer(std::string_view answer) {
    if (TrimSpaces(answer).empty()) return std::nullopt;
    const std::optional<double> value = WholeNumberValue(answer);
    if (!value || std::fabs(*value) > 1000 || *value != std::floor(*value)) return 0;
    return static_cast<int>(*value);
}

}  // namespace

void BalanceRunGroups(const SheetsWindow& window) {
    jobs::HeldRosterStore store = StoreOf(window);
    jobs::GroupsRequest request;  // the measure by default, classes whole, as the command line's
    request.groups = [&window] { return GroupsOfAnswer(window.tk.inputBox(GroupCountPrompt, BalanceTitle)); };
    request.write = true;
    request.spreadNovices = true;  // the plan says so when there are novices
    // The roles file beside the data file, when the event has one: the working turns staffed.
    if (const std::string roles = exchange::DefaultRolesPath(store.dataFile()); store.files().fileExists(roles))
        request.roles = roles;
    request.ask = AskerOf(window);
    const int row = window.list.selectedRow();
    const jobs::Outcome outcome = jobs::Run(request, store);
    // A number that no grouping of this roster takes is the answer's fault: a message, and the
    // list as it was. A grouping that cannot be made is the roster's: the list says why.
    if (outcome.status == jobs::Status::AnswerRefused) {
        const std::vector<std::string> why = jobs::ForWindow(jobs::Told{{}, outcome.body});
        if (!why.empty()) window.tk.messageBox(why.front(), BalanceTitle);
        return;
    }
    // The main window after the groups are stored: the list in its order, the selected row still
    // selected, its details (the group) read again.
    ShowOutcome(window, outcome, {.rows = RowsChange::Rebuilt, .row = row, .detail = DetailChange::Selected});
}

}  // namespace zemlok
