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

// The list after a grouping: in the new order, the first row selected, the order named.
ViewChange GroupOrder(bool reordered, const char* caption) {
    return {.rows = reordered ? RowsChange::Rebuilt : RowsChange::Kept, .row = 0, .sortLabel = SortLabelChange::Shown,
            .sortCaption = caption, .detail = DetailChange::Selected};
}

ViewChange RunFreshGrouping(EntrantRoster& roster, std::int16_t groupSize) {
    return GroupOrder(GroupAfresh(roster, groupSize), "sorted by Group/Lap");
}

ViewChange RunKeepGroupsGrouping(EntrantRoster& roster, std::int16_t groupSize) {
    GroupKeepingGroups(roster, groupSize);
    return GroupOrder(true, "sorted by Group");
}

}  // namespace

ViewChange DetermineGroups(forms::Toolkit& tk, EntrantRoster& roster) {
    const std::int16_t average = AverageGroupSize(CountExistingGroups(roster.Roster(), roster.RosterCount()));
    if (average < 1) {
        if (const auto size = AskGroupSize(tk)) return RunFreshGrouping(roster, *size);
        return {};
    }
    const forms::MsgResult answer =
        tk.messageBox(RedoGroupsQuestion, GroupTitle, forms::MsgButtons::YesNo, forms::MsgResult::No);
    if (answer != forms::MsgResult::Yes) return RunKeepGroupsGrouping(roster, average);
    const auto size = AskGroupSize(tk);
    if (!size) return {};  // a refused answer leaves the groups as they are
    const int count = roster.RosterCount();
    roster.ChangeSlots([&](std::span<EntrantRecord> slots) { ClearGroupNumbers(slots, count); });
    return RunFreshGrouping(roster, *size);
}

ViewChange ClearGroups(EntrantRoster& roster) {
    ClearRosterGroups(roster);
    return {.sortLabel = SortLabelChange::Emptied};
}

}  // namespace zemlok
