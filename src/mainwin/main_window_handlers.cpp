// The main window's own handlers: start-up, Exit, the detail refresh, About. The file menu's
// dialogs, the Edit menu and the orderings register theirs elsewhere.
//
// The items without a handler (GroupForcemnu, the three Print items, HelpHelpmnu and its F1)
// are inert by design: the program has no forced group numbers, no printing and no help text,
// and choosing them only closes the menu. They stay in the menus, where the registrars know
// them, and the toolkit delivers nothing for an item that has no handler.
#include "mainlist/main_list.h"
#include "mainwin/handlers.h"
#include "mainwin/start_up.h"
#include "screens/names.h"

namespace zemlok {

namespace mw = screens::main_window;
namespace ab = screens::about_box;

void RegisterMainWindowHandlers(forms::Toolkit& tk, EntrantRoster& roster, const std::string& dataFile) {
    using forms::Event;
    tk.on(mw::Window, "", Event::Load, [&tk, &roster, dataFile] { StartUp(tk, roster, dataFile); });
    // Every change is already on disk: nothing to ask, nothing to write.
    tk.on(mw::Window, mw::FileExitmnu, Event::Click, [&tk] { tk.endProgram(0); });
    tk.on(mw::Window, mw::NameList, Event::Click, [&tk, &roster] { RefreshDetailPanel(tk, roster); });
    tk.on(mw::Window, mw::HelpAboutmnu, Event::Click, [&tk] { tk.showModal(ab::Window); });
}

}  // namespace zemlok
