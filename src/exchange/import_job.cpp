#include "exchange/import_job.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <new>

#include "entrants/texts.h"
#include "exchange/class_matching.h"
#include "exchange/column_map.h"
#include "exchange/csv_reader.h"
#include "platform/file_error.h"
#include "text/counted.h"

namespace zemlok::exchange {
namespace {

// The messages spell the number out as well ("at most 200" below, and TooLargeToImportText), so
// they must change along with it.
constexpr std::size_t RosterLimit = 200;

std::string LineList(const std::vector<int>& lines) {
    std::string out = lines.size() == 1 ? "line " : "lines ";
    for (std::size_t k = 0; k < lines.size(); ++k) out += (k ? ", " : "") + std::to_string(lines[k]);
    return out;
}

// The error of an unknown class, given at its first line: "unknown class "EVX"", and "(also on
// lines 5, 9)" for the others that name it.
std::string UnknownClassText(const UnknownClass& u) {
    std::string text = "unknown class " + Quoted(u.name);
    if (u.lines.size() > 1) text += " (also on " + LineList({u.lines.begin() + 1, u.lines.end()}) + ")";
    return text;
}

// Classes by the class file, or as new items in name order (as a registrar reads the class list),
// after the class file's own.
void AssignClasses(const ImportRequest& request, std::vector<FittedEntrant>& fitted, ImportResult& result) {
    // By ClassKey, so that the map's order is the name order, without regard to case.
    std::map<std::string, std::size_t> unknownByKey;
    // Holds pointers into fitted, so fitted must not grow or be reordered until the last loop over
    // them is done.
    std::vector<std::pair<FittedEntrant*, std::string>> unknownEntrants;
    for (FittedEntrant& e : fitted) {
        if (e.className.empty()) {
            e.record.ClassIdx = -1;  // as an unselected class list stores it
            continue;
        }
        // A class the class file knows is stored as its position there, so the order of classItems
        // must be that of the file.
        if (const std::optional<int> at = ClassPosition(request.classItems, e.className)) {
            e.record.ClassIdx = static_cast<std::int16_t>(*at);
            continue;
        }
        std::string key = ClassKey(e.className);
        // The value is an index into result.unknownClasses, at first in order of appearance. A
        // later spelling with the same key adds only its line: the name stays as first written.
        auto [it, added] = unknownByKey.try_emplace(key, result.unknownClasses.size());
        if (added) result.unknownClasses.push_back({e.className, {}});
        result.unknownClasses[it->second].lines.push_back(e.line);
        unknownEntrants.emplace_back(&e, std::move(key));
    }
    std::vector<UnknownClass> byName;
    for (auto& [key, at] : unknownByKey) {
        byName.push_back(std::move(result.unknownClasses[at]));
        at = byName.size() - 1;
    }
    result.unknownClasses = std::move(byName);
    // Only now are the final places known, which is why these entrants had to wait. With 3 items
    // in the class file, Bus gets index 3 and evx 4. The cap keeps the cast within 16 bits; an
    // import that reaches past it fails by one of the errors added below.
    for (const auto& [e, key] : unknownEntrants)
        e->record.ClassIdx = static_cast<std::int16_t>(
            std::min<std::size_t>(request.classItems.size() + unknownByKey[key], INT16_MAX));
    // newClasses takes the names in the order of unknownClasses, one for one; SummaryLines relies
    // on this to find the lines of each new class.
    for (const UnknownClass& u : result.unknownClasses) {
        if (request.addClasses) result.newClasses.push_back(u.name);
        else result.errors.push_back({u.lines.front(), UnknownClassText(u)});
    }
    if (request.addClasses && request.classItems.size() + result.newClasses.size() > INT16_MAX)
        result.errors.push_back({0, "too many classes for a class index"});
}

// "line 3 (Ann Lee)"
std::string LineLabel(int line, const EntrantRecord& record) {
    return "line " + std::to_string(line) + " (" + EntrantLabel(record) + ")";
}

// Car numbers that more than one entrant holds, compared as the entrant dialog compares them:
// the number as it is stored (rounded, kept in range), with the numbers stored before it.
void FindDuplicates(const ImportRequest& request, const std::vector<FittedEntrant>& fitted,
                    ImportResult& result) {
    // Held entrants go in first, so they lead each list of holders, and the map gives the
    // duplicates in ascending order of number.
    std::map<std::int16_t, DuplicateCarNumber> byNumber;
    std::map<std::int16_t, bool> anyImported;
    for (std::size_t i = 0; i < request.held.size(); ++i) {
        const EntrantRecord& r = request.held[i];
        byNumber[r.IDCar].holders.push_back("entrant " + std::to_string(i + 1) + " (" + EntrantLabel(r) + ")");
    }
    for (const FittedEntrant& e : fitted) {
        const std::int16_t number = e.record.IDCar;
        byNumber[number].holders.push_back(LineLabel(e.line, e.record));
        anyImported[number] = true;
    }
    for (auto& [number, duplicate] : byNumber) {
        // A number shared by held entrants alone is not reported, as the import did not bring it
        // about.
        if (duplicate.holders.size() < 2 || !anyImported[number]) continue;
        duplicate.number = number;
        result.duplicates.push_back(std::move(duplicate));
    }
}

}  // namespace

std::string EntrantLabel(const EntrantRecord& record) {
    const std::string name = NameText(record);
    return name.empty() ? "no name" : name;
}

namespace {

// A failure that leaves no usable table returns at once. Once the header is accepted, errors are
// gathered instead, so that the registrar sees the faults of all the rows read in one go.
ImportResult ImportWithin(const ImportRequest& request) {
    ImportResult result;
    if (request.bytes.size() > MaxImportBytes) {
        result.errors.push_back({0, TooLargeToImportText});
        return result;
    }
    // Decoded as it is read, and read no further than the header line, the entrants the roster
    // has room for and one more to tell that there are too many.
    InputDecoder decoder(request.bytes);
    result.encoding = decoder.encoding();
    // The inner min keeps the unsigned subtraction from wrapping: 250 held entrants give room 0,
    // and 150 give 50.
    const std::size_t room = RosterLimit - std::min(RosterLimit, request.held.size());
    bool stopped = false;
    // The end of the file and a requested stop both look like "no more pieces" to the reader; the
    // flag tells them apart afterwards. A returned view may lie in the decoder's own buffer, which
    // the next call overwrites.
    const auto nextPiece = [&]() -> std::optional<std::string_view> {
        if (request.stopRequested && request.stopRequested()) {
            stopped = true;
            return std::nullopt;
        }
        return decoder.next();
    };
    // The header maps the columns; each row after it that a Checkin column says is not checked in
    // is named, and with checkedInOnly neither kept nor counted against the room.
    std::optional<ColumnMap> header;
    NotCheckedIn& absent = result.notCheckedIn;
    const auto kept = [&](const CsvRow& row) {
        if (!header) {
            header = MapColumns(row.fields);
            absent.column = header->has(Column::CheckedIn);
            absent.asked = request.checkedInOnly;
            absent.leftOut = request.checkedInOnly && absent.column;
            return true;
        }
        if (!absent.column) return true;
        // The row may be shorter than the header, hence the bounds check; a missing field is
        // judged as an empty one. Where CheckinValue gives no answer, the entrant counts as
        // checked in, so a doubtful entry never drops anybody.
        const std::size_t at = *header->at(Column::CheckedIn);
        if (CheckinValue(at < row.fields.size() ? row.fields[at] : "").value_or(true)) return true;
        // The count runs on past the last name that is listed, so that NotCheckedInLines can tell
        // how many more there are. The row is fitted here only for its label; if it is kept, it is
        // fitted again below, where its findings and errors are taken.
        if (++absent.count <= MaxNamedNotCheckedIn) absent.entrants.push_back(LineLabel(row.line, FitRow(row, *header).record));
        return !absent.leftOut;
    };
    // One row for the header, the room, and one too many: with 150 held that is 52 rows, so 51
    // entrants can come back and make 201 in all.
    CsvTable table = ReadCsvPieces(nextPiece, 1 + room + 1, kept);
    // Must come before the checks of the table: a text cut short could otherwise be reported as
    // malformed or empty.
    if (stopped) {
        result.errors.push_back({0, ImportStoppedText});
        return result;
    }
    result.delimiter = table.delimiter;
    result.lines = table.lines;
    if (table.error) {
        result.errors.push_back({table.error->line, table.error->message});
        return result;
    }
    if (table.rows.empty()) {
        result.errors.push_back({0, "the file is empty: a header line naming the columns is needed"});
        return result;
    }

    const ColumnMap columns = MapColumns(table.rows.front().fields);
    result.ignoredColumns = columns.ignored;
    // A first-name column alone is not enough to name an entrant.
    if (!columns.has(Column::LastName) && !columns.has(Column::WholeName)) {
        result.errors.push_back({table.rows.front().line,
                                 "the header line names no last-name column (\"Last Name\", \"Surname\", ...) "
                                 "and no name column (\"Name\", \"Driver\")"});
        return result;
    }

    std::vector<FittedEntrant> fitted;
    // The empty table has returned above, so the subtraction cannot wrap.
    fitted.reserve(table.rows.size() - 1);
    for (std::size_t k = 1; k < table.rows.size(); ++k) {
        fitted.push_back(FitRow(table.rows[k], columns));
        const FittedEntrant& e = fitted.back();
        result.findings.insert(result.findings.end(), e.findings.begin(), e.findings.end());
        result.errors.insert(result.errors.end(), e.errors.begin(), e.errors.end());
    }
    result.imported = fitted.size();

    // Has to run before the roster is built, since it writes ClassIdx into the fitted records that
    // are copied there.
    AssignClasses(request, fitted, result);
    FindDuplicates(request, fitted, result);

    const std::size_t total = request.held.size() + fitted.size();
    if (total > RosterLimit) {
        // Reading stopped at the first entrant past the limit: the file may hold more.
        const std::string more = table.stopped ? "more than " : "";
        const std::string atLeast = table.stopped ? "at least " : "";
        // With 150 held and reading stopped at the 51st entrant this says "more than 200 entrants
        // in all (150 held and at least 51 imported)"; a file read to its end gets exact totals.
        result.errors.push_back({0, more + std::to_string(table.stopped ? RosterLimit : total) + " entrants in all (" +
                                        std::to_string(request.held.size()) + " held and " + atLeast +
                                        std::to_string(fitted.size()) +
                                        " imported): a data file holds at most 200"});
    }
    std::stable_sort(result.errors.begin(), result.errors.end(),
                     [](const Finding& a, const Finding& b) { return a.line < b.line; });
    // The roster stays empty, but findings, duplicates and counts remain for the caller to show.
    if (!result.succeeded()) return result;

    result.roster = request.held;
    for (const FittedEntrant& e : fitted) result.roster.push_back(e.record);
    return result;
}

}  // namespace

ImportResult ImportEntrants(const ImportRequest& request) {
    try {
        return ImportWithin(request);
    } catch (const std::bad_alloc&) {
        // A clear failure, never an abort; what was built is gone with the unwinding.
        ImportResult failed;
        failed.errors.push_back({0, platform::OutOfMemoryMessage});
        return failed;
    } catch (const CsvUnavailable& e) {
        ImportResult failed;
        failed.errors.push_back({0, e.what()});
        return failed;
    }
}

// Errors and the closing line are not included: they come from ErrorLines and from ClosingLine,
// which needs an outcome the result does not hold.
std::vector<std::string> SummaryLines(const ImportResult& result) {
    std::vector<std::string> lines;
    lines.push_back(ReadAsText(result.encoding, result.delimiter, result.lines));
    if (!result.ignoredColumns.empty()) {
        std::string ignored = "Ignored columns: ";
        for (std::size_t k = 0; k < result.ignoredColumns.size(); ++k)
            ignored += (k ? ", " : "") + Quoted(result.ignoredColumns[k]);
        lines.push_back(ignored);
    }
    for (std::string& line : NotCheckedInLines(result)) lines.push_back(std::move(line));
    for (const Finding& f : result.findings) lines.push_back(FindingLine(f));
    for (std::string& line : DuplicateLines(result)) lines.push_back(std::move(line));
    // Runs only when classes were added, as newClasses is otherwise empty. The same index serves
    // both lists because AssignClasses fills them in step.
    for (std::size_t k = 0; k < result.newClasses.size(); ++k)
        lines.push_back("new class " + Quoted(result.newClasses[k]) + " for " +
                        LineList(result.unknownClasses[k].lines));
    return lines;
}

std::vector<std::string> NotCheckedInLines(const ImportResult& result) {
    std::vector<std::string> lines;
    const NotCheckedIn& absent = result.notCheckedIn;
    if (absent.count > 0) {
        std::vector<std::string> named = absent.entrants;
        // The number is worked out before the entry is appended: 203 absent with 200 named gives
        // "3 more".
        if (absent.count > named.size()) named.push_back(std::to_string(absent.count - named.size()) + " more");
        lines.push_back(text::Counted(static_cast<std::int64_t>(absent.count), "entrant") + " not checked in (" +
                        std::string(ColumnTitle(Column::CheckedIn)) + " No): " + text::Series(named));
        if (absent.leftOut)
            lines.push_back("Not imported: " + text::Counted(static_cast<std::int64_t>(absent.count), "entrant") +
                            " not checked in");
    } else if (absent.asked && !absent.column) {
        // Told only when leaving entrants out was asked for. A Checkin column that marks nobody
        // absent yields no line.
        lines.push_back("No " + std::string(ColumnTitle(Column::CheckedIn)) + " column: every entrant is imported");
    }
    return lines;
}

std::vector<std::string> DuplicateLines(const ImportResult& result) {
    std::vector<std::string> lines;
    for (const DuplicateCarNumber& d : result.duplicates) {
        std::string text = "car number " + std::to_string(d.number) + " is used more than once: ";
        for (std::size_t k = 0; k < d.holders.size(); ++k) text += (k ? ", " : "") + d.holders[k];
        lines.push_back(text);
    }
    return lines;
}

std::string ClosingLine(const ImportResult& result, ImportOutcome outcome) {
    // A failed import counts 0 entrants whatever the outcome passed, and a failed dry run
    // therefore reads "0 entrants imported", not "would be imported". Warnings are counted in
    // either case.
    const bool taken = result.succeeded() && outcome != ImportOutcome::NotWritten;
    const std::int64_t imported = taken ? static_cast<std::int64_t>(result.imported) : 0;
    const bool wouldBe = taken && outcome == ImportOutcome::DryRun;
    return text::Counted(imported, "entrant") + (wouldBe ? " would be imported, " : " imported, ") +
           text::Counted(static_cast<std::int64_t>(result.warnings()), "warning");
}

std::string FindingLine(const Finding& f) {
    return f.line > 0 ? "line " + std::to_string(f.line) + ": " + f.text : f.text;
}

// Also used for roles files (RolesFileLines), so a change of wording shows in both.
std::string ReadAsText(InputEncoding encoding, char delimiter, int lines) {
    return "Read as " + std::string(EncodingName(encoding)) +
           (delimiter == '\t' ? ", tab-separated: " : ", comma-separated: ") + text::Counted(lines, "line");
}

std::vector<std::string> ErrorLines(const ImportResult& result) {
    std::vector<std::string> lines;
    for (const Finding& f : result.errors) lines.push_back(FindingLine(f));
    return lines;
}

}  // namespace zemlok::exchange
