/*
 * Brings the main window's controls into line with a roster that has already been changed. A
 * handler returns a ViewChange, and show() applies it view by view through the private steps,
 * which read their texts from the shared ProgramState. The roster, its count and its data file
 * name must therefore be up to date before show() runs. List rows count from 0 and roster slots
 * from 1, so the steps convert between the two.
 */
#include "mainlist/main_list.h"

#include <iterator>
#include <tuple>
#include <vector>

#include "entrants/texts.h"
#include "screens/alerts.h"
#include "screens/names.h"

namespace zemlok {

namespace mw = screens::main_window;

MainList::MainList(forms::Toolkit& tk, ProgramState& state)
    : tk_(&tk),
      state_(&state),
      names_(tk.control(mw::NameList)),
      sortLabel_(tk.control(mw::LabelSort)),
      classLabel_(tk.control(mw::Classlbl)),
      groupLabel_(tk.control(mw::Grouplbl)),
      carLabel_(tk.control(mw::CarIDLbl)),
      colourLabel_(tk.control(mw::CarColorlbl)),
      estimateLabel_(tk.control(mw::EstLbl)),
      modelLabel_(tk.control(mw::CarModLbl)),
      sharedLabels_{tk.control(mw::Share1Lbl), tk.control(mw::Share2Lbl), tk.control(mw::Share3Lbl)},
      lapLabels_{tk.control(mw::LapLbl, 0), tk.control(mw::LapLbl, 1), tk.control(mw::LapLbl, 2)},
      workingMenus_{tk.control(mw::WorkingMenus[0]), tk.control(mw::WorkingMenus[1]), tk.control(mw::WorkingMenus[2]),
                    tk.control(mw::WorkingMenus[3]), tk.control(mw::WorkingMenus[4])},
      showItem_(tk.control(mw::EditDispmnu)),
      deleteItem_(tk.control(mw::EditDelmnu)) {
    // The initialiser above names the menus one by one. Without this check, a menu added to
    // WorkingMenus would be missing from the array and would never be hidden or shown with the
    // others.
    static_assert(std::size(mw::WorkingMenus) == std::tuple_size_v<decltype(workingMenus_)>);
}

void MainList::show(const ViewChange& change) const {
    switch (change.rows) {
        case RowsChange::Kept:
            break;
        case RowsChange::Rebuilt:
            rebuild();
            break;
        case RowsChange::LastAppended:
            // The count must already include the new entrant, as RunAdd sees to by raising it
            // before it returns: its slot is then the last one.
            appendRow(state_->roster.RosterCount());
            break;
        case RowsChange::Replaced:
            // From row to slot: row 4 shows slot 5.
            replaceRow(change.row + 1);
            break;
        case RowsChange::Removed:
            // The row still has its old place in the list although the roster has closed up: after
            // deleting row 4, slot 5 already holds the next entrant, whose row moves up to 4 here.
            names_.removeItem(change.row);
            break;
        case RowsChange::Cleared:
            names_.clear();
            break;
    }
    if (!change.fileName.empty()) showFileName(change.fileName);
    switch (change.menus) {
        case MenusChange::Kept:
            break;
        case MenusChange::Hidden:
            hideWorkingMenus();
            showDesktopHint();
            break;
        case MenusChange::Shown:
            showWorkingMenus();
            break;
        case MenusChange::EntrantItems:
            showEntrantItems();
            break;
    }
    switch (change.sortLabel) {
        case SortLabelChange::Kept:
            break;
        case SortLabelChange::Shown:
            showSortLabel(change.sortCaption);
            break;
        case SortLabelChange::Hidden:
            sortLabel_.setVisible(false);
            break;
        case SortLabelChange::Emptied:
            sortLabel_.setText("");
            break;
    }
    // Must follow the rows step, as change.row is a position in the updated list: after an add,
    // the row to select exists only once it has been appended.
    switch (change.detail) {
        case DetailChange::Kept:
            break;
        case DetailChange::Selected:
            select(change.row);
            break;
        case DetailChange::Reread:
            refreshDetail();
            break;
        case DetailChange::Cleared:
            clearDetail();
            break;
    }
    if (!change.notice.empty()) tk_->messageBox(change.notice, screens::FileAlertTitle);
}

void MainList::appendRow(int n) const { names_.addItem(RowText(state_->roster.Roster(n))); }

// Removing first keeps the other rows in place. With 5 rows and n = 3, row 2 goes, leaving 4, and
// the new text enters at 2; with n = 5 it enters at 4, the end of the shortened list.
void MainList::replaceRow(int n) const {
    names_.removeItem(n - 1);
    names_.addItem(RowText(state_->roster.Roster(n)), n - 1);
}

void MainList::rebuild() const {
    // In one step, as appending each new row and then removing the first row while old rows
    // remain would leave the list: the old rows stand ahead of the new ones, so that takes away
    // exactly the old rows, whatever they showed. One by one, each removal moved every row
    // after it.
    std::vector<std::string> rows;
    rows.reserve(static_cast<std::size_t>(state_->roster.RosterCount()));
    for (int k = 1; k <= state_->roster.RosterCount(); ++k) rows.push_back(RowText(state_->roster.Roster(k)));
    // Handed over even when the roster is empty, so that an empty vector leaves no old rows
    // behind.
    names_.replaceItems(std::move(rows));
}

// Emptiness is judged by the list's rows, not by the roster's count, so the rows must be up to
// date first. The detail refresh then reads the selected row back from the list.
void MainList::select(int row) const {
    if (names_.count() == 0) {
        clearDetail();
        return;
    }
    names_.setIndex(row);
    refreshDetail();
}

void MainList::refreshDetail() const {
    const int row = names_.index();
    // With no row selected the panel keeps what it shows; emptying it is left to clearDetail.
    if (row < 0) return;
    const int n = row + 1;
    // Read before any label is set: if the read throws, the panel still shows the previous entrant
    // whole and not a mixture of two.
    state_->roster.ReadRosterRecord(n);
    const EntrantRecord& e = state_->roster.Roster(n);
    // The class name and the text fields are held in code page 437, while the labels are given
    // UTF-8, hence the conversion; the record holds only the class's index.
    classLabel_.setText(Cp437ToUtf8(state_->classes.ClassName(e.ClassIdx)));
    groupLabel_.setText(NumberText(e.GroupNo));
    carLabel_.setText(NumberText(e.IDCar));
    colourLabel_.setText(Cp437ToUtf8(FieldBytes(e.CarColor)));
    estimateLabel_.setText(LapTimeText(e.LapEst));
    modelLabel_.setText(Cp437ToUtf8(FieldBytes(e.ModCar)));
    for (int i = 0; i < 3; ++i) lapLabels_[static_cast<std::size_t>(i)].setText(NumberText(e.Lap[i]));
    for (int i = 0; i < 3; ++i) sharedLabels_[static_cast<std::size_t>(i)].setText(NumberText(e.SN[i]));
}

void MainList::clearDetail() const {
    // The list holds copies of the labels, which works because each copy reaches the same control.
    for (const forms::Label& label : {classLabel_, groupLabel_, carLabel_, colourLabel_, estimateLabel_, modelLabel_})
        label.setText("");
    for (const forms::Label& label : sharedLabels_) label.setText("");
    for (const forms::Label& label : lapLabels_) label.setText("");
}

void MainList::showSortLabel(const std::string& caption) const {
    // The caption is set before the label is shown, so that a label hidden earlier does not
    // reappear with its old text.
    sortLabel_.setText(caption);
    sortLabel_.setVisible(true);
}

void MainList::showFileName(const std::string& fileName) const {
    tk_->setCaption(mw::Window, "Filename is " + fileName);
}

void MainList::hideWorkingMenus() const {
    for (const forms::MenuItem& menu : workingMenus_) menu.setVisible(false);
}

void MainList::showWorkingMenus() const {
    for (const forms::MenuItem& menu : workingMenus_) menu.setVisible(true);
    // Set in both directions after the loop: opening an empty roster after a filled one hides
    // these two items again.
    showItem_.setVisible(state_->roster.RosterCount() > 0);
    deleteItem_.setVisible(state_->roster.RosterCount() > 0);
    showDesktopHint();
}

// The count is not checked, because the change that asks for this follows an add, when at least
// one entrant is held.
void MainList::showEntrantItems() const {
    showItem_.setVisible(true);
    deleteItem_.setVisible(true);
}

void MainList::showDesktopHint() const {
    // Chosen by the roster's file name and not by the menus' state, so a handler must have put the
    // file in use before it returns MenusChange::Shown.
    tk_->setDesktopHint(DesktopHintRow, state_->roster.DataFileName().empty() ? DesktopHintWithoutDataFile
                                                                               : DesktopHintWithDataFile);
}

}  // namespace zemlok
