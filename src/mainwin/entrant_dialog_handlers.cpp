#include "entrants/roster.h"
#include "mainwin/delete_entrant.h"
#include "mainwin/entrant_dialog.h"
#include "mainwin/entrant_fields.h"
#include "mainwin/handlers.h"

namespace zemlok {

namespace {

void LoadDialog() {
    // With an empty class file the dialog first loads when it is first opened; the entrants
    // held by then must survive, so the roster is only created anew while it is empty.
    if (RosterCount == 0) CreateRoster();
}

void PressOK(forms::Toolkit& tk) {
    const std::string mode = tk.caption("Dataentr");
    // Refusals keep the dialog open with everything as typed.
    if (DialogLastNameBlank(tk)) {
        tk.messageBox("Last name is required.", ProblemAlertTitle);
        return;
    }
    if (mode == AddEntrantCaption && RosterCount >= RosterCapacity) {
        tk.messageBox(RosterFullMessage, ProblemAlertTitle);
        return;
    }
    tk.hide("Dataentr");
    if (mode == AddEntrantCaption)
        RunAdd(tk);
    else if (mode == EditEntrantCaption)
        RunEdit(tk);
}

void PressCancel(forms::Toolkit& tk) {
    EmptyDialogBoxes(tk);
    tk.hide("Dataentr");
}

}  // namespace

void RegisterEntrantDialogHandlers(forms::Toolkit& tk) {
    tk.on("Dataentr", "", forms::Event::Load, [] { LoadDialog(); });
    tk.on("Dataentr", "OKcmd", forms::Event::Click, [&tk] { PressOK(tk); });
    tk.on("Dataentr", "Cancelcmd", forms::Event::Click, [&tk] { PressCancel(tk); });

    tk.on("Main", "EditAddmnu", forms::Event::Click, [&tk] { OpenEntrantDialogForAdd(tk); });
    tk.on("Main", "EditDispmnu", forms::Event::Click, [&tk] { OpenEntrantDialogForEdit(tk); });
    tk.on("Main", "NameList", forms::Event::DblClick, [&tk] { OpenEntrantDialogForEdit(tk); });
    tk.on("Main", "EditDelmnu", forms::Event::Click, [&tk] { DeleteSelectedEntrant(tk); });
}

}  // namespace zemlok
