// The secondary windows: the About box and the class view.
#include "secondary/secondary_handlers.h"

#include "secondary/about_box.h"
#include "secondary/class_view.h"

namespace zemlok {

void RegisterSecondaryHandlers(forms::Toolkit& tk, const ProgramState& state) {
    RegisterAboutBoxHandlers(tk);
    RegisterClassViewHandlers(tk, state);
}

}  // namespace zemlok
