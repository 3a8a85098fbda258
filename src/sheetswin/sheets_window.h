#pragma once
// The sheets window ("Sheets"), opened by F3 on the main window once a data file is in use: the
// printed sheets, the CSV export and import and the roster check, through the same library
// functions as zemlok-roster. Each job shows what it did in the window's list. A file error shows
// its message in a box and ends nothing: no job leaves the roster changed by a failure.
#include <functional>
#include <string>

#include "entrants/program_state.h"
#include "mainlist/main_list.h"
#include "forms/toolkit.h"

namespace zemlok {

// What Import CSV... runs: the file dialog in the mode "Import CSV File", whose OK runs
// ImportCsvFile; handed over by the program that installs both.
using ChooseFileToImport = std::function<void()>;

void RegisterSheetsWindowHandlers(forms::Toolkit& tk, ProgramState& state, ChooseFileToImport chooseFile);

// What the file dialog's OK runs in the mode "Import CSV File": the entrants of the CSV or
// tab-separated file at path appended to the roster in use, all of them or none.
void ImportCsvFile(forms::Toolkit& tk, ProgramState& state, const MainList& list, const std::string& path);

}  // namespace zemlok
