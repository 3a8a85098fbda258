#include "entrants/class_table.h"
#include "entrants/lap_reading.h"
#include "entrants/texts.h"
#include "mainlist/main_list.h"
#include "mainwin/entrant_dialog.h"
#include "mainwin/entrant_fields.h"
#include "screens/names.h"

namespace zemlok {

namespace mw = screens::main_window;
namespace ed = screens::entrant_dialog;

void RunEdit(forms::Toolkit& tk, EntrantRoster& roster) {
    const int n = tk.listIndex(mw::Window, mw::NameList) + 1;
    if (n < 1 || n > roster.RosterCount()) return;
    if (!AcceptDuplicateCarNumbers(tk, roster, n)) return;

    // Read as the add reads it: the seconds the edit shows come back unchanged, and minutes and
    // seconds typed over them are taken as such.
    const float estimate = LapEstimateReading(tk.text(ed::Window, ed::LapEst));
    EntrantRecord entrant = roster.Roster(n);
    StoreDialogFields(tk, entrant, estimate);
    roster.SetSlot(n, entrant);
    roster.WriteRosterRecord(n);

    EmptyDialogBoxes(tk);
    tk.removeItem(mw::Window, mw::NameList, n - 1);
    tk.addItem(mw::Window, mw::NameList, RowText(roster.Roster(n)), n - 1);
    tk.setText(mw::Window, mw::Classlbl, Cp437ToUtf8(ClassName(roster.Roster(n).ClassIdx)));
    SelectNameListRow(tk, roster, n - 1);
    tk.setVisible(mw::Window, mw::LabelSort, false);
}

}  // namespace zemlok
