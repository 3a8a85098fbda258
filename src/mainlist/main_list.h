#pragma once
// The main window's entrant list and detail panel kept in step with the roster (row k of NameList
// shows slot k + 1), its sort label, its caption and its working menus: what the main window's own
// handlers, the orderings, the file operations and the import change, each returning the change
// for one place to show.
#include <array>
#include <string>
#include <utility>

#include "entrants/program_state.h"
#include "forms/toolkit.h"
#include "mainlist/view_change.h"

namespace zemlok {

// The key hint on the desktop under the main window names only keys that work: F2 and F3 need a
// data file in use.
inline constexpr int DesktopHintRow = 24;
inline constexpr const char* DesktopHintWithoutDataFile = " F10 Menu";
inline constexpr const char* DesktopHintWithDataFile = " F2 Class view   F3 Sheets   F10 Menu";

// The main window's controls, resolved once when the program is installed, showing the program
// state's roster. Cheap to copy: every copy reaches the same controls. The handlers read the
// selection from it and return what they changed (view_change.h), which show() brings to the
// views: nothing else changes them.
class MainList {
public:
    // The windows must be defined; a control of another kind than its name says fails here.
    MainList(forms::Toolkit& tk, ProgramState& state);

    // The selected row of NameList, -1 for none.
    int selectedRow() const { return names_.index(); }
    int rowCount() const { return names_.count(); }

    // Shows what a handler changed: the one place the main window's list, detail panel, sort
    // label, caption, menus and key hint are brought up to date, in the order ViewChange gives. A
    // file error reading the selected entrant's record propagates once the views before it show
    // the change, and the notice is not shown then.
    void show(const ViewChange& change) const;
    // A handler that runs `work` and shows the change it returns: how the program registers each
    // handler that changes what the main window shows.
    template <class Work>
    forms::Handler refreshing(Work work) const {
        return [list = *this, work = std::move(work)] { list.show(work()); };
    }

private:
    // The steps of show().
    void appendRow(int n) const;   // the row text of slot n as the last row of NameList
    void replaceRow(int n) const;  // row n - 1 shows slot n again, at the same place
    // Rebuilds NameList from slots 1..RosterCount, whatever number of rows it held, leaving it as
    // appending each new row, then removing the first row while old rows remain, leaves it.
    void rebuild() const;
    // Selects a row as the program's own choice and refreshes the detail panel for it; with an
    // empty list nothing is selected and the panel is emptied.
    void select(int row) const;
    // The detail refresh of a click: reads record n = selected row + 1 and fills the panel.
    void refreshDetail() const;
    void clearDetail() const;  // every value label of the panel emptied
    void showSortLabel(const std::string& caption) const;
    void showFileName(const std::string& fileName) const;  // "Filename is NAME"
    void hideWorkingMenus() const;
    // The working menus and the key hint of a data file in use; EditDispmnu and EditDelmnu only
    // while entrants are held.
    void showWorkingMenus() const;
    void showEntrantItems() const;  // the Edit menu's items that need an entrant held
    // The hint that fits: with or without a data file in use.
    void showDesktopHint() const;

    forms::Toolkit* tk_;
    ProgramState* state_;
    forms::ListBox names_;
    forms::Label sortLabel_;
    forms::Label classLabel_, groupLabel_, carLabel_, colourLabel_, estimateLabel_, modelLabel_;
    std::array<forms::Label, 3> sharedLabels_;
    std::array<forms::Label, 3> lapLabels_;
    std::array<forms::MenuItem, 5> workingMenus_;
    forms::MenuItem showItem_, deleteItem_;
};

}  // namespace zemlok
