// The secondary windows: the About box and the class view.
#include "mainwin/handlers.h"
#include "secondary/about_box.h"
#include "secondary/class_view.h"

namespace zemlok {

void RegisterSecondaryHandlers(forms::Toolkit& tk) {
    RegisterAboutBoxHandlers(tk);
    RegisterClassViewHandlers(tk);
}

}  // namespace zemlok
