// "Sheets": the jobs around the event as buttons, four print buttons over the export, the import,
// the check and Close; the title and the paper of the printed sheets, and beside them the worker
// sheet and the balanced run groups; and below them the list of what the last job did.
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
    auto button = [](forms::ControlId<forms::Button> id, int top, int left, const char* caption, int tab) {
        return Control(id, top, left, 3, 16, 7, 0, caption, tab);
    };
    // A caption whose letter reaches the field beside it.
    auto fieldCaption = [](const char* name, int top, int width, const char* text, const char* field) {
        forms::ControlDef c = Caption(name, top, 2, width, text);
        c.accessFor = field;
        return c;
    };
    forms::ControlDef title = Control(n::EventTitle, 7, 15, 1, 30, 7, 0, "", 8);
    title.borderStyle = 1;
    // Each access key belongs to one control. The groups' button stands right of the title and
    // paper rows, wider than the others for its caption, its right edge under theirs; the worker
    // sheet's between it and the paper, as the work follows from the groups. The list's
    // first rows lie below the middle of the screen, where a question's box stands, so that a
    // question never hides the lines that explain it.
    w.controls = {
        button(n::PrintGroupscmd, 0, 2, "Print &groups", 0),
        button(n::PrintCheckincmd, 0, 20, "Print chec&k-in", 1),
        button(n::PrintClassescmd, 0, 38, "Print c&lasses", 2),
        button(n::PrintAllcmd, 0, 56, "Print &all", 3),
        button(n::Exportcmd, 3, 2, "&Export CSV", 4),
        button(n::Importcmd, 3, 20, "&Import CSV...", 5),
        button(n::Checkcmd, 3, 38, "C&heck roster", 6),
        button(n::Closecmd, 3, 56, "&Close", 7),
        fieldCaption("Label2", 7, 12, "Event &title", n::EventTitle.name),
        title,
        fieldCaption("Label3", 9, 12, "&Paper", n::PaperList.name),
        Control(n::PaperList, 8, 15, 4, 10, 7, 0, "", 9),
        Control(n::PrintWorkerscmd, 8, 31, 3, 18, 7, 0, "Print &workers", 10),
        Control(n::BalanceGroupscmd, 8, 51, 3, 21, 7, 0, "&Balance groups...", 11),
        Caption("Label1", 12, 2, 10, "Last job"),
        Control(n::ResultList, 13, 2, 8, 70, 7, 0, "", 12),
    };
    return w;
}

}  // namespace zemlok::screens
