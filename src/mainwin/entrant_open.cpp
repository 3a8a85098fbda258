#include "mainwin/entrant_dialog.h"
#include "mainwin/entrant_fields.h"
#include "screens/names.h"

namespace zemlok {

namespace ed = screens::entrant_dialog;

namespace {

// The mode is kept for OK, and the caption shows it.
void SetMode(EntrantDialog& dialog, EntrantDialogMode mode) {
    dialog.mode = mode;
    dialog.tk.setCaption(ed::Window, mode == EntrantDialogMode::Add ? AddEntrantCaption : EditEntrantCaption);
}

}  // namespace

void OpenEntrantDialogForAdd(EntrantDialog& dialog) {
    if (dialog.state.roster.RosterCount() >= RosterCapacity) {
        dialog.tk.messageBox(RosterFullMessage, ProblemAlertTitle);
        return;
    }
    // The boxes are not cleared here: the last OK or Cancel left them empty.
    dialog.tk.load(ed::Window);
    SetMode(dialog, EntrantDialogMode::Add);
    dialog.tk.showModal(ed::Window);
}

void OpenEntrantDialogForEdit(EntrantDialog& dialog) {
    const int row = dialog.list.selectedRow();
    if (row < 0) return;
    const int n = row + 1;
    EntrantRoster& roster = dialog.state.roster;
    if (roster.RosterCount() > 0) roster.ReadRosterRecord(n);
    // Loaded before its boxes are filled (it first loads here when the class file was empty).
    dialog.tk.load(ed::Window);
    SetMode(dialog, EntrantDialogMode::Edit);
    FillDialogFields(dialog, roster.Roster(n));
    dialog.tk.showModal(ed::Window);
}

}  // namespace zemlok
