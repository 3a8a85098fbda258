// "Dataentr": one entrant typed in or changed. Captions end in column 18, fields start in 21.
#include "screens/control_builders.h"
#include "screens/names.h"
#include "screens/windows.h"

namespace zemlok::screens {

namespace n = entrant_dialog;

namespace {

// A text field one row high. The border is set afterwards because Control has no parameter for it.
forms::ControlDef Box(forms::ControlId<forms::TextBox> id, int top, int left, int width, int tabIndex) {
    forms::ControlDef c = Control(id, top, left, 1, width, 7, 0, "", tabIndex);
    c.borderStyle = 1;
    return c;
}

// Gives both buttons the same size, 3 rows by 12 columns, so callers choose only place, text and
// tab position.
forms::ControlDef Button(forms::ControlId<forms::Button> id, int top, int left, std::string text, int tabIndex) {
    return Control(id, top, left, 3, 12, 7, 0, std::move(text), tabIndex);
}

}  // namespace

// Tab indexes run from 0 to 11 down the form, with the class list at 2 between the last name and
// the lap time; a field added in the middle means renumbering those after it.
forms::WindowDef EntrantDialog() {
    forms::WindowDef w = Window(n::Window, "Add Entrant", 0, 17, 25, 50,
                                forms::BorderStyle::Sizable, /*minMaxButtons=*/true, 7, 0);

    // Built ahead of the list because the list takes a copy: the default flag has to be set before
    // that.
    forms::ControlDef ok = Button(n::OKcmd, 20, 9, "&OK", 10);
    ok.isDefault = true;  // Enter in any field presses OK

    // Leading spaces pad the captions to their full width, which lines up their right edges: "
    // Class" fills 12 columns from 7, ending in 18. The class list covers rows 4 to 9, so the lap
    // time in row 10 is the first row free below it. The three SN1 boxes share one name and are
    // told apart by index 0 to 2.
    w.controls = {
        Caption("Label1", 1, 7, 12, "  First Name"),
        Box(n::NameFirst, 1, 21, 22, 0),
        Caption("Label2", 3, 7, 12, "   Last Name"),
        Box(n::NameLast, 3, 21, 22, 1),
        Control(n::List1, 4, 21, 6, 16, 7, 0, "", 2),
        Caption("Label5", 6, 7, 12, "       Class"),
        Caption("Label4", 10, 2, 17, "Estimated Laptime"),
        Box(n::LapEst, 10, 21, 11, 3),
        Caption("Label6", 12, 7, 12, "   Car Model"),
        Box(n::ModCar, 12, 21, 17, 4),
        Caption("Label8", 14, 7, 12, "   Car Color"),
        Box(n::CarColor, 14, 21, 13, 5),
        Caption("Label3", 16, 7, 12, "  Car Number"),
        Box(n::IDCar, 16, 21, 6, 6),
        Caption("Label7", 18, 5, 14, "Shared numbers"),
        Element(Box(n::SN1, 18, 21, 6, 7), 0),
        Element(Box(n::SN1, 18, 29, 6, 8), 1),
        Element(Box(n::SN1, 18, 37, 6, 9), 2),
        ok,
        Button(n::Cancelcmd, 20, 26, "&Cancel", 11),
    };
    return w;
}

}  // namespace zemlok::screens
