#include "mainwin/program.h"

#include <iostream>

#include "mainwin/handlers.h"
#include "platform/file_error.h"
#include "screens/windows.h"

namespace zemlok {

void InstallProgram(forms::Toolkit& tk) {
    screens::DefineAll(tk);
    RegisterMainWindowHandlers(tk);
    RegisterEntrantDialogHandlers(tk);
    RegisterOrderingHandlers(tk);
    RegisterFileDialogHandlers(tk);
    RegisterSecondaryHandlers(tk);
}

int RunProgram(forms::Toolkit& tk) {
    try {
        return tk.run("Main");
    } catch (const platform::FileError& e) {
        // The run's windows are gone; the message still gets a box of its own before the end.
        try {
            tk.messageBox(e.what(), "ZEMLOK", forms::MsgButtons::OK, forms::MsgResult::OK);
        } catch (...) {
            // The input ended while the message was up: the status below still tells.
        }
        std::cerr << "zemlok: " << (e.path().empty() ? "" : e.path() + ": ") << e.what() << '\n';
        return 1;
    }
}

}  // namespace zemlok
