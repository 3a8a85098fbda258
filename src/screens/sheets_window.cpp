// "Sheets": the jobs around the event as buttons, four print buttons over the export, the import,
// the check and Close, and below them the list of what the last job did.
#include "screens/control_builders.h"
#include "screens/names.h"
#include "screens/windows.h"

namespace zemlok::screens {

namespace n = sheets_window;

forms::WindowDef SheetsWindow() {
    // Nearly the whole screen, so that the list's lines can name a file's whole path; the key
    // hint on the last row stays clear.
    forms::WindowDef w = Window(n::Window, "Sheets", 1, 2, 23, 76, forms::BorderStyle::FixedSingle,
                                /*minMaxButtons=*/false, 7, 0);
    auto button = [](const char* name, int top, int left, const char* caption, int tab) {
        return Control(forms::ControlKind::Button, name, top, left, 3, 16, 7, 0, caption, tab);
    };
    w.controls = {
        button(n::PrintGroupscmd, 1, 2, "Print &groups", 0),
        button(n::PrintCheckincmd, 1, 20, "Print &check-in", 1),
        button(n::PrintClassescmd, 1, 38, "Print c&lasses", 2),
        button(n::PrintAllcmd, 1, 56, "Print &all", 3),
        button(n::Exportcmd, 4, 2, "&Export CSV", 4),
        button(n::Importcmd, 4, 20, "&Import CSV...", 5),
        button(n::Checkcmd, 4, 38, "C&heck roster", 6),
        button(n::Closecmd, 4, 56, "&Close", 7),
        Caption("Label1", 8, 2, 10, "Last job"),
        Control(forms::ControlKind::ListBox, n::ResultList, 9, 2, 11, 70, 7, 0, "", 8),
    };
    return w;
}

}  // namespace zemlok::screens
