#include "ordering/group_commands.h"

#include <cstdint>
#include <optional>

#include "entrants/roster.h"
#include "mainwin/main_list.h"
#include "ordering/group_numbers.h"
#include "ordering/roster_ordering.h"

namespace zemlok {

namespace {

// The group size the user types; an answer that is no usable size is refused with a message.
std::optional<std::int16_t> AskGroupSize(forms::Toolkit& tk) {
    const std::optional<std::int16_t> size = GroupSizeFromAnswer(tk.inputBox(GroupSizePrompt, GroupTitle));
    if (!size) tk.messageBox(GroupSizeRangeMessage, GroupTitle, forms::MsgButtons::OK, forms::MsgResult::OK);
    return size;
}

void RunFreshGrouping(forms::Toolkit& tk, std::int16_t groupSize) {
    if (GroupAfresh(groupSize)) RebuildNameList(tk);
    SelectNameListRow(tk, 0);
    ShowSortLabel(tk, "sorted by Group/Lap");
}

void RunKeepGroupsGrouping(forms::Toolkit& tk, std::int16_t groupSize) {
    GroupKeepingGroups(groupSize);
    RebuildNameList(tk);
    SelectNameListRow(tk, 0);
    ShowSortLabel(tk, "sorted by Group");
}

}  // namespace

void DetermineGroups(forms::Toolkit& tk) {
    const std::int16_t average = AverageGroupSize(CountExistingGroups(Roster, RosterCount));
    if (average < 1) {
        if (const auto size = AskGroupSize(tk)) RunFreshGrouping(tk, *size);
        return;
    }
    const forms::MsgResult answer =
        tk.messageBox(RedoGroupsQuestion, GroupTitle, forms::MsgButtons::YesNo, forms::MsgResult::No);
    if (answer == forms::MsgResult::Yes) {
        const auto size = AskGroupSize(tk);
        if (!size) return;  // a refused answer leaves the groups as they are
        ClearGroupNumbers(Roster, RosterCount);
        ++RosterVersion;
        RunFreshGrouping(tk, *size);
    } else {
        RunKeepGroupsGrouping(tk, average);
    }
}

void ClearGroups(forms::Toolkit& tk) {
    ClearRosterGroups();
    tk.setText("Main", "LabelSort", "");
}

}  // namespace zemlok
