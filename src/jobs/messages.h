#pragma once
// What a job tells, as data: what happened and its arguments, never its words. Each front end
// tells a message in its own style (message_text.h): zemlok-roster as lines on standard output
// and "zemlok-roster: FILE: text" lines on standard error, the sheets window as sentences in its
// list. A new kind of message is a struct here, an alternative of Message and one rendering of
// each style; the compiler names a style that lacks it.
#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "balanced_groups/balanced_groups.h"
#include "sheets/sheets.h"

namespace zemlok::jobs {

// The job a message comes from, where the words of a message depend on it.
enum class Job { Import, Groups, Export, Print, Check, Workers };

// Lines of the job's own report, the same words in every front end: a plan, an import's summary,
// the check's findings, "N entrants exported to FILE". Long lists (isLong) are cut in the window
// to the first MaxShownFindings (and "... and N more"), whole on the command line.
struct Report {
    std::vector<std::string> lines;
    bool isLong = false;
};

// A step failed: a file error (for path, which may be empty), or another run-time error of the
// job (a sheet that cannot be dated or made, memory that runs out).
struct Failure {
    std::string path;
    std::string message;
    bool inUse = false;     // another program holds the file's lock (a data file open in zemlok)
    bool dataFile = false;  // the file is the data file of the job
    bool inPlace = false;   // the file holds the new content all the same: the failure came after
                            // the rename, making it safe on disk (platform::NotSureOnDiskError)
};

// Why a job left the data file, or the output, as it was.
enum class Cause {
    Refused,      // the job refused the roster or the file before writing (an import's errors, a grouping refused)
    InUse,        // another program holds the file
    ReadFailed,   // a file the job reads failed
    WriteFailed,  // the write failed and the old content stands
    WouldDrop,    // writing the roster back would drop records the roster lacks
    TooLarge,     // the file to import is too large
    Declined,     // answered No to the job's question
};

// Nothing was written: the data file (or the output) is as it was.
struct Unchanged {
    Job job;
    Cause cause;
    std::string dataFile;
    bool existed = true;  // the data file existed before the job
};

// A write of the data file, or of an output, failed after its new content was in place (the last
// step, making the rename safe on disk): the file holds what the job wrote (the entrants, the
// groups, the export, the sheet), but it may not survive a crash.
struct NotSureOnDisk {
    Job job;
    std::string path;  // the data file, or the output
};

// A closing line of the job that stands for what it wrote ("2 entrants imported, 0 warnings",
// "Groups written to FILE"): `sure` false when the write is not sure on disk, which the command
// line tells by NotSureOnDisk alone.
struct Closing {
    std::string line;
    bool sure = true;
};

// A record of the data file that the roster does not take (after a blank last name, past 200),
// the check's text for it.
struct RecordNotTaken {
    Job job;
    std::string dataFile;
    std::string text;
};

// Writing the roster back would drop the records the roster does not take: the job refuses.
struct WouldDropRecords {
    Job job;
};

// The data file is a file the job keeps (the CSV file it reads, the class file).
struct DataFileIsKept {
    Job job;
    std::string dataFile;
    std::string role;  // "CSV file", "class file"
};

// An import that would create its data file found one (neither appending nor replacing).
struct DataFileExists {
    std::string dataFile;
};

// The file an import reads, named once.
struct ImportOf {
    std::string csvFile;
};

// The file to import is larger than an import reads.
struct TooLargeToImport {
    std::string csvFile;
};

// What refused an import, a line each ("line 4: no last name").
struct ImportErrors {
    std::string csvFile;
    std::vector<std::string> lines;
};

// An import refused classes the class file lacks, which it was not asked to add.
struct ClassesNotAdded {
    std::string classFile;
};

// An import that only tells what it would do.
struct DryRun {};

// No grouping can be made: why, in both forms the grouping library words it.
struct GroupingRefused {
    std::string dataFile;
    balanced::GroupingRefusal::Reason reason;
    std::vector<std::string> clauses;    // "7 groups for 6 entrants: at most 6 groups"
    std::vector<std::string> sentences;  // "7 groups for 6 entrants: at most 6 groups."
};

// The event's groups file (beside the data file) cannot be taken: the line and why.
struct ClubRulesRefused {
    std::string path;
    std::string text;  // "line 3: no class CAM-X in the class file"
};

// An option of the caller's names what cannot be: a class the class file lacks (--together).
struct OptionRefused {
    std::string option;  // "--together"
    std::string text;    // "no class CAM-X in the class file"
};

// A plan made and not stored, as asked (no write).
struct PlanNotStored {
    std::string dataFile;
};

// An output would replace a file the job keeps (the data file, the class file).
struct OutputIsKept {
    Job job;
    std::string path;
    std::string role;
};

// An output that exists is kept, as the answer to the question whether to replace it said.
struct OutputNotReplaced {
    std::string path;
};

// What the export cannot carry exactly, a line each.
struct ExportWarnings {
    std::string dataFile;
    std::vector<std::string> lines;
};

// A sheet written.
struct SheetPrinted {
    sheets::SheetKind kind;
    std::size_t entrants = 0;
    std::string path;
};

// The roles file of the work assignments is not there: by default, the one beside the data file.
struct NoRolesFile {
    std::string path;
    bool beside = true;  // the default file, not one the request named
};

// What refused the roles file (no role column, no name column, a malformed file), a line each.
struct RolesFileErrors {
    std::string path;
    std::vector<std::string> lines;
};

// The groups leave no one to work (no groups, or one): why, as a clause.
struct WorkRefused {
    std::string dataFile;
    std::string clause;
};

// The work written: the worker sheet, or the workers CSV.
struct WorkWritten {
    std::size_t entrants = 0;
    std::string path;
    bool sheet = true;
};

// Turns whose group lacks members for some roles, written all the same.
struct TurnsNotStaffed {
    std::size_t turns = 0;
    bool sheet = true;  // the sheet marks the empty slots; the CSV has no row for them
};

// No grouping lets every working turn staff its roles: what the closest one found lacks, a line
// each turn's shortage ("Timing: 2 needed while group 1 runs, ..."), then the roles the whole
// roster holds too few of.
struct NotStaffable {
    std::string dataFile;
    std::int64_t missing = 0;  // the closest grouping's empty slots
    std::vector<std::string> lines;
};

// The number of the check's findings, after them.
struct FindingsCount {
    std::size_t findings = 0;
};

using Message = std::variant<Report, Failure, Unchanged, NotSureOnDisk, Closing, RecordNotTaken, WouldDropRecords,
                             DataFileIsKept, DataFileExists, ImportOf, TooLargeToImport, ImportErrors, ClassesNotAdded,
                             DryRun, GroupingRefused, ClubRulesRefused, OptionRefused, PlanNotStored, OutputIsKept,
                             OutputNotReplaced, ExportWarnings, SheetPrinted, FindingsCount, NoRolesFile,
                             RolesFileErrors, WorkRefused, WorkWritten, TurnsNotStaffed, NotStaffable>;

}  // namespace zemlok::jobs
