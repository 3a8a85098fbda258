#pragma once
// Importing entrants from a CSV or tab-separated file: the whole job from the file's bytes to the
// roster a data file is to hold, with everything a registrar must be told. It prints nothing and
// writes nothing; the caller shows the outcome and writes the files.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "entrants/entrant_record.h"
#include "exchange/entrant_fitting.h"
#include "exchange/text_encoding.h"

namespace zemlok::exchange {

struct ImportRequest {
    std::string_view bytes;               // the file as read
    std::vector<std::string> classItems;  // the class file's items, UTF-8, in file order
    std::vector<EntrantRecord> held;      // entrants that stay in front of the imported ones
    bool addClasses = false;              // unknown classes become new class items
    bool checkedInOnly = false;           // rows a Checkin column says are not checked in are left out
    // Asked between the pieces of the file as it is read: true stops the reading, and the import
    // fails with nothing to write (the program is asked to end meanwhile).
    std::function<bool()> stopRequested;
};

struct UnknownClass {
    std::string name;        // as it first appears
    std::vector<int> lines;  // every line that names it
};

// A car number held by more than one entrant, at least one of them imported.
struct DuplicateCarNumber {
    std::int16_t number = 0;
    std::vector<std::string> holders;  // "line 3 (Ann Lee)" for imported, "entrant 4 (Cy Doe)" for held
};

// The entrants a Checkin column says are not checked in (CheckinValue), in file order.
struct NotCheckedIn {
    bool column = false;                // the file has a Checkin column
    std::size_t count = 0;
    std::vector<std::string> entrants;  // "line 4 (Ann Lee)", the first MaxNamedNotCheckedIn of them
    bool asked = false;                 // checkedInOnly was asked for
    bool leftOut = false;               // left out of the import (checkedInOnly): neither read further nor counted
};
// No list names more; a file of thousands of no-shows is told by their count.
inline constexpr std::size_t MaxNamedNotCheckedIn = 200;

struct ImportResult {
    InputEncoding encoding = InputEncoding::Utf8;
    char delimiter = ',';
    int lines = 0;
    std::vector<std::string> ignoredColumns;
    std::vector<EntrantRecord> roster;  // held then imported; empty unless the import succeeded
    std::size_t imported = 0;           // entrants the file gave
    std::vector<Finding> findings;      // what fitting the fields changed, by line
    std::vector<DuplicateCarNumber> duplicates;
    NotCheckedIn notCheckedIn;
    std::vector<UnknownClass> unknownClasses;  // in name order, without regard to case
    std::vector<std::string> newClasses;       // to append to the class file (addClasses), in that order
    std::vector<Finding> errors;          // any error: nothing may be written

    bool succeeded() const { return errors.empty(); }
    std::size_t warnings() const { return findings.size() + duplicates.size(); }
};

inline constexpr std::size_t MaxImportBytes = 16 * 1024 * 1024;
// The error of an import whose reading stopRequested stopped.
inline constexpr const char* ImportStoppedText = "the import was stopped: the program is ending";
// Why a file past MaxImportBytes is refused; callers that read the file say it before reading
// it whole.
inline constexpr const char* TooLargeToImportText = "the file is larger than 16 MB: it holds no roster of 200 entrants";

// Memory that runs out and a libcsv that cannot be loaded are errors of the result, as a
// malformed file is; nothing is thrown.
ImportResult ImportEntrants(const ImportRequest& request);

// The summary a registrar reads: how the file was read, the ignored columns, who is not checked
// in ("3 entrants not checked in (Checkin No): line 4 (Ann Lee), ...", and whether they were left
// out), the findings, the duplicate car numbers, the classes added; then the closing line.
std::vector<std::string> SummaryLines(const ImportResult& result);
// What became of an import's entrants, for its closing line.
enum class ImportOutcome { Written, NotWritten, DryRun };
// The summary's lines about the entrants a Checkin column says are not checked in: who they are,
// and whether they were left out (or that no Checkin column was found to leave anyone out by).
std::vector<std::string> NotCheckedInLines(const ImportResult& result);
// The summary's lines about car numbers that more than one entrant holds.
std::vector<std::string> DuplicateLines(const ImportResult& result);
// "N entrants imported, M warnings" (0 entrants when the import failed or was not written); a
// dry run's entrants "would be imported".
std::string ClosingLine(const ImportResult& result, ImportOutcome outcome = ImportOutcome::Written);
// A finding as one line: "line 4: no last name"; the text alone for the file as a whole.
std::string FindingLine(const Finding& finding);
// "Read as UTF-8, comma-separated: 12 lines".
std::string ReadAsText(InputEncoding encoding, char delimiter, int lines);
// Each error as one line: "line 4: no last name".
std::vector<std::string> ErrorLines(const ImportResult& result);

// How a held entrant and an imported line are named in messages.
std::string EntrantLabel(const EntrantRecord& record);

}  // namespace zemlok::exchange
