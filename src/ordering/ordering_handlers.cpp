// The Sort and Group menus of the main window.
#include "ordering/ordering_handlers.h"

#include "ordering/group_commands.h"
#include "ordering/sort_commands.h"
#include "screens/names.h"

namespace zemlok {

namespace mw = screens::main_window;

void RegisterOrderingHandlers(forms::Toolkit& tk, ProgramState& state, const MainList& list) {
    using forms::Event;
    const struct {
        forms::ControlId<forms::MenuItem> item;
        ViewChange (*sort)(EntrantRoster&);
    } sorts[] = {
        {mw::SortGroupmnu, SortByGroup},
        {mw::SortNamemnu, SortByName},
        {mw::SortCarIDmnu, SortByCarID},
        {mw::SortEstmnu, SortByEstLap},
    };
    for (const auto& s : sorts)
        tk.on(s.item, Event::Click, list.refreshing([&state, sort = s.sort] { return sort(state.roster); }));
    // The whole name sort first, shown as by Name shows it (its first entrant read again), then
    // the class order within it.
    tk.on(mw::SortClassmnu, Event::Click, list.refreshing([&state, list] {
              list.show(SortByName(state.roster));
              return SortByClass(state.roster);
          }));
    tk.on(mw::GroupDetmnu, Event::Click, list.refreshing([&tk, &state] { return DetermineGroups(tk, state.roster); }));
    tk.on(mw::GroupClearmnu, Event::Click, list.refreshing([&state] { return ClearGroups(state.roster); }));
}

}  // namespace zemlok
