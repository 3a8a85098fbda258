// The About box: OK hides it, which ends its modal showing.
#include "secondary/about_box.h"

namespace zemlok {

void RegisterAboutBoxHandlers(forms::Toolkit& tk) {
    tk.on("About", "Command1", forms::Event::Click, [&tk] { tk.hide("About"); });
}

}  // namespace zemlok
