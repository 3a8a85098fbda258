// "Fileio": drive, directory and file lists above the complete-path box and two buttons.
#include "screens/control_builders.h"
#include "screens/names.h"
#include "screens/windows.h"

namespace zemlok::screens {

namespace n = file_dialog;

forms::WindowDef FileDialog() {
    forms::WindowDef w = Window(n::Window, "Fileio", 2, 15, 19, 57,
                                forms::BorderStyle::FixedSingle, /*minMaxButtons=*/false, 7, 0);

    // Every file that is neither hidden nor a system file.
    forms::ControlDef file1 = Control(n::File1, 4, 31, 7, 22, 7, 0, "", 2);
    file1.pattern = "*.*";
    file1.normal = true;
    file1.readOnly = true;
    file1.archive = true;
    file1.hidden = false;
    file1.system = false;

    forms::ControlDef text1 = Control(n::Text1, 12, 16, 1, 37, 7, 0, "", 3);
    text1.borderStyle = 1;

    // Neither button is the default: Enter in the path box must not close the dialog.
    w.controls = {
        Caption("Label2", 1, 2, 5, "Drive"),
        Control(n::Drive1, 1, 9, 1, 12, 7, 0, "", 0),
        Caption("Label3", 3, 2, 9, "Directory"),
        Caption("Label4", 3, 31, 8, "Filename"),
        Control(n::Dir1, 4, 2, 7, 24, 7, 0, "", 1),
        file1,
        Caption("Label1", 12, 3, 12, "Comp. path"),
        text1,
        Control(n::OKcmd, 14, 14, 3, 12, 7, 0, "&OK", 4),
        Control(n::Cancelcmd, 14, 31, 3, 12, 7, 0, "&Cancel", 5),
    };
    return w;
}

}  // namespace zemlok::screens
