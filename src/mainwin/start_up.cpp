#include "mainwin/start_up.h"

#include "files/file_operations.h"
#include "screens/names.h"

namespace zemlok {

namespace ed = screens::entrant_dialog;
namespace ab = screens::about_box;

ViewChange StartUp(forms::Toolkit& tk, ProgramState& state, const MainList& list, const forms::ListBox& classList,
                   const std::string& dataFile) {
    state.roster.CreateRoster();
    state.roster.SetRosterCount(0);

    state.classes = ReadClassTable(state.files(), ClassFileName);
    // The entrant dialog loads here, with the roster still empty, to take the classes into its
    // list. With no classes it waits for its first opening.
    if (!state.classes.empty()) tk.load(ed::Window);
    for (const std::string& item : state.classes.Items()) classList.addItem(item);

    tk.showModal(ab::Window);

    // Its questions (a backup that exists, a file that holds no records) come over the main
    // window, which is drawn only once this handler has returned.
    if (!dataFile.empty())
        tk.post(list.refreshing([&tk, &state, dataFile] { return OpenNamedRoster(tk, state, dataFile); }));
    // Until a data file is in use only File (New, Open, Exit) and Help make sense. The key hint
    // comes after the About box, so that the program opens with that box alone on the screen.
    return {.menus = MenusChange::Hidden};
}

}  // namespace zemlok
