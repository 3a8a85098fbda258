#pragma once
// The jobs behind the window's buttons. Each shows what it did in the window's list.
#include "entrants/roster.h"
#include "forms/toolkit.h"
#include "sheets/sheets.h"

namespace zemlok {

// A print button: the sheet as a PDF file beside the data file (ROSTER-groups.pdf, ...), titled
// and sized as the window's title box and paper list say.
void PrintSheet(forms::Toolkit& tk, const EntrantRoster& roster, sheets::SheetKind kind);
// Export CSV: ROSTER.csv beside the data file.
void ExportCsv(forms::Toolkit& tk, const EntrantRoster& roster);
// Import CSV...: the file dialog in the mode "Import CSV File"; its OK runs ImportCsvFile.
void ChooseCsvToImport(forms::Toolkit& tk);
// Check roster: the check's findings, "No findings" when there are none.
void RunRosterCheck(forms::Toolkit& tk, const EntrantRoster& roster);

}  // namespace zemlok
