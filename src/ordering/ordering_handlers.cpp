// The Sort and Group menus of the main window.
#include "ordering/ordering_handlers.h"

#include "ordering/group_commands.h"
#include "ordering/sort_commands.h"
#include "screens/names.h"

namespace zemlok {

namespace mw = screens::main_window;

void RegisterOrderingHandlers(forms::Toolkit& tk, EntrantRoster& roster) {
    using forms::Event;
    tk.on(mw::Window, mw::SortGroupmnu, Event::Click, [&tk, &roster] { SortByGroup(tk, roster); });
    tk.on(mw::Window, mw::SortClassmnu, Event::Click, [&tk, &roster] { SortByClass(tk, roster); });
    tk.on(mw::Window, mw::SortNamemnu, Event::Click, [&tk, &roster] { SortByName(tk, roster); });
    tk.on(mw::Window, mw::SortCarIDmnu, Event::Click, [&tk, &roster] { SortByCarID(tk, roster); });
    tk.on(mw::Window, mw::SortEstmnu, Event::Click, [&tk, &roster] { SortByEstLap(tk, roster); });
    tk.on(mw::Window, mw::GroupDetmnu, Event::Click, [&tk, &roster] { DetermineGroups(tk, roster); });
    tk.on(mw::Window, mw::GroupClearmnu, Event::Click, [&tk, &roster] { ClearGroups(tk, roster); });
}

}  // namespace zemlok
