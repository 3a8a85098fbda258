#pragma once
// The Group menu: determining run groups (asking for the group size, or whether to keep the
// existing groups) and clearing every group number.
#include "entrants/roster.h"
#include "forms/toolkit.h"
#include "mainlist/view_change.h"

namespace zemlok {

inline constexpr const char* GroupTitle = "Group Determination";
inline constexpr const char* GroupSizePrompt = "Enter number of cars in each group.";
inline constexpr const char* RedoGroupsQuestion =
    "Click 'Yes' to clear groups and redo grouping.  Click 'No' to leave existing groups alone.";
inline constexpr const char* GroupSizeRangeMessage = "Number of cars must be from 1 to 32767.";

// Each returns what the main window must show: after a grouping the list in group order with the
// first row selected and the order named, after clearing the sort label emptied.
ViewChange DetermineGroups(forms::Toolkit& tk, EntrantRoster& roster);
ViewChange ClearGroups(EntrantRoster& roster);

}  // namespace zemlok
