#include "sheetswin/job_view.h"

#include "jobs/message_text.h"
#include "platform/file_error.h"
#include "platform/path_parts.h"
#include "screens/alerts.h"
#include "sheetswin/result_list.h"

namespace zemlok {

namespace {

bool AskYesNo(const SheetsWindow& window, const std::string& question, const char* title) {
    // No is the default: an Enter typed ahead never says Yes.
    return window.tk.messageBox(question, title, forms::MsgButtons::YesNo, forms::MsgResult::No) == forms::MsgResult::Yes;
}

}  // namespace

jobs::HeldRosterStore StoreOf(const SheetsWindow& window) {
    return jobs::HeldRosterStore(window.state.roster, window.state.classes);
}

jobs::Ask AskerOf(const SheetsWindow& window) {
    return [&window](const jobs::Question& q) {
        switch (q.kind) {
            case jobs::Question::Kind::ReplaceOutput:
                // The question names the file, as the window may write several; it may be the
                // very CSV file the entrants came from.
                return AskYesNo(window, platform::BaseName(q.path) + " already exists.  Replace it?",
                                screens::FileAlertTitle);
            case jobs::Question::Kind::AcceptDuplicates:
                // The list's first rows, which the box leaves in view, name the car numbers it is about.
                ShowResult(window.results, jobs::ForWindow(q.shown));
                return AskYesNo(window, screens::DuplicateCarNumberQuestion, screens::ProblemAlertTitle);
            case jobs::Question::Kind::MovePosted:
                return AskYesNo(window, "Move entrants who already have a group?", BalanceTitle);
            case jobs::Question::Kind::StoreGroups:
                // The plan stands in the list's first rows, below the question's box.
                ShowResult(window.results, jobs::ForWindow(q.shown));
                return AskYesNo(window, "Store these groups?", BalanceTitle);
            case jobs::Question::Kind::LeaveOutNotCheckedIn:
                // The list's first rows name who is not checked in.
                ShowResult(window.results, jobs::ForWindow(q.shown));
                return AskYesNo(window,
                                q.count == 1 ? "1 entrant is not checked in.  Leave it out?"
                                             : std::to_string(q.count) + " entrants are not checked in.  Leave them out?",
                                screens::ProblemAlertTitle);
            case jobs::Question::Kind::GroupWithoutRoles:
                // The list's first rows tell what the closest grouping lacks.
                ShowResult(window.results, jobs::ForWindow(q.shown));
                return AskYesNo(window, "No grouping lets every working turn staff its roles.  Make the groups without "
                                        "the roles?",
                                BalanceTitle);
        }
        return false;
    };
}

void ShowOutcome(const SheetsWindow& window, const jobs::Outcome& outcome, const ViewChange& change) {
    if (outcome.status == jobs::Status::Cancelled) return;
    std::vector<std::string> lines = jobs::ForWindow(jobs::Told{outcome.head, {}});
    if (outcome.written) {
        try {
            window.list.show(change);
        } catch (const platform::FileError& e) {
            lines.push_back(e.path() + ": " + e.what());
            window.tk.messageBox(e.what(), screens::FileAlertTitle);
        }
    }
    for (std::string& line : jobs::ForWindow(jobs::Told{{}, outcome.body})) lines.push_back(std::move(line));
    ShowResult(window.results, lines);
    if (const jobs::Failure* failure = jobs::FirstFailure(outcome))
        window.tk.messageBox(failure->message, screens::FileAlertTitle);
}

}  // namespace zemlok
