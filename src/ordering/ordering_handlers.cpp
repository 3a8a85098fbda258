// The Sort and Group menus of the main window.
#include "ordering/ordering_handlers.h"

#include "ordering/group_commands.h"
#include "ordering/sort_commands.h"
#include "screens/names.h"

namespace zemlok {

namespace mw = screens::main_window;

// Each handler copies `list`, because the object InstallProgram passes in is a local that is gone
// by the time a menu item is chosen, but refers to `state`, so that it works on the roster as it
// stands at the click. Only DetermineGroups is given the toolkit, for its questions.
void RegisterOrderingHandlers(forms::Toolkit& tk, ProgramState& state, const MainList& list) {
    using forms::Event;
    tk.on(mw::SortGroupmnu, Event::Click, [&state, list] { SortByGroup(state.roster, list); });
    tk.on(mw::SortClassmnu, Event::Click, [&state, list] { SortByClass(state.roster, list); });
    tk.on(mw::SortNamemnu, Event::Click, [&state, list] { SortByName(state.roster, list); });
    tk.on(mw::SortCarIDmnu, Event::Click, [&state, list] { SortByCarID(state.roster, list); });
    tk.on(mw::SortEstmnu, Event::Click, [&state, list] { SortByEstLap(state.roster, list); });
    tk.on(mw::GroupDetmnu, Event::Click, [&tk, &state, list] { DetermineGroups(tk, state.roster, list); });
    tk.on(mw::GroupClearmnu, Event::Click, [&state, list] { ClearGroups(state.roster, list); });
}

}  // namespace zemlok
