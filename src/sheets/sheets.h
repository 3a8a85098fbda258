#pragma once
// The printed sheets of a roster: the grid sheet of each run group with a summary of the groups,
// the check-in list and the list by class, as PDF or as plain text. The command line and the
// program's own windows both print through these functions.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "entrants/entrant_record.h"
#include "platform/file_error.h"
#include "platform/file_system.h"
#include "sheets/pdf_module.h"

namespace sheets {

// The kinds of sheet, each made as its line in sheet_kinds.cpp says. All stays last: it prints
// every other kind, in this order, in one file.
enum class SheetKind { Groups, Checkin, Classes, All };

// A kind of sheet as its callers name and describe it.
struct SheetKindText {
    SheetKind kind = SheetKind::All;
    std::string_view name;   // "groups": the command line's word, the end of a window's file name
    std::string_view title;  // "Groups sheet": what the sheets window says it wrote
    std::string_view holds;  // what it holds, for the command line's help; lines end in '\n'
                             // where the help breaks them
};

// Every kind, All last.
std::vector<SheetKindText> SheetKinds();

// "groups", "checkin", "classes", "all" (any case); nothing for any other name.
std::optional<SheetKind> SheetKindNamed(std::string_view name);
std::string_view SheetKindName(SheetKind kind);
std::string_view SheetKindTitle(SheetKind kind);

enum class Paper { A4, Letter };

// "a4", "letter" (any case); nothing for any other name.
std::optional<Paper> PaperNamed(std::string_view name);

// The system's paper size as Debian sets it (the PAPERSIZE variable, else the file /etc/papersize
// or the one PAPERCONF names, read by libpaper): Letter for a size of 8.5 x 11 inches, A4 for
// any other and when none is set. What a sheet is printed on unless the caller chooses.
Paper SystemPaper();

struct SheetRequest {
    SheetKind kind = SheetKind::All;
    Paper paper = Paper::A4;  // the PDF's page size; a text sheet has pages of a fixed length
    std::string title;        // UTF-8, shown at the top of every page
    std::string date;         // as SheetDateText gives it
};

// What is printed: the held entrants in roster order, and the class file's items (UTF-8, in file
// order, so ClassIdx k names item k; an index outside them prints as no class).
struct SheetInput {
    const std::vector<zemlok::EntrantRecord>& entrants;
    const std::vector<std::string>& classItems;
};

// The sheet as UTF-8 text: 80 columns, pages separated by form feeds.
std::string SheetText(const SheetRequest& request, const SheetInput& input);

// The sheet as the bytes of a PDF file, made by the module (loaded by the first PDF made through
// it). With SOURCE_DATE_EPOCH set, the same input gives the same bytes. Throws PdfUnavailable
// when the module cannot be loaded, and PdfFailed when it cannot make the PDF.
std::string SheetPdf(const SheetRequest& request, const SheetInput& input, PdfModule& module);

// The PDF module could not make the PDF (cairo failed, out of memory or on a font): its message,
// "The PDF could not be made: " and cairo's reason. Nothing is written.
class PdfFailed : public platform::RunTimeError {
public:
    explicit PdfFailed(const std::string& message) : RunTimeError(message, "") {}
};

enum class SheetFormat { Pdf, Text };

// By the file name's extension, ".pdf" or ".txt" in any case; nothing for any other name.
std::optional<SheetFormat> SheetFormatOf(const std::string& path);

// Writes the sheet file whole, in the format its extension names (a PDF through the module): the
// old file, if any, stays until the new one is complete, and a kept file (the data file, the
// class file) is never replaced (FileSystem::replaceFileContents). Throws std::invalid_argument for
// a name without .pdf or .txt (a fault of the caller, who checks the name first),
// platform::FileError when the file cannot be written, SheetDateError, PdfUnavailable or
// PdfFailed when the sheet cannot be made (and then writes nothing).
void WriteSheetFile(platform::FileSystem& files, const std::string& path, const SheetRequest& request,
                    const SheetInput& input, PdfModule& module, std::span<const platform::KeptFile> kept = {});

// The date for the header, such as "18 May 2024": the day of SOURCE_DATE_EPOCH (UTC) when that is
// set, so that outputs can be reproduced, else today. Throws SheetDateError (sheet_date.h) when
// SOURCE_DATE_EPOCH is set but is not a number of seconds.
std::string SheetDateText();

}  // namespace sheets
