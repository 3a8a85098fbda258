// The Sort and Group menus of the main window.
#include "mainwin/handlers.h"
#include "ordering/group_commands.h"
#include "ordering/sort_commands.h"

namespace zemlok {

void RegisterOrderingHandlers(forms::Toolkit& tk) {
    using forms::Event;
    tk.on("Main", "SortGroupmnu", Event::Click, [&tk] { SortByGroup(tk); });
    tk.on("Main", "SortClassmnu", Event::Click, [&tk] { SortByClass(tk); });
    tk.on("Main", "SortNamemnu", Event::Click, [&tk] { SortByName(tk); });
    tk.on("Main", "SortCarIDmnu", Event::Click, [&tk] { SortByCarID(tk); });
    tk.on("Main", "SortEstmnu", Event::Click, [&tk] { SortByEstLap(tk); });
    tk.on("Main", "GroupDetmnu", Event::Click, [&tk] { DetermineGroups(tk); });
    tk.on("Main", "GroupClearmnu", Event::Click, [&tk] { ClearGroups(tk); });
}

}  // namespace zemlok
