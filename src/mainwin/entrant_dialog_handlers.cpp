#include <memory>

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

ViewChange PressOK(EntrantDialog& dialog) {
    // Refusals keep the dialog open with everything as typed.
    if (DialogLastNameBlank(dialog)) {
        dialog.tk.messageBox("Last name is required.", ProblemAlertTitle);
        return {};
    }
    if (dialog.mode == EntrantDialogMode::Add && dialog.state.roster.RosterCount() >= RosterCapacity) {
        dialog.tk.messageBox(RosterFullMessage, ProblemAlertTitle);
        return {};
    }
    dialog.tk.hide(ed::Window);
    if (dialog.mode == EntrantDialogMode::Add) return RunAdd(dialog);
    if (dialog.mode == EntrantDialogMode::Edit) return RunEdit(dialog);
    return {};
}

void PressCancel(EntrantDialog& dialog) {
    EmptyDialogBoxes(dialog);
    dialog.tk.hide(ed::Window);
}

}  // namespace

void RegisterEntrantDialogHandlers(forms::Toolkit& tk, ProgramState& state, const MainList& list) {
    using forms::Event;
    auto dialog = std::make_shared<EntrantDialog>(tk, state, list);
    tk.on(ed::Window, "", Event::Load, [&state] { LoadDialog(state.roster); });
    tk.on(ed::OKcmd, Event::Click, list.refreshing([dialog] { return PressOK(*dialog); }));
    tk.on(ed::Cancelcmd, Event::Click, [dialog] { PressCancel(*dialog); });
    // Closed by its control box, the dialog is cancelled too, so that the next add never opens
    // with what this showing left in the boxes.
    tk.on(ed::Window, "", Event::Close, [dialog] { PressCancel(*dialog); });

    tk.on(mw::EditAddmnu, Event::Click, [dialog] { OpenEntrantDialogForAdd(*dialog); });
    tk.on(mw::EditDispmnu, Event::Click, [dialog] { OpenEntrantDialogForEdit(*dialog); });
    tk.on(mw::NameList, Event::DblClick, [dialog] { OpenEntrantDialogForEdit(*dialog); });
    tk.on(mw::EditDelmnu, Event::Click,
          list.refreshing([&state, list] { return DeleteSelectedEntrant(state.roster, list.selectedRow()); }));
}

}  // namespace zemlok
