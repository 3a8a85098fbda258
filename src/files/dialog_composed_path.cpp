#include "files/file_operations.h"
#include "platform/path_parts.h"

namespace zemlok {

std::string DialogComposedPath(forms::Toolkit& tk) {
    return platform::JoinPath(tk.path("Fileio", "Dir1"), tk.fileName("Fileio", "File1"));
}

}  // namespace zemlok
