#include "secondary/class_view.h"

#include <memory>
#include <span>

#include "entrants/texts.h"
#include "entrants/work_files.h"
#include "screens/names.h"
#include "secondary/class_view_order.h"

namespace zemlok {

namespace sv = screens::sorted_view;
namespace mw = screens::main_window;

namespace {

// The view as its handlers see it: what it shows, its controls, and what it remembers between
// showings, for one installed program.
struct ClassView {
    ClassView(forms::Toolkit& toolkit, const ProgramState& programState)
        : tk(toolkit),
          state(programState),
          classes(tk.control(sv::List1)),
          entrants(tk.control(sv::NameList)),
          staleNote(tk.control(sv::NameListlbl)) {}

    forms::Toolkit& tk;
    const ProgramState& state;
    forms::ListBox classes;   // the class table's items
    forms::ListBox entrants;  // the listing
    forms::Label staleNote;   // shown while the listing is older than the roster
    ClassViewOrder order = ClassViewOrder::ByClass;
    bool listed = false;         // a listing has been made
    unsigned listedVersion = 0;  // the roster's version when it was made
};

void FillClassList(const ClassView& view) {
    // The classes the program read at start-up, as the entrant dialog lists them.
    for (const std::string& item : view.state.classes.Items()) view.classes.addItem(item);
}

void ListEntrants(ClassView& view) {
    const int classIdx = view.classes.index();  // -1: none chosen, list every entrant
    const EntrantRoster& roster = view.state.roster;
    std::vector<EntrantRecord> rows =
        ClassViewListing(roster.Entrants(), classIdx < 0 ? AllClasses : classIdx, view.order);

    view.entrants.clear();
    for (const EntrantRecord& e : rows) view.entrants.addItem(RowText(e));

    view.listed = true;
    view.listedVersion = roster.Version();
    view.staleNote.setVisible(false);
}

void Resort(ClassView& view) {
    // The work file is opened (created empty when missing) and closed untouched. The listing is
    // made in memory from copies of the held entrants, so nothing needs to pass through the file;
    // writing them there would leave a second copy of the roster that nothing keeps in step, and
    // a file of that name that was there before keeps what it holds.
    TouchClassViewWorkFile(view.state.files());
    ListEntrants(view);
}

void ChooseOrder(ClassView& view, ClassViewOrder order) {
    view.order = order;
    ListEntrants(view);
}

void ShowClassView(ClassView& view) {
    if (view.state.roster.DataFileName().empty()) return;
    if (view.listed && view.listedVersion != view.state.roster.Version()) view.staleNote.setVisible(true);
    view.tk.showModal(sv::Window);
}

}  // namespace

void RegisterClassViewHandlers(forms::Toolkit& tk, const ProgramState& state) {
    using forms::Event;
    auto view = std::make_shared<ClassView>(tk, state);
    tk.on(sv::Window, "", Event::Load, [view] { FillClassList(*view); });
    tk.on(sv::Sortcmd, Event::Click, [view] { Resort(*view); });
    tk.on(sv::Closecmd, Event::Click, [&tk] { tk.hide(sv::Window); });
    // Esc closes it as it closes the sheets window, the other window F-key opens.
    tk.onKey(sv::Window, forms::KeyCode::Esc, [&tk] { tk.hide(sv::Window); });
    tk.on(sv::SortClassmnu, Event::Click, [view] { ChooseOrder(*view, ClassViewOrder::ByClass); });
    tk.on(sv::SortGroupmnu, Event::Click, [view] { ChooseOrder(*view, ClassViewOrder::ByGroup); });
    tk.onKey(mw::Window, forms::KeyCode::F2, [view] { ShowClassView(*view); });
}

}  // namespace zemlok
