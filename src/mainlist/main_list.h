#pragma once
// The main window's entrant list and detail panel kept in step with the roster (row k of NameList
// shows slot k + 1), its sort label, its caption and its working menus: what the main window's own
// handlers, the orderings, the file operations and the import all bring up to date.
#include <array>
#include <string>

#include "entrants/program_state.h"
#include "forms/toolkit.h"

namespace zemlok {

// The key hint on the desktop under the main window names only keys that work: F2 and F3 need a
// data file in use.
inline constexpr int DesktopHintRow = 24;
inline constexpr const char* DesktopHintWithoutDataFile = " F10 Menu";
inline constexpr const char* DesktopHintWithDataFile = " F2 Class view   F3 Sheets   F10 Menu";

// The main window's controls, resolved once when the program is installed, showing the program
// state's roster. Cheap to copy: every copy reaches the same controls.
class MainList {
public:
    // The windows must be defined; a control of another kind than its name says fails here.
    MainList(forms::Toolkit& tk, ProgramState& state);

    // --- the rows ---------------------------------------------------------------------------
    // The selected row of NameList, -1 for none.
    int selectedRow() const { return names_.index(); }
    int rowCount() const { return names_.count(); }
    // Appends the row text of slot n as the last row of NameList.
    void appendRow(int n) const;
    // Row n - 1 shows slot n again (after an edit), at the same place.
    void replaceRow(int n) const;
    void removeRow(int row) const { names_.removeItem(row); }
    void clearRows() const { names_.clear(); }
    // Rebuilds NameList from slots 1..RosterCount, whatever number of rows it held: append each
    // new row, then remove the first row while old rows remain.
    void rebuild() const;

    // --- the selection and the detail panel -----------------------------------------------------
    // Selects a row as the program's own choice and refreshes the detail panel for it; with an
    // empty list nothing is selected and the panel is emptied.
    void select(int row) const;
    // The detail refresh of a click: reads record n = selected row + 1 and fills the panel.
    void refreshDetail() const;
    // The class label of the panel for slot n, as the refresh fills it.
    void showClassOf(int n) const;
    // Empties every value label of the panel, for when no entrant is selected.
    void clearDetail() const;

    // --- the sort label, the caption, the menus and the hint ----------------------------------------
    // Sets LabelSort's caption and shows it.
    void showSortLabel(const std::string& caption) const;
    void hideSortLabel() const { sortLabel_.setVisible(false); }
    // Empties LabelSort's caption and leaves it shown or hidden.
    void clearSortLabel() const { sortLabel_.setText(""); }
    // "Filename is NAME": the data file in use.
    void showFileName(const std::string& fileName) const;
    // Hides the working menus, which make no sense until a data file is in use.
    void hideWorkingMenus() const;
    // Shows the working menus and the key hint of a data file in use; shows EditDispmnu and
    // EditDelmnu only while entrants are held.
    void showWorkingMenus() const;
    // Shows the items of the Edit menu that need an entrant held.
    void showEntrantItems() const;
    // Shows the hint that fits: with or without a data file in use.
    void showDesktopHint() const;

private:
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
