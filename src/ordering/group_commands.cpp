#include "ordering/group_commands.h"

#include <cstdint>
#include <optional>

#include "mainlist/main_list.h"
#include "ordering/group_numbers.h"
#include "ordering/roster_ordering.h"
#include "screens/names.h"

namespace zemlok {

namespace mw = screens::main_window;

namespace {

// The group size the user types; an answer that is no usable size is refused with a message.
std::optional<std::int16_t> AskGroupSize(forms::Toolkit& tk) {
    const std::optional<std::int16_t> size = GroupSizeFromAnswer(tk.inputBox(GroupSizePrompt, GroupTitle));
    if (!size) tk.messageBox(GroupSizeRangeMessage, GroupTitle, forms::MsgButtons::OK, forms::MsgResult::OK);
    return size;
}

void RunFreshGrouping(forms::Toolkit& tk, EntrantRoster& roster, std::int16_t groupSize) {
    if (GroupAfresh(roster, groupSize)) RebuildNameList(tk, roster);
    SelectNameListRow(tk, roster, 0);
    ShowSortLabel(tk, "sorted by Group/Lap");
}

void RunKeepGroupsGrouping(forms::Toolkit& tk, EntrantRoster& roster, std::int16_t groupSize) {
    GroupKeepingGroups(roster, groupSize);
    RebuildNameList(tk, roster);
    SelectNameListRow(tk, roster, 0);
    ShowSortLabel(tk, "sorted by Group");
}

}  // namespace

void DetermineGroups(forms::Toolkit& tk, EntrantRoster& roster) {
    const std::int16_t average = AverageGroupSize(CountExistingGroups(roster.Roster(), roster.RosterCount()));
    if (average < 1) {
        if (const auto size = AskGroupSize(tk)) RunFreshGrouping(tk, roster, *size);
        return;
    }
    const forms::MsgResult answer =
        tk.messageBox(RedoGroupsQuestion, GroupTitle, forms::MsgButtons::YesNo, forms::MsgResult::No);
    if (answer == forms::MsgResult::Yes) {
        const auto size = AskGroupSize(tk);
        if (!size) return;  // a refused answer leaves the groups as they are
        const int count = roster.RosterCount();
        roster.ChangeSlots([&](std::span<EntrantRecord> slots) { ClearGroupNumbers(slots, count); });
        RunFreshGrouping(tk, roster, *size);
    } else {
        RunKeepGroupsGrouping(tk, roster, average);
    }
}

void ClearGroups(forms::Toolkit& tk, EntrantRoster& roster) {
    ClearRosterGroups(roster);
    tk.setText(mw::Window, mw::LabelSort, "");
}

}  // namespace zemlok
