/*
 * Chooses how run groups are formed and keeps the screen in step. DetermineGroups measures the
 * existing groups, asks the user what it needs, and hands the roster to fresh or keep-groups
 * numbering. The two Run helpers then refresh the list, its selection and the sort label.
 */
#include "ordering/group_commands.h"

#include <cstdint>
#include <optional>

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

void RunFreshGrouping(EntrantRoster& roster, const MainList& list, std::int16_t groupSize) {
    if (GroupAfresh(roster, groupSize)) list.rebuild();
    list.select(0);
    list.showSortLabel("sorted by Group/Lap");
}

void RunKeepGroupsGrouping(EntrantRoster& roster, const MainList& list, std::int16_t groupSize) {
    GroupKeepingGroups(roster, groupSize);
    list.rebuild();
    list.select(0);
    list.showSortLabel("sorted by Group");
}

}  // namespace

void DetermineGroups(forms::Toolkit& tk, EntrantRoster& roster, const MainList& list) {
    const std::int16_t average = AverageGroupSize(CountExistingGroups(roster.Roster(), roster.RosterCount()));
    // Each counted group holds at least one entrant, so an average below 1 means that nobody has a
    // number from 1 to 10; a roster with only higher numbers also comes here.
    if (average < 1) {
        if (const auto size = AskGroupSize(tk)) RunFreshGrouping(roster, list, *size);
        return;
    }
    const forms::MsgResult answer =
        tk.messageBox(RedoGroupsQuestion, GroupTitle, forms::MsgButtons::YesNo, forms::MsgResult::No);
    if (answer == forms::MsgResult::Yes) {
        const auto size = AskGroupSize(tk);
        if (!size) return;  // a refused answer leaves the groups as they are
        const int count = roster.RosterCount();
        // Fresh numbering passes over the entrants beyond the last whole group: with 10 entrants
        // and size 4, slots 9 and 10 would otherwise keep their old numbers.
        roster.ChangeSlots([&](std::span<EntrantRecord> slots) { ClearGroupNumbers(slots, count); });
        RunFreshGrouping(roster, list, *size);
    } else {
        RunKeepGroupsGrouping(roster, list, average);
    }
}

void ClearGroups(EntrantRoster& roster, const MainList& list) {
    ClearRosterGroups(roster);
    list.clearSortLabel();
}

}  // namespace zemlok
