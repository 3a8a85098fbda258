#include "mainwin/delete_entrant.h"
#include "mainwin/entrant_dialog.h"
#include "mainwin/entrant_fields.h"
#include "mainwin/handlers.h"
#include "screens/names.h"

namespace zemlok {

namespace mw = screens::main_window;
namespace ed = screens::entrant_dialog;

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
    tk.hide(ed::Window);
    if (mode == EntrantDialogMode::Add)
        RunAdd(tk, roster);
    else if (mode == EntrantDialogMode::Edit)
        RunEdit(tk, roster);
}

void PressCancel(forms::Toolkit& tk) {
    EmptyDialogBoxes(tk);
    tk.hide(ed::Window);
}

}  // namespace

void RegisterEntrantDialogHandlers(forms::Toolkit& tk, EntrantRoster& roster) {
    using forms::Event;
    tk.on(ed::Window, "", Event::Load, [&roster] { LoadDialog(roster); });
    tk.on(ed::Window, ed::OKcmd, Event::Click, [&tk, &roster] { PressOK(tk, roster); });
    tk.on(ed::Window, ed::Cancelcmd, Event::Click, [&tk] { PressCancel(tk); });
    // Closed by its control box, the dialog is cancelled too, so that the next add never opens
    // with what this showing left in the boxes.
    tk.on(ed::Window, "", Event::Close, [&tk] { PressCancel(tk); });

    tk.on(mw::Window, mw::EditAddmnu, Event::Click, [&tk, &roster] { OpenEntrantDialogForAdd(tk, roster); });
    tk.on(mw::Window, mw::EditDispmnu, Event::Click, [&tk, &roster] { OpenEntrantDialogForEdit(tk, roster); });
    tk.on(mw::Window, mw::NameList, Event::DblClick, [&tk, &roster] { OpenEntrantDialogForEdit(tk, roster); });
    tk.on(mw::Window, mw::EditDelmnu, Event::Click, [&tk, &roster] { DeleteSelectedEntrant(tk, roster); });
}

}  // namespace zemlok
