// The main window's own handlers: start-up, Exit, the detail refresh, About. The file menu's
// dialogs, the Edit menu and the orderings register theirs elsewhere.
#include "mainwin/handlers.h"
#include "mainwin/main_list.h"
#include "mainwin/start_up.h"

namespace zemlok {

void RegisterMainWindowHandlers(forms::Toolkit& tk) {
    using forms::Event;
    tk.on("Main", "", Event::Load, [&tk] { StartUp(tk); });
    // Every change is already on disk: nothing to ask, nothing to write.
    tk.on("Main", "FileExitmnu", Event::Click, [&tk] { tk.endProgram(0); });
    tk.on("Main", "NameList", Event::Click, [&tk] { RefreshDetailPanel(tk); });
    tk.on("Main", "HelpAboutmnu", Event::Click, [&tk] { tk.showModal("About"); });
}

}  // namespace zemlok
