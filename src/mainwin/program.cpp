#include "mainwin/program.h"

#include <iostream>

#include "files/file_dialog_handlers.h"
#include "mainwin/handlers.h"
#include "ordering/ordering_handlers.h"
#include "platform/file_error.h"
#include "screens/windows.h"
#include "secondary/secondary_handlers.h"
#include "screens/names.h"
#include "sheetswin/sheets_window.h"

namespace zemlok {

namespace mw = screens::main_window;

void InstallProgram(forms::Toolkit& tk, EntrantRoster& roster, const std::string& dataFile) {
    screens::DefineAll(tk);
    RegisterMainWindowHandlers(tk, roster, dataFile);
    RegisterEntrantDialogHandlers(tk, roster);
    RegisterOrderingHandlers(tk, roster);
    // The file dialog's mode "Import CSV File" runs the sheets window's import.
    RegisterFileDialogHandlers(tk, roster, [&tk, &roster](const std::string& path) { ImportCsvFile(tk, roster, path); });
    RegisterSecondaryHandlers(tk, roster);
    RegisterSheetsWindowHandlers(tk, roster);
}

void InstallProgram(forms::Toolkit& tk, const std::string& dataFile) {
    static EntrantRoster roster;
    InstallProgram(tk, roster, dataFile);
}

int RunProgram(forms::Toolkit& tk) {
    try {
        return tk.run(mw::Window);
    } catch (const platform::RunTimeError& e) {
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
