/*
 * Hands the toolkit six window definitions, each built by the function that describes that window.
 */
#include "screens/windows.h"

namespace zemlok::screens {

void DefineAll(forms::Toolkit& tk) {
    tk.define(MainWindow());
    tk.define(EntrantDialog());
    tk.define(FileDialog());
    tk.define(AboutBox());
    tk.define(SortedView());
    tk.define(SheetsWindow());
}

}  // namespace zemlok::screens
