#pragma once
// The jobs behind the window's buttons. Each shows what it did in the window's list.
#include <string>

#include "sheets/sheets.h"
#include "sheetswin/sheets_window.h"

namespace zemlok {

// A print button: the sheet as a PDF file beside the data file (ROSTER-groups.pdf, ...), titled
// and sized as the window's title box and paper list say.
void PrintSheet(const SheetsWindow& window, sheets::SheetKind kind);
// Print workers: who works where while each group runs, as a PDF beside the data file
// (ROSTER-workers.pdf), from the stored groups and the roles file beside it (ROSTER-roles.csv);
// a turn that cannot be staffed is printed with its gaps marked, and the list says what is missing.
void PrintWorkerSheet(const SheetsWindow& window);
// Export CSV: ROSTER.csv beside the data file.
void ExportCsv(const SheetsWindow& window);
// Check roster: the check's findings, "No findings" when there are none.
void RunRosterCheck(const SheetsWindow& window);
// Balance groups...: balanced run groups for the roster in use, for the number of groups asked;
// the plan in the list, stored in the data file only after a Yes.
void BalanceRunGroups(const SheetsWindow& window);
// The import of a CSV or tab-separated file, after the file dialog: appended to the roster in
// use, all or none; the main window shows the new entrants.
void ImportCsvFile(const SheetsWindow& window, const std::string& path);

}  // namespace zemlok
