#pragma once
// The content of each sheet, in print order, from the held entrants and the class items.
#include <span>
#include <string>
#include <vector>

#include "platform/file_system.h"

#include "sheets/sheet_layout.h"
#include "sheets/sheets.h"

namespace sheets {

// A summary of the groups first, then one section per run group, each on its own pages, the
// entrants by estimated lap time then by name; group 0 last, headed "Not grouped".
SheetContent GroupsSheet(const SheetInput& input);

// Every entrant by last name then first name, with a tick box and a line to sign on.
SheetContent CheckinSheet(const SheetInput& input);

// One section per class in class-file order, the entrants by name; entrants without a class in
// the class file last, under "No class".
SheetContent ClassesSheet(const SheetInput& input);

// The sheets a kind prints: one, or every other of All (sheet_kinds.cpp).
std::vector<SheetContent> SheetsOfKind(SheetKind kind, const SheetInput& input);

// Sheets of any content, as SheetText, SheetPdf and WriteSheetFile make those of a kind: the
// text, the PDF's bytes (through the module, loaded first), and the file written whole in the
// format its name's extension says.
std::string ContentText(const std::vector<SheetContent>& sheets, const std::string& title, const std::string& date);
std::string ContentPdf(const std::vector<SheetContent>& sheets, Paper paper, const std::string& title,
                       const std::string& date, PdfModule& module);
void WriteContentFile(platform::FileSystem& files, const std::string& path, const std::vector<SheetContent>& sheets, Paper paper,
                      const std::string& title, const std::string& date, PdfModule& module,
                      std::span<const platform::KeptFile> kept);

}  // namespace sheets
