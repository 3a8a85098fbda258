#pragma once
// The sheets window ("Sheets"), opened by F3 on the main window once a data file is in use: the
// printed sheets, the CSV export and import, the roster check and balanced run groups, the jobs
// zemlok-roster runs too (src/jobs/). Each job shows what it did in the window's list. A job's
// failure shows its message in a box and ends nothing: no job leaves the roster changed by a
// failure.
#include <functional>
#include <string>

#include "entrants/program_state.h"
#include "forms/toolkit.h"
#include "mainlist/main_list.h"
#include "sheets/pdf_module.h"

namespace zemlok {

// The window as its handlers and jobs see it: what it works on, its controls resolved once when
// the program is installed, the data file its title box was last set for, and the PDF module
// its print buttons make PDFs by (the program's own unless pdfModule names one), loaded by the
// first and let go with the window.
struct SheetsWindow {
    SheetsWindow(forms::Toolkit& tk, ProgramState& state, MainList list, const std::string& pdfModule = {});

    forms::Toolkit& tk;
    ProgramState& state;
    MainList list;
    forms::TextBox title;    // EventTitle, atop every printed page
    forms::ListBox paper;    // PaperList, A4 or Letter
    forms::ListBox results;  // ResultList, what the last job did
    std::string titledFor;
    mutable sheets::PdfModule pdf;
};

// What Import CSV... runs: the file dialog in the mode "Import CSV File", whose OK runs the import
// this registration returns; handed over by the program that installs both.
using ChooseFileToImport = std::function<void()>;
// The entrants of the CSV or tab-separated file at path appended to the roster in use, all of
// them or none: what the file dialog's OK runs in the mode "Import CSV File".
using ImportFromFile = std::function<void(const std::string& path)>;

ImportFromFile RegisterSheetsWindowHandlers(forms::Toolkit& tk, ProgramState& state, const MainList& list,
                                            ChooseFileToImport chooseFile, const std::string& pdfModule = {});

}  // namespace zemlok
