// "Fileio": drive, directory and file lists above the complete-path box and two buttons.
#include "screens/control_builders.h"
#include "screens/names.h"
#include "screens/windows.h"

namespace zemlok::screens {

namespace n = file_dialog;

forms::WindowDef FileDialog() {
    forms::WindowDef w{.name = n::Window, .caption = "Fileio", .top = 2, .left = 15, .height = 19, .width = 57,
                       .border = forms::BorderStyle::FixedSingle, .colours = Palette::Window};

    // Neither button is the default: Enter in the path box must not close the dialog.
    w.controls = {
        Caption("Label2", {.top = 1, .left = 2, .width = 5, .text = "Drive"}),
        Control(n::Drive1, {.top = 1, .left = 9, .width = 12, .colours = Palette::Field, .tabIndex = 0}),
        Caption("Label3", {.top = 3, .left = 2, .width = 9, .text = "Directory"}),
        Caption("Label4", {.top = 3, .left = 31, .width = 8, .text = "Filename"}),
        Control(n::Dir1, {.top = 4, .left = 2, .height = 7, .width = 24, .colours = Palette::Field, .tabIndex = 1}),
        // Every file that is neither hidden nor a system file.
        Control(n::File1, {.top = 4, .left = 31, .height = 7, .width = 22, .colours = Palette::Field, .tabIndex = 2,
                           .pattern = "*.*", .normal = true, .readOnly = true, .archive = true, .hidden = false,
                           .system = false}),
        Caption("Label1", {.top = 12, .left = 3, .width = 12, .text = "Comp. path"}),
        Control(n::Text1, {.top = 12, .left = 16, .width = 37, .colours = Palette::Field, .tabIndex = 3, .borderStyle = 1}),
        Control(n::OKcmd, {.top = 14, .left = 14, .height = 3, .width = 12, .colours = Palette::Button, .text = "&OK",
                           .tabIndex = 4}),
        Control(n::Cancelcmd, {.top = 14, .left = 31, .height = 3, .width = 12, .colours = Palette::Button,
                               .text = "&Cancel", .tabIndex = 5}),
    };
    return w;
}

}  // namespace zemlok::screens
