#include "mainwin/start_up.h"

#include "entrants/class_table.h"
#include "entrants/roster.h"

namespace zemlok {

void StartUp(forms::Toolkit& tk) {
    CreateRoster();
    RosterCount = 0;

    std::vector<std::string> items = ReadClassItems(ClassFileName);
    FillClassTable(items);
    // The first row added is the entrant dialog's first use: it loads here, with the roster
    // still empty. With no items the dialog waits for its first opening.
    for (const std::string& item : items) tk.addItem("Dataentr", "List1", item);

    // Until a data file is in use only File (New, Open, Exit) and Help make sense.
    for (const char* menu : {"FileAsmnu", "Editmnu", "Sortmnu", "Groupmnu", "Printmnu"})
        tk.setVisible("Main", menu, false);

    tk.showModal("About");

    // Set after the About box so that the program opens with that box alone on the screen.
    tk.setDesktopHint(DesktopHintRow, DesktopHintText);
}

}  // namespace zemlok
