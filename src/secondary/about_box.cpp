// The About box: OK hides it, which ends its modal showing.
#include "secondary/about_box.h"
#include "screens/names.h"

namespace zemlok {

namespace ab = screens::about_box;

void RegisterAboutBoxHandlers(forms::Toolkit& tk) {
    tk.on(ab::Command1, forms::Event::Click, [&tk] { tk.hide(ab::Window); });
}

}  // namespace zemlok
