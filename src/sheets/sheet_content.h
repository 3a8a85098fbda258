#pragma once
// The content of each sheet, in print order, from the held entrants and the class items.
#include <vector>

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

}  // namespace sheets
