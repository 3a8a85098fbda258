// "Sorted": the class view, a class list beside an entrant list, with its own small menu bar.
#include "screens/control_builders.h"
#include "screens/names.h"
#include "screens/windows.h"

namespace zemlok::screens {

namespace n = sorted_view;

forms::WindowDef SortedView() {
    forms::WindowDef w = Window(n::Window, "Sorted", 3, 25, 17, 53,
                                forms::BorderStyle::FixedSingle, /*minMaxButtons=*/false, 7, 0);
    w.menus = {
        Menu(n::Sortmnu, "&Sort",
             {Menu(n::SortClassmnu, "Sort by &Class"), Menu(n::SortGroupmnu, "Sort by &Group")}),
        Menu(n::Printmnu, "&Print"),
    };

    forms::ControlDef stale = Label(n::NameListlbl, 11, 20, 29, 12, 14, "    Data Invalid, Re-sort");
    stale.visible = false;  // shown only while the listing is out of date

    w.controls = {
        Label("Label1", 1, 2, 12, 0, 15),
        Label("Label2", 1, 25, 12, 0, 15),
        Control(n::List1, 2, 2, 6, 12, 7, 0, "", 0),
        Control(n::NameList, 2, 20, 9, 29, 7, 0, "", 1),
        Control(n::Sortcmd, 8, 2, 3, 12, 7, 0, "&Re-sort", 2),
        stale,
        Control(n::Closecmd, 11, 2, 3, 12, 7, 0, "&Close", 3),
    };
    return w;
}

}  // namespace zemlok::screens
