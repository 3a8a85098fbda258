#include "mainwin/program.h"

#include <memory>
#include <new>
#include <string>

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

namespace {

// The end of a run by an error: its message in a box of its own (the run's windows are gone),
// then on standard error, and status 1. Memory may have run out: the line is written in pieces,
// and a box that cannot be shown leaves the line and the status to tell.
int EndWithMessage(forms::Toolkit& tk, ErrorOutput writeError, const char* message, const std::string& path) {
    try {
        tk.messageBox(message, "ZEMLOK", forms::MsgButtons::OK, forms::MsgResult::OK);
    } catch (...) {
        // The input ended while the message was up, or no memory was left for the box.
    }
    writeError("zemlok: ");
    if (!path.empty()) {
        writeError(path);
        writeError(": ");
    }
    writeError(message);
    writeError("\n");
    return 1;
}

}  // namespace

int RunProgram(forms::Toolkit& tk, ErrorOutput writeError) {
    try {
        return tk.run(mw::Window);
    } catch (const platform::RunTimeError& e) {
        return EndWithMessage(tk, writeError, e.what(), e.path());
    } catch (const std::bad_alloc&) {
        // Memory that runs out anywhere ends the run as a file error does: every write replaces
        // its file whole, so nothing is left half-written.
        return EndWithMessage(tk, writeError, platform::OutOfMemoryMessage, {});
    }
}

}  // namespace zemlok
