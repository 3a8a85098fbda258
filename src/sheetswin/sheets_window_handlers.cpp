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

namespace {

void ShowSheetsWindow(forms::Toolkit& tk, const EntrantRoster& roster, std::string& titledFor) {
    // Every job works on the data file in use; before there is one, F3 does nothing, like F2.
    if (roster.DataFileName().empty()) return;
    // The title starts as the data file's name, as the command line's does, and keeps what the
    // registrar typed for as long as that file is in use.
    if (titledFor != roster.DataFileName()) {
        titledFor = roster.DataFileName();
        tk.setText(sw::Window, sw::EventTitle, platform::BaseName(titledFor));
    }
    tk.showModal(sw::Window);
}

}  // namespace

void RegisterSheetsWindowHandlers(forms::Toolkit& tk, EntrantRoster& roster) {
    using forms::Event;
    using sheets::SheetKind;
    const struct {
        const char* button;
        SheetKind kind;
    } prints[] = {
        {sw::PrintGroupscmd, SheetKind::Groups},
        {sw::PrintCheckincmd, SheetKind::Checkin},
        {sw::PrintClassescmd, SheetKind::Classes},
        {sw::PrintAllcmd, SheetKind::All},
    };
    for (const auto& p : prints) {
        const SheetKind kind = p.kind;
        tk.on(sw::Window, p.button, Event::Click, [&tk, &roster, kind] { PrintSheet(tk, roster, kind); });
    }
    tk.on(sw::Window, sw::Exportcmd, Event::Click, [&tk, &roster] { ExportCsv(tk, roster); });
    tk.on(sw::Window, sw::Importcmd, Event::Click, [&tk] { ChooseCsvToImport(tk); });
    tk.on(sw::Window, sw::Checkcmd, Event::Click, [&tk, &roster] { RunRosterCheck(tk, roster); });
    tk.on(sw::Window, sw::Closecmd, Event::Click, [&tk] { tk.hide(sw::Window); });
    tk.onKey(sw::Window, forms::KeyCode::Esc, [&tk] { tk.hide(sw::Window); });
    tk.on(sw::Window, "", Event::Load, [&tk] { FillPaperList(tk); });
    auto titledFor = std::make_shared<std::string>();
    tk.onKey(mw::Window, forms::KeyCode::F3, [&tk, &roster, titledFor] { ShowSheetsWindow(tk, roster, *titledFor); });
}

}  // namespace zemlok
