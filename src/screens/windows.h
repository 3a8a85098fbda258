#pragma once
// The windows of the program, declared as data.
#include "forms/definitions.h"
#include "forms/toolkit.h"

namespace zemlok::screens {

forms::WindowDef MainWindow();      // "Main": entrant list, detail panel, six menus
forms::WindowDef EntrantDialog();   // "Dataentr"
forms::WindowDef FileDialog();      // "Fileio"
forms::WindowDef AboutBox();        // "About"
forms::WindowDef SortedView();      // "Sorted"
forms::WindowDef SheetsWindow();    // "Sheets"

void DefineAll(forms::Toolkit& tk);

}  // namespace zemlok::screens
