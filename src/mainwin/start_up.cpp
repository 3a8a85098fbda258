#include "mainwin/start_up.h"

#include "entrants/class_table.h"
#include "files/file_operations.h"
#include "mainlist/main_list.h"
#include "screens/names.h"

namespace zemlok {

namespace ed = screens::entrant_dialog;
namespace ab = screens::about_box;

void StartUp(forms::Toolkit& tk, EntrantRoster& roster, const std::string& dataFile) {
    roster.CreateRoster();
    roster.SetRosterCount(0);

    std::vector<std::string> items = ReadClassItems(ClassFileName);
    FillClassTable(items);
    // The entrant dialog loads here, with the roster still empty, to take the classes into its
    // list. With no classes it waits for its first opening.
    if (!items.empty()) tk.load(ed::Window);
    for (const std::string& item : items) tk.addItem(ed::Window, ed::List1, item);

    // Until a data file is in use only File (New, Open, Exit) and Help make sense.
    HideWorkingMenus(tk);

    tk.showModal(ab::Window);

    // Set after the About box so that the program opens with that box alone on the screen.
    ShowDesktopHint(tk, roster);
    // Its questions (a backup that exists, a file that holds no records) come over the main
    // window, which is drawn only once this handler has returned.
    if (!dataFile.empty()) tk.post([&tk, &roster, dataFile] { OpenNamedRoster(tk, roster, dataFile); });
}

}  // namespace zemlok
