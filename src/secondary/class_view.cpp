#include "secondary/class_view.h"

#include <memory>
#include <span>

#include "entrants/class_table.h"
#include "entrants/texts.h"
#include "platform/record_file.h"
#include "screens/names.h"
#include "secondary/class_view_order.h"
#include "screens/names.h"

namespace zemlok {

namespace sv = screens::sorted_view;

namespace mw = screens::main_window;

namespace {

// What the view remembers between showings, for one installed program.
struct ClassViewState {
    ClassViewOrder order = ClassViewOrder::ByClass;
    bool listed = false;        // a listing has been made
    unsigned listedVersion = 0;  // the roster's version when it was made
};

void FillClassList(forms::Toolkit& tk) {
    // The same file and the same items as start-up read.
    for (const std::string& item : ReadClassItems(ClassFileName)) tk.addItem(sv::Window, sv::List1, item);
}

void ListEntrants(forms::Toolkit& tk, const EntrantRoster& roster, ClassViewState& state) {
    int classIdx = tk.listIndex(sv::Window, sv::List1);  // -1: none chosen, list every entrant
    std::vector<EntrantRecord> rows =
        ClassViewListing(roster.Entrants(), classIdx < 0 ? AllClasses : classIdx, state.order);

    while (tk.itemCount(sv::Window, sv::NameList) > 0) tk.removeItem(sv::Window, sv::NameList, 0);
    for (const EntrantRecord& e : rows) tk.addItem(sv::Window, sv::NameList, RowText(e));

    state.listed = true;
    state.listedVersion = roster.Version();
    tk.setVisible(sv::Window, sv::NameListlbl, false);
}

void Resort(forms::Toolkit& tk, const EntrantRoster& roster, ClassViewState& state) {
    // The work file is opened (created empty when missing) and closed untouched. The listing is
    // made in memory from copies of the held entrants, so nothing needs to pass through the file;
    // writing them there would leave a second copy of the roster that nothing keeps in step, and
    // a file of that name that was there before keeps what it holds.
    platform::RecordFile work(ClassViewWorkFile);
    work.close();
    ListEntrants(tk, roster, state);
}

void ChooseOrder(forms::Toolkit& tk, const EntrantRoster& roster, ClassViewState& state, ClassViewOrder order) {
    state.order = order;
    ListEntrants(tk, roster, state);
}

void ShowClassView(forms::Toolkit& tk, const EntrantRoster& roster, ClassViewState& state) {
    if (roster.DataFileName().empty()) return;
    if (state.listed && state.listedVersion != roster.Version()) tk.setVisible(sv::Window, sv::NameListlbl, true);
    tk.showModal(sv::Window);
}

}  // namespace

void RegisterClassViewHandlers(forms::Toolkit& tk, const EntrantRoster& roster) {
    using forms::Event;
    auto state = std::make_shared<ClassViewState>();
    tk.on(sv::Window, "", Event::Load, [&tk] { FillClassList(tk); });
    tk.on(sv::Window, sv::Sortcmd, Event::Click, [&tk, &roster, state] { Resort(tk, roster, *state); });
    tk.on(sv::Window, sv::Closecmd, Event::Click, [&tk] { tk.hide(sv::Window); });
    // Esc closes it as it closes the sheets window, the other window F-key opens.
    tk.onKey(sv::Window, forms::KeyCode::Esc, [&tk] { tk.hide(sv::Window); });
    tk.on(sv::Window, sv::SortClassmnu, Event::Click,
          [&tk, &roster, state] { ChooseOrder(tk, roster, *state, ClassViewOrder::ByClass); });
    tk.on(sv::Window, sv::SortGroupmnu, Event::Click,
          [&tk, &roster, state] { ChooseOrder(tk, roster, *state, ClassViewOrder::ByGroup); });
    tk.onKey(mw::Window, forms::KeyCode::F2, [&tk, &roster, state] { ShowClassView(tk, roster, *state); });
}

}  // namespace zemlok
