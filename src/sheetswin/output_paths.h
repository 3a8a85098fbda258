#pragma once
// Where the window's jobs write: beside the data file, named after it.
#include <string>

#include "sheets/sheets.h"

namespace zemlok {

// ROSTER.DAT gives ROSTER-groups.pdf, ROSTER-checkin.pdf, ROSTER-classes.pdf, ROSTER-all.pdf, in
// the data file's folder (a path as the data file's is given, relative or not).
std::string SheetPathFor(const std::string& dataFile, sheets::SheetKind kind);
// ROSTER.DAT gives ROSTER.csv.
std::string ExportPathFor(const std::string& dataFile);
// ROSTER.DAT gives ROSTER-workers.pdf.
std::string WorkerSheetPathFor(const std::string& dataFile);

}  // namespace zemlok
