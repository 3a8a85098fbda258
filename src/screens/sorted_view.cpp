// "Sorted": the class view, a class list beside an entrant list, with its own small menu bar.
#include "screens/control_builders.h"
#include "screens/names.h"
#include "screens/windows.h"

namespace zemlok::screens {

namespace n = sorted_view;

forms::WindowDef SortedView() {
    // List1, NameList, Sortmnu and others are names that also occur in other windows; the alias n
    // makes them resolve to this window's controls.
    forms::WindowDef w{.name = n::Window, .caption = "Sorted", .top = 3, .left = 25, .height = 17, .width = 53,
                       .border = forms::BorderStyle::FixedSingle, .colours = Palette::Window};
    // Choosing either order lists the entrants again at once, while the Re-sort button repeats the
    // listing in the order last chosen.
    w.menus = {
        Menu(n::Sortmnu, "&Sort",
             {Menu(n::SortClassmnu, "Sort by &Class"), Menu(n::SortGroupmnu, "Sort by &Group")}),
        Menu(n::Printmnu, "&Print"),
    };

    // The left column is stacked without gaps: the class list takes rows 2 to 7, Re-sort 8 to 10
    // and Close 11 to 13, so a taller list would run into the button. The warning sits in row 11,
    // right under the entrant list's last row, 10, and shares its 29 columns.
    w.controls = {
        Caption("Label1", {.top = 1, .left = 2, .width = 12}),
        Caption("Label2", {.top = 1, .left = 25, .width = 12}),
        Control(n::List1, {.top = 2, .left = 2, .height = 6, .width = 12, .colours = Palette::Field, .tabIndex = 0}),
        Control(n::NameList, {.top = 2, .left = 20, .height = 9, .width = 29, .colours = Palette::Field, .tabIndex = 1}),
        Control(n::Sortcmd, {.top = 8, .left = 2, .height = 3, .width = 12, .colours = Palette::Button,
                             .text = "&Re-sort", .tabIndex = 2}),
        // Shown only while the listing is out of date.
        Label(n::NameListlbl, {.top = 11, .left = 20, .width = 29, .colours = Palette::Warning,
                               .text = "    Data Invalid, Re-sort", .visible = false}),
        Control(n::Closecmd, {.top = 11, .left = 2, .height = 3, .width = 12, .colours = Palette::Button,
                              .text = "&Close", .tabIndex = 3}),
    };
    return w;
}

}  // namespace zemlok::screens
