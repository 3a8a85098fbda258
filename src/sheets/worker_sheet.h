#pragma once
// The worker sheet: a page a working turn, headed "Group 2 works while group 1 runs", for the
// chief of workers' clipboard. First, where the turn cannot be staffed, what is missing; then the
// roles with their members (an empty slot marked NOT STAFFED, to write a name in); then the
// workers station by station. Everyone with a box to tick at the work check and a line to sign.
// Entrants in no group come last, on a page of their own. It is no kind of the sheets' table
// (sheet_kinds.cpp), whose kinds are made of the roster alone and print together as All: it is
// made of a work assignment, by the workers job.
#include <span>
#include <string>
#include <vector>

#include "entrants/entrant_record.h"
#include "platform/file_system.h"
#include "sheets/sheet_layout.h"
#include "sheets/sheets.h"
#include "workers/work_assignment.h"

namespace sheets {

struct WorkerSheetInput {
    const std::vector<zemlok::EntrantRecord>& entrants;  // in roster order
    const std::vector<std::string>& classItems;          // UTF-8, in class file order
    const zemlok::workers::WorkAssignment& work;
};

// How the sheet is printed: as every sheet's request, its kind aside.
struct WorkerSheetRequest {
    Paper paper = Paper::A4;
    std::string title;  // UTF-8, at the top of every page
    std::string date;   // as SheetDateText gives it
};

// The text of an empty role slot.
inline constexpr const char* NotStaffedText = "NOT STAFFED";

// One sheet a turn, in running order; then the entrants in no group, if any.
std::vector<SheetContent> WorkerSheets(const WorkerSheetInput& input);

std::string WorkerSheetText(const WorkerSheetRequest& request, const WorkerSheetInput& input);
std::string WorkerSheetPdf(const WorkerSheetRequest& request, const WorkerSheetInput& input, PdfModule& module);

// Writes the sheet file whole, .pdf or .txt, as WriteSheetFile writes a sheet.
void WriteWorkerSheetFile(platform::FileSystem& files, const std::string& path, const WorkerSheetRequest& request,
                          const WorkerSheetInput& input, PdfModule& module,
                          std::span<const platform::KeptFile> kept = {});

}  // namespace sheets
