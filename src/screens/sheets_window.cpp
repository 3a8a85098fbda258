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
    forms::WindowDef w{.name = n::Window, .caption = "Sheets", .top = 1, .left = 2, .height = 23, .width = 76,
                       .border = forms::BorderStyle::FixedSingle, .colours = Palette::Window};
    // The jobs' buttons, 3 rows by 16 columns.
    auto job = [](forms::ControlId<forms::Button> id, forms::ControlDef def) {
        def.height = 3;
        def.width = 16;
        def.colours = Palette::Button;
        return Control(id, std::move(def));
    };
    // Each access key belongs to one control. The groups' button stands right of the title and
    // paper rows, wider than the others for its caption, its right edge under theirs; the worker
    // sheet's between it and the paper, as the work follows from the groups. The list's
    // first rows lie below the middle of the screen, where a question's box stands, so that a
    // question never hides the lines that explain it. The captions of the title and the paper
    // reach the field beside them by their letter.
    w.controls = {
        job(n::PrintGroupscmd, {.top = 0, .left = 2, .text = "Print &groups", .tabIndex = 0}),
        job(n::PrintCheckincmd, {.top = 0, .left = 20, .text = "Print chec&k-in", .tabIndex = 1}),
        job(n::PrintClassescmd, {.top = 0, .left = 38, .text = "Print c&lasses", .tabIndex = 2}),
        job(n::PrintAllcmd, {.top = 0, .left = 56, .text = "Print &all", .tabIndex = 3}),
        job(n::Exportcmd, {.top = 3, .left = 2, .text = "&Export CSV", .tabIndex = 4}),
        job(n::Importcmd, {.top = 3, .left = 20, .text = "&Import CSV...", .tabIndex = 5}),
        job(n::Checkcmd, {.top = 3, .left = 38, .text = "C&heck roster", .tabIndex = 6}),
        job(n::Closecmd, {.top = 3, .left = 56, .text = "&Close", .tabIndex = 7}),
        Caption("Label2", {.top = 7, .left = 2, .width = 12, .text = "Event &title", .accessFor = n::EventTitle.name}),
        Control(n::EventTitle, {.top = 7, .left = 15, .width = 30, .colours = Palette::Field, .tabIndex = 8,
                                .borderStyle = 1}),
        Caption("Label3", {.top = 9, .left = 2, .width = 12, .text = "&Paper", .accessFor = n::PaperList.name}),
        Control(n::PaperList, {.top = 8, .left = 15, .height = 4, .width = 10, .colours = Palette::Field, .tabIndex = 9}),
        Control(n::PrintWorkerscmd, {.top = 8, .left = 31, .height = 3, .width = 18, .colours = Palette::Button,
                                     .text = "Print &workers", .tabIndex = 10}),
        Control(n::BalanceGroupscmd, {.top = 8, .left = 51, .height = 3, .width = 21, .colours = Palette::Button,
                                      .text = "&Balance groups...", .tabIndex = 11}),
        Caption("Label1", {.top = 12, .left = 2, .width = 10, .text = "Last job"}),
        Control(n::ResultList, {.top = 13, .left = 2, .height = 8, .width = 70, .colours = Palette::Field, .tabIndex = 12}),
    };
    return w;
}

}  // namespace zemlok::screens
