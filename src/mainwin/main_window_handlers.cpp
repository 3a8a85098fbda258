// The main window's own handlers: start-up, Exit, the detail refresh, About. The file menu's
// dialogs, the Edit menu, the orderings, the class view and the sheets window register theirs
// elsewhere.
//
// The items without a handler (GroupForcemnu, the three Print items, HelpHelpmnu and its F1)
// are inert by design: the program has no forced group numbers and no help text, and prints its
// sheets from the sheets window (F3), not from the Print menu; choosing them only closes the
// menu. They stay in the menus, where the registrars know them, and the toolkit delivers nothing
// for an item that has no handler.
#include "mainwin/handlers.h"
#include "mainwin/start_up.h"
#include "screens/names.h"

namespace zemlok {

namespace mw = screens::main_window;
namespace ed = screens::entrant_dialog;
namespace ab = screens::about_box;

void RegisterMainWindowHandlers(forms::Toolkit& tk, ProgramState& state, const MainList& list,
                                const std::string& dataFile) {
    using forms::Event;
    const forms::ListBox classList = tk.control(ed::List1);
    tk.on(mw::Window, "", Event::Load, list.refreshing([&tk, &state, list, classList, dataFile] {
              return StartUp(tk, state, list, classList, dataFile);
          }));
    // Every change is already on disk: nothing to ask, nothing to write.
    tk.on(mw::FileExitmnu, Event::Click, [&tk] { tk.endProgram(0); });
    tk.on(mw::NameList, Event::Click, list.refreshing([] { return ViewChange{.detail = DetailChange::Reread}; }));
    tk.on(mw::HelpAboutmnu, Event::Click, [&tk] { tk.showModal(ab::Window); });
}

}  // namespace zemlok
