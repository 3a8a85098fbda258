#pragma once
// What a handler changed that the main window must show, as htop's actions return what to redraw:
// every handler that changes the roster, the data file in use or the selection returns one, and
// MainList::show applies it in one place, so that no handler brings a view up to date itself. A
// change that leaves a view out leaves that view as it is.
#include <string>

namespace zemlok {

// The rows of NameList (row k shows slot k + 1).
enum class RowsChange {
    Kept,
    Rebuilt,       // from slots 1..RosterCount (a sort, a grouping, an open, an import)
    LastAppended,  // the last slot's row appended (an add)
    Replaced,      // ViewChange::row shows its slot again, at the same place (an edit)
    Removed,       // ViewChange::row taken out (a delete)
    Cleared,       // every row taken out in one step (a new roster)
};

// The working menus, which make no sense until a data file is in use, and the desktop's key hint.
enum class MenusChange {
    Kept,
    Hidden,        // the working menus hidden, the hint without a data file (start-up)
    Shown,         // the working menus shown, the Edit menu's entrant items while entrants are
                   // held, the hint with a data file in use
    EntrantItems,  // the Edit menu's items that need an entrant held shown (an add)
};

// LabelSort, which names the list's order.
enum class SortLabelChange {
    Kept,
    Shown,    // showing ViewChange::sortCaption
    Hidden,   // the order the label named no longer holds (an add, an edit, an import)
    Emptied,  // its caption emptied, shown or hidden as it was (clearing the groups)
};

// The selected row of NameList and the detail panel beside it.
enum class DetailChange {
    Kept,
    Selected,  // ViewChange::row selected as the program's choice, its record read and shown;
               // in an empty list nothing is selected and the panel is emptied
    Reread,    // the selected row's record read again and shown (a click on the list)
    Cleared,   // every value of the panel emptied, for no entrant selected (a delete)
};

// Applied in the order of its fields: the rows, the caption, the menus, the sort label, the
// selection and its details (the one step that reads the data file, and so may fail last), then
// the notice. Written with designated initialisers, the settings that change named:
//     return {.rows = RowsChange::Rebuilt, .row = 0, .sortLabel = SortLabelChange::Shown,
//             .sortCaption = "sorted by Name", .detail = DetailChange::Selected};
struct ViewChange {
    RowsChange rows = RowsChange::Kept;
    int row = -1;  // the row replaced or removed, or selected
    std::string fileName;  // when not empty, the caption names this data file ("Filename is NAME")
    MenusChange menus = MenusChange::Kept;
    SortLabelChange sortLabel = SortLabelChange::Kept;
    std::string sortCaption;
    DetailChange detail = DetailChange::Kept;
    // When not empty, shown in a File Alert box once the window shows the rest: a message about
    // what the views now show (only part of a file was loaded).
    std::string notice;
};

}  // namespace zemlok
