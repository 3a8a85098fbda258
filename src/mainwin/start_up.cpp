#include "mainwin/start_up.h"

#include "files/file_operations.h"
#include "screens/names.h"

namespace zemlok {

namespace ed = screens::entrant_dialog;
namespace ab = screens::about_box;

void StartUp(forms::Toolkit& tk, ProgramState& state, const MainList& list, const forms::ListBox& classList,
             const std::string& dataFile) {
    state.roster.CreateRoster();
    state.roster.SetRosterCount(0);

    state.classes = ReadClassTable(ClassFileName);
    // The entrant dialog loads here, with the roster still empty, to take the classes into its
    // list. With no classes it waits for its first opening.
    if (!state.classes.empty()) tk.load(ed::Window);
    for (const std::string& item : state.classes.Items()) classList.addItem(item);

    // Until a data file is in use only File (New, Open, Exit) and Help make sense.
    list.hideWorkingMenus();

    tk.showModal(ab::Window);

    // Set after the About box so that the program opens with that box alone on the screen.
    list.showDesktopHint();
    // Its questions (a backup that exists, a file that holds no records) come over the main
    // window, which is drawn only once this handler has returned.
    if (!dataFile.empty()) tk.post([&tk, &state, list, dataFile] { OpenNamedRoster(tk, state, list, dataFile); });
}

}  // namespace zemlok
