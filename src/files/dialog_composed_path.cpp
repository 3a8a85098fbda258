#include "files/file_operations.h"
#include "files/file_paths.h"

namespace zemlok {

std::string DialogComposedPath(forms::Toolkit& tk) {
    return ComposedPath(tk.path("Fileio", "Dir1"), tk.fileName("Fileio", "File1"));
}

}  // namespace zemlok
