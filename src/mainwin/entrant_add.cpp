#include "entrants/lap_reading.h"
#include "mainlist/main_list.h"
#include "mainwin/entrant_dialog.h"
#include "mainwin/entrant_fields.h"
#include "screens/names.h"

namespace zemlok {

namespace mw = screens::main_window;
namespace ed = screens::entrant_dialog;

void RunAdd(forms::Toolkit& tk, EntrantRoster& roster) {
    if (!AcceptDuplicateCarNumbers(tk, roster, 0)) return;
    const float estimate = LapEstimateReading(tk.text(ed::Window, ed::LapEst));

    const int n = roster.RosterCount() + 1;
    // A slot above the count is already clear; starting from a cleared record makes sure the new
    // entrant never inherits a group number or lap times.
    EntrantRecord entrant = ClearedRecord();
    StoreDialogFields(tk, entrant, estimate);
    roster.SetRosterCount(n);
    roster.SetSlot(n, entrant);
    roster.WriteRosterRecord(n);

    tk.setVisible(mw::Window, mw::EditDispmnu, true);
    tk.setVisible(mw::Window, mw::EditDelmnu, true);
    EmptyDialogBoxes(tk);
    AppendRosterRow(tk, roster, n);
    SelectNameListRow(tk, roster, n - 1);
    tk.setVisible(mw::Window, mw::LabelSort, false);
}

}  // namespace zemlok
