#include "secondary/class_view.h"

#include <memory>
#include <span>

#include "entrants/class_table.h"
#include "entrants/roster.h"
#include "entrants/texts.h"
#include "platform/record_file.h"
#include "secondary/class_view_order.h"

namespace zemlok {

namespace {

constexpr const char* View = "Sorted";

// What the view remembers between showings, for one installed program.
struct ClassViewState {
    ClassViewOrder order = ClassViewOrder::ByClass;
    bool listed = false;        // a listing has been made
    unsigned listedVersion = 0;  // RosterVersion when it was made
};

void FillClassList(forms::Toolkit& tk) {
    // The same file and the same items as start-up read.
    for (const std::string& item : ReadClassItems(ClassFileName)) tk.addItem(View, "List1", item);
}

void ListEntrants(forms::Toolkit& tk, ClassViewState& state) {
    int classIdx = tk.listIndex(View, "List1");  // -1: none chosen, list every entrant
    std::span<const EntrantRecord> held(Roster.data() + 1, static_cast<std::size_t>(RosterCount));
    std::vector<EntrantRecord> rows =
        ClassViewListing(held, classIdx < 0 ? AllClasses : classIdx, state.order);

    while (tk.itemCount(View, "NameList") > 0) tk.removeItem(View, "NameList", 0);
    for (const EntrantRecord& e : rows) tk.addItem(View, "NameList", RowText(e));

    state.listed = true;
    state.listedVersion = RosterVersion;
    tk.setVisible(View, "NameListlbl", false);
}

void Resort(forms::Toolkit& tk, ClassViewState& state) {
    // The work file is opened (created empty when missing) and closed untouched.
    platform::RecordFile work(ClassViewWorkFile);
    work.close();
    ListEntrants(tk, state);
}

void ChooseOrder(forms::Toolkit& tk, ClassViewState& state, ClassViewOrder order) {
    state.order = order;
    ListEntrants(tk, state);
}

void ShowClassView(forms::Toolkit& tk, ClassViewState& state) {
    if (DataFileName.empty()) return;
    if (state.listed && state.listedVersion != RosterVersion) tk.setVisible(View, "NameListlbl", true);
    tk.showModal(View);
}

}  // namespace

void RegisterClassViewHandlers(forms::Toolkit& tk) {
    using forms::Event;
    auto state = std::make_shared<ClassViewState>();
    tk.on(View, "", Event::Load, [&tk] { FillClassList(tk); });
    tk.on(View, "Sortcmd", Event::Click, [&tk, state] { Resort(tk, *state); });
    tk.on(View, "Closecmd", Event::Click, [&tk] { tk.hide(View); });
    tk.on(View, "SortClassmnu", Event::Click,
          [&tk, state] { ChooseOrder(tk, *state, ClassViewOrder::ByClass); });
    tk.on(View, "SortGroupmnu", Event::Click,
          [&tk, state] { ChooseOrder(tk, *state, ClassViewOrder::ByGroup); });
    tk.onKey("Main", forms::KeyCode::F2, [&tk, state] { ShowClassView(tk, *state); });
}

}  // namespace zemlok
