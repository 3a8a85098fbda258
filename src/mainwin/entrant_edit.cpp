#include "entrants/class_table.h"
#include "entrants/roster.h"
#include "entrants/texts.h"
#include "mainwin/entrant_dialog.h"
#include "mainwin/entrant_fields.h"
#include "mainwin/main_list.h"

namespace zemlok {

void RunEdit(forms::Toolkit& tk) {
    const int n = tk.listIndex("Main", "NameList") + 1;
    if (n < 1 || n > RosterCount) return;
    if (!AcceptDuplicateCarNumbers(tk, n)) return;

    // The edit shows the estimate in seconds, so it reads it back as plain seconds.
    const auto seconds = static_cast<float>(NumberValue(tk.text("Dataentr", "LapEst")));
    StoreDialogFields(tk, Roster[n], seconds);
    WriteRosterRecord(n);

    EmptyDialogBoxes(tk);
    tk.removeItem("Main", "NameList", n - 1);
    tk.addItem("Main", "NameList", RowText(Roster[n]), n - 1);
    tk.setText("Main", "Classlbl", Cp437ToUtf8(ClassName(Roster[n].ClassIdx)));
    SelectNameListRow(tk, n - 1);
    tk.setVisible("Main", "LabelSort", false);
}

}  // namespace zemlok
