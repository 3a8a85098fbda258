/*
 * Joins the path of Dir1 and the file name of File1, both read through the toolkit at each call.
 */
#include "files/file_operations.h"
#include "platform/path_parts.h"
#include "screens/names.h"

namespace zemlok {

namespace fd = screens::file_dialog;

std::string DialogComposedPath(forms::Toolkit& tk) {
    return platform::JoinPath(tk.path(fd::Window, fd::Dir1), tk.fileName(fd::Window, fd::File1));
}

}  // namespace zemlok
