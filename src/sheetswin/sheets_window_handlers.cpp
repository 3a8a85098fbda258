// The sheets window's handlers, and F3 on the main window that shows it.
#include <memory>

#include "platform/path_parts.h"
#include "screens/names.h"
#include "sheetswin/jobs.h"
#include "sheetswin/sheet_choices.h"
#include "sheetswin/sheets_window.h"

namespace zemlok {

namespace sw = screens::sheets_window;
namespace mw = screens::main_window;

SheetsWindow::SheetsWindow(forms::Toolkit& toolkit, ProgramState& programState, MainList mainList,
                           const std::string& pdfModule)
    : tk(toolkit),
      state(programState),
      list(mainList),
      title(tk.control(sw::EventTitle)),
      paper(tk.control(sw::PaperList)),
      results(tk.control(sw::ResultList)),
      pdf(pdfModule) {}

namespace {

void ShowSheetsWindow(SheetsWindow& window) {
    const std::string& dataFile = window.state.roster.DataFileName();
    // Every job works on the data file in use; before there is one, F3 does nothing, like F2.
    if (dataFile.empty()) return;
    // The title starts as the data file's name, as the command line's does, and keeps what the
    // registrar typed for as long as that file is in use.
    if (window.titledFor != dataFile) {
        window.titledFor = dataFile;
        window.title.setText(platform::BaseName(dataFile));
    }
    window.tk.showModal(sw::Window);
}

}  // namespace

ImportFromFile RegisterSheetsWindowHandlers(forms::Toolkit& tk, ProgramState& state, const MainList& list,
                                            ChooseFileToImport chooseFile, const std::string& pdfModule) {
    using forms::Event;
    using sheets::SheetKind;
    auto window = std::make_shared<SheetsWindow>(tk, state, list, pdfModule);
    const struct {
        forms::ControlId<forms::Button> button;
        SheetKind kind;
    } prints[] = {
        {sw::PrintGroupscmd, SheetKind::Groups},
        {sw::PrintCheckincmd, SheetKind::Checkin},
        {sw::PrintClassescmd, SheetKind::Classes},
        {sw::PrintAllcmd, SheetKind::All},
    };
    for (const auto& p : prints) {
        const SheetKind kind = p.kind;
        tk.on(p.button, Event::Click, [window, kind] { PrintSheet(*window, kind); });
    }
    tk.on(sw::PrintWorkerscmd, Event::Click, [window] { PrintWorkerSheet(*window); });
    tk.on(sw::Exportcmd, Event::Click, [window] { ExportCsv(*window); });
    tk.on(sw::Importcmd, Event::Click, [chooseFile] { chooseFile(); });
    tk.on(sw::Checkcmd, Event::Click, [window] { RunRosterCheck(*window); });
    tk.on(sw::BalanceGroupscmd, Event::Click, [window] { BalanceRunGroups(*window); });
    tk.on(sw::Closecmd, Event::Click, [&tk] { tk.hide(sw::Window); });
    tk.onKey(sw::Window, forms::KeyCode::Esc, [&tk] { tk.hide(sw::Window); });
    tk.on(sw::Window, "", Event::Load, [window] { FillPaperList(window->paper); });
    tk.onKey(mw::Window, forms::KeyCode::F3, [window] { ShowSheetsWindow(*window); });
    return [window](const std::string& path) { ImportCsvFile(*window, path); };
}

}  // namespace zemlok
