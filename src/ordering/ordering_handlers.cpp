// The Sort and Group menus of the main window.
#include "ordering/ordering_handlers.h"

#include "ordering/group_commands.h"
#include "ordering/sort_commands.h"

namespace zemlok {

void RegisterOrderingHandlers(forms::Toolkit& tk, EntrantRoster& roster) {
    using forms::Event;
    tk.on("Main", "SortGroupmnu", Event::Click, [&tk, &roster] { SortByGroup(tk, roster); });
    tk.on("Main", "SortClassmnu", Event::Click, [&tk, &roster] { SortByClass(tk, roster); });
    tk.on("Main", "SortNamemnu", Event::Click, [&tk, &roster] { SortByName(tk, roster); });
    tk.on("Main", "SortCarIDmnu", Event::Click, [&tk, &roster] { SortByCarID(tk, roster); });
    tk.on("Main", "SortEstmnu", Event::Click, [&tk, &roster] { SortByEstLap(tk, roster); });
    tk.on("Main", "GroupDetmnu", Event::Click, [&tk, &roster] { DetermineGroups(tk, roster); });
    tk.on("Main", "GroupClearmnu", Event::Click, [&tk, &roster] { ClearGroups(tk, roster); });
}

}  // namespace zemlok
