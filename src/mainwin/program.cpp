#include "mainwin/program.h"

#include <iostream>
#include <memory>

#include "files/file_dialog_handlers.h"
#include "mainwin/handlers.h"
#include "ordering/ordering_handlers.h"
#include "platform/file_error.h"
#include "screens/names.h"
#include "screens/windows.h"
#include "secondary/secondary_handlers.h"
#include "sheetswin/sheets_window.h"

namespace zemlok {

namespace mw = screens::main_window;

void InstallProgram(forms::Toolkit& tk, ProgramState& state, const std::string& dataFile,
                    const std::string& pdfModule) {
    screens::DefineAll(tk);
    const MainList list(tk, state);
    RegisterMainWindowHandlers(tk, state, list, dataFile);
    RegisterEntrantDialogHandlers(tk, state, list);
    RegisterOrderingHandlers(tk, state, list);
    // The file dialog's mode "Import CSV File" runs the sheets window's import, and the sheets
    // window shows the dialog in that mode: each is handed the other's step here, the import
    // through a slot that the sheets window's registration fills.
    auto importFile = std::make_shared<ImportFromFile>();
    const ShowFileDialogInMode showFileDialog =
        RegisterFileDialogHandlers(tk, state, list, [importFile](const std::string& path) { (*importFile)(path); });
    RegisterSecondaryHandlers(tk, state);
    *importFile = RegisterSheetsWindowHandlers(
        tk, state, list, [showFileDialog] { showFileDialog(FileDialogMode::ImportCsv); }, pdfModule);
}

void InstallProgram(forms::Toolkit& tk, const std::string& dataFile) {
    static ProgramState state;
    InstallProgram(tk, state, dataFile);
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
