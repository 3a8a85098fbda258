#include "mainwin/delete_entrant.h"
#include "mainwin/entrant_dialog.h"
#include "mainwin/entrant_fields.h"
#include "mainwin/handlers.h"

namespace zemlok {

namespace {

void LoadDialog(EntrantRoster& roster) {
    // With an empty class file the dialog first loads when it is first opened; the entrants
    // held by then must survive, so the roster is only created anew while it is empty.
    if (roster.RosterCount() == 0) roster.CreateRoster();
}

void PressOK(forms::Toolkit& tk, EntrantRoster& roster) {
    const EntrantDialogMode mode = EntrantDialogModeOf(tk);
    // Refusals keep the dialog open with everything as typed.
    if (DialogLastNameBlank(tk)) {
        tk.messageBox("Last name is required.", ProblemAlertTitle);
        return;
    }
    if (mode == EntrantDialogMode::Add && roster.RosterCount() >= RosterCapacity) {
        tk.messageBox(RosterFullMessage, ProblemAlertTitle);
        return;
    }
    tk.hide("Dataentr");
    if (mode == EntrantDialogMode::Add)
        RunAdd(tk, roster);
    else if (mode == EntrantDialogMode::Edit)
        RunEdit(tk, roster);
}

void PressCancel(forms::Toolkit& tk) {
    EmptyDialogBoxes(tk);
    tk.hide("Dataentr");
}

}  // namespace

void RegisterEntrantDialogHandlers(forms::Toolkit& tk, EntrantRoster& roster) {
    using forms::Event;
    tk.on("Dataentr", "", Event::Load, [&roster] { LoadDialog(roster); });
    tk.on("Dataentr", "OKcmd", Event::Click, [&tk, &roster] { PressOK(tk, roster); });
    tk.on("Dataentr", "Cancelcmd", Event::Click, [&tk] { PressCancel(tk); });

    tk.on("Main", "EditAddmnu", Event::Click, [&tk, &roster] { OpenEntrantDialogForAdd(tk, roster); });
    tk.on("Main", "EditDispmnu", Event::Click, [&tk, &roster] { OpenEntrantDialogForEdit(tk, roster); });
    tk.on("Main", "NameList", Event::DblClick, [&tk, &roster] { OpenEntrantDialogForEdit(tk, roster); });
    tk.on("Main", "EditDelmnu", Event::Click, [&tk, &roster] { DeleteSelectedEntrant(tk, roster); });
}

}  // namespace zemlok
