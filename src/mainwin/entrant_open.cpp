#include "mainwin/entrant_dialog.h"
#include "mainwin/entrant_fields.h"
#include "screens/names.h"

namespace zemlok {

namespace mw = screens::main_window;
namespace ed = screens::entrant_dialog;

EntrantDialogMode EntrantDialogModeOf(forms::Toolkit& tk) {
    const std::string caption = tk.caption(ed::Window);
    if (caption == AddEntrantCaption) return EntrantDialogMode::Add;
    if (caption == EditEntrantCaption) return EntrantDialogMode::Edit;
    return EntrantDialogMode::None;
}

void OpenEntrantDialogForAdd(forms::Toolkit& tk, EntrantRoster& roster) {
    if (roster.RosterCount() >= RosterCapacity) {
        tk.messageBox(RosterFullMessage, ProblemAlertTitle);
        return;
    }
    // The boxes are not cleared here: the last OK or Cancel left them empty.
    tk.load(ed::Window);
    tk.setCaption(ed::Window, AddEntrantCaption);
    tk.showModal(ed::Window);
}

void OpenEntrantDialogForEdit(forms::Toolkit& tk, EntrantRoster& roster) {
    const int row = tk.listIndex(mw::Window, mw::NameList);
    if (row < 0) return;
    const int n = row + 1;
    if (roster.RosterCount() > 0) roster.ReadRosterRecord(n);
    // Loaded before its boxes are filled (it first loads here when the class file was empty).
    tk.load(ed::Window);
    tk.setCaption(ed::Window, EditEntrantCaption);
    FillDialogFields(tk, roster.Roster(n));
    tk.showModal(ed::Window);
}

}  // namespace zemlok
