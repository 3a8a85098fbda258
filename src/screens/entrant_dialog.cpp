// "Dataentr": one entrant typed in or changed. Captions end in column 18, fields start in 21.
#include "screens/control_builders.h"
#include "screens/names.h"
#include "screens/windows.h"

namespace zemlok::screens {

namespace n = entrant_dialog;

namespace {

// A field: a text box in brackets.
forms::ControlDef Box(forms::ControlId<forms::TextBox> id, forms::ControlDef def) {
    // These are set after the caller's values, so a colour or border given in the table below
    // would be overwritten. The height stays at its default, since no field passes one.
    def.colours = Palette::Field;
    def.borderStyle = 1;
    // The id supplies the name and the text-box kind, so the three shared-number boxes all become
    // SN1 and differ only in the index the caller gives.
    return Control(id, std::move(def));
}

// A button of 3 rows by 12 columns.
forms::ControlDef Button(forms::ControlId<forms::Button> id, forms::ControlDef def) {
    // With the size and colours fixed here, a table row gives just place, text, tab index and
    // default flag: OK covers rows 20 to 22 and columns 9 to 20, Cancel the same rows and columns
    // 26 to 37.
    def.height = 3;
    def.width = 12;
    def.colours = Palette::Button;
    return Control(id, std::move(def));
}

}  // namespace

forms::WindowDef EntrantDialog() {
    forms::WindowDef w{.name = n::Window, .caption = "Add Entrant", .top = 0, .left = 17, .height = 25, .width = 50,
                       .border = forms::BorderStyle::Sizable, .minButton = true, .maxButton = true,
                       .colours = Palette::Window};

    // Tab indexes run from 0 to 11 down the window, so a field put in between means renumbering
    // those after it. The class list covers rows 4 to 9 and ends just above the lap time in row
    // 10, so it cannot grow without moving what follows. Caption texts are padded on the left to
    // their full width, which lines up their ends: left 7 plus width 12 gives columns 7 to 18.
    w.controls = {
        Caption("Label1", {.top = 1, .left = 7, .width = 12, .text = "  First Name"}),
        Box(n::NameFirst, {.top = 1, .left = 21, .width = 22, .tabIndex = 0}),
        Caption("Label2", {.top = 3, .left = 7, .width = 12, .text = "   Last Name"}),
        Box(n::NameLast, {.top = 3, .left = 21, .width = 22, .tabIndex = 1}),
        Control(n::List1, {.top = 4, .left = 21, .height = 6, .width = 16, .colours = Palette::Field, .tabIndex = 2}),
        Caption("Label5", {.top = 6, .left = 7, .width = 12, .text = "       Class"}),
        Caption("Label4", {.top = 10, .left = 2, .width = 17, .text = "Estimated Laptime"}),
        Box(n::LapEst, {.top = 10, .left = 21, .width = 11, .tabIndex = 3}),
        Caption("Label6", {.top = 12, .left = 7, .width = 12, .text = "   Car Model"}),
        Box(n::ModCar, {.top = 12, .left = 21, .width = 17, .tabIndex = 4}),
        Caption("Label8", {.top = 14, .left = 7, .width = 12, .text = "   Car Color"}),
        Box(n::CarColor, {.top = 14, .left = 21, .width = 13, .tabIndex = 5}),
        Caption("Label3", {.top = 16, .left = 7, .width = 12, .text = "  Car Number"}),
        Box(n::IDCar, {.top = 16, .left = 21, .width = 6, .tabIndex = 6}),
        Caption("Label7", {.top = 18, .left = 5, .width = 14, .text = "Shared numbers"}),
        Box(n::SN1, {.index = 0, .top = 18, .left = 21, .width = 6, .tabIndex = 7}),
        Box(n::SN1, {.index = 1, .top = 18, .left = 29, .width = 6, .tabIndex = 8}),
        Box(n::SN1, {.index = 2, .top = 18, .left = 37, .width = 6, .tabIndex = 9}),
        // Enter in any field presses OK.
        Button(n::OKcmd, {.top = 20, .left = 9, .text = "&OK", .tabIndex = 10, .isDefault = true}),
        Button(n::Cancelcmd, {.top = 20, .left = 26, .text = "&Cancel", .tabIndex = 11}),
    };
    return w;
}

}  // namespace zemlok::screens
