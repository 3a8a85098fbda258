/*
 * Reads a sheet of club members and the roles each may take, using the import's decoder, CSV
 * reader, column map and row fitting. ReadRolesFileAt fetches the bytes and hands them to
 * ReadRolesFile, which turns exhausted memory or a missing CSV library into errors around
 * ReadWithin. Trouble with the file or its header becomes an error and leaves no members, while
 * trouble in a single row becomes a finding and reading goes on. The last functions put both into
 * lines, worded by the import's own helpers.
 */
#include "exchange/roles_file.h"

#include <new>
#include <optional>

#include "entrants/texts.h"
#include "exchange/column_map.h"
#include "exchange/csv_reader.h"
#include "exchange/import_job.h"
#include "platform/file_error.h"
#include "platform/file_system.h"
#include "platform/path_parts.h"

namespace zemlok::exchange {
namespace {

using workers::Answer;

// Names the size of MaxImportBytes, the limit shared with the import, so the two must agree.
constexpr const char* TooLargeForRolesText = "the file is larger than 16 MB: it is no list of members";
using workers::Role;

// One header column that tells of roles; field is its position, used to look up the same column in
// each row.
struct RoleColumn {
    std::size_t field = 0;
    std::optional<Role> role;  // nothing: the Roles column, listing names
};

// A row may have fewer fields than the header; a missing one reads as empty. The view points into
// the row and lasts no longer than it.
std::string_view FieldAt(const CsvRow& row, std::size_t at) {
    return at < row.fields.size() ? std::string_view(row.fields[at]) : std::string_view{};
}

std::string RoleNames() {
    std::string out;
    for (Role r : workers::AllRoles) out += (out.empty() ? "" : ", ") + std::string(workers::RoleName(r));
    return out;
}

// Only the columns that name a member: the names and the car number.
ColumnMap NameColumns(const ColumnMap& all) {
    // FitRow is given this map instead of the full one, so the sheet's other columns are not
    // mapped for it and a member is judged by name and number alone.
    ColumnMap names;
    for (Column c : {Column::FirstName, Column::LastName, Column::WholeName, Column::CarNumber})
        names.field[static_cast<std::size_t>(c)] = all.at(c);
    return names;
}

RolesFile ReadWithin(std::string_view bytes) {
    RolesFile file;
    if (bytes.size() > MaxImportBytes) {
        file.errors.push_back({0, TooLargeForRolesText});
        return file;
    }
    InputDecoder decoder(bytes);
    file.encoding = decoder.encoding();
    // The header, the 10000 members allowed and one more: a table of 10002 rows shows that there
    // are too many without reading the rest.
    const CsvTable table = ReadCsvPieces([&] { return decoder.next(); }, 1 + MaxRolesRows + 1);
    file.delimiter = table.delimiter;
    file.lines = table.lines;
    if (table.error) {
        file.errors.push_back({table.error->line, table.error->message});
        return file;
    }
    if (table.rows.empty()) {
        file.errors.push_back({0, "the file is empty: a header line naming the columns is needed"});
        return file;
    }
    if (table.rows.size() > 1 + MaxRolesRows) {
        file.errors.push_back({0, "more than " + std::to_string(MaxRolesRows) + " members: no club lists so many"});
        return file;
    }

    const CsvRow& header = table.rows.front();
    const ColumnMap names = NameColumns(MapColumns(header.fields));
    std::vector<RoleColumn> roleColumns;
    // Several role columns may stand side by side, single roles and lists mixed. Headers that are
    // neither are skipped before their name is recorded.
    for (std::size_t i = 0; i < header.fields.size(); ++i) {
        const std::string& h = header.fields[i];
        if (const std::optional<Role> role = workers::RoleNamed(h)) roleColumns.push_back({i, role});
        else if (workers::IsRolesListHeader(h)) roleColumns.push_back({i, std::nullopt});
        else continue;
        file.roleColumns.push_back(h);
    }
    // This check and the next both run before returning, so a header lacking names and roles alike
    // is told of both at once.
    if (!names.has(Column::LastName) && !names.has(Column::WholeName))
        file.errors.push_back({header.line,
                               "the header line names no last-name column (\"Last Name\", \"Surname\", ...) and no "
                               "name column (\"Name\", \"Driver\")"});
    if (roleColumns.empty())
        file.errors.push_back({header.line, "the header line names no role column (" + RoleNames() +
                                                ") and no Roles column listing them"});
    if (!file.succeeded()) return file;

    for (std::size_t k = 1; k < table.rows.size(); ++k) {
        const CsvRow& row = table.rows[k];
        const FittedEntrant fitted = FitRow(row, names);
        if (!fitted.errors.empty()) {
            file.findings.push_back({row.line, fitted.errors.front().text + ": the row is left out"});
            continue;
        }
        workers::MemberRow member;
        member.line = row.line;
        member.first = FieldBytes(fitted.record.NameFirst);
        member.last = FieldBytes(fitted.record.NameLast);
        // The record's IDCar holds some value even where no number was given, so the field itself
        // is asked: without the column, or with only spaces in it, member.number is left as it
        // was.
        if (const auto at = names.at(Column::CarNumber); at && !SpacesTrimmed(FieldAt(row, *at)).empty())
            member.number = fitted.record.IDCar;
        // Roles add up over the columns: a no in one column takes away nothing that another has
        // given.
        for (const RoleColumn& c : roleColumns) {
            const std::string_view field = FieldAt(row, c.field);
            if (c.role) {
                const Answer answer = workers::AnswerOf(field);
                if (answer == Answer::Yes) member.roles.add(*c.role);
                // An unclear answer gives no role but is reported, while a plain no passes
                // silently.
                if (answer == Answer::Unclear)
                    file.findings.push_back({row.line, std::string(workers::RoleName(*c.role)) + " " + Quoted(field) +
                                                          " is neither yes nor no: read as no"});
                continue;
            }
            // The names that are known count even when others in the same field are not; each
            // unknown one gets its own finding.
            const workers::ListedRoles listed = workers::RolesListed(field);
            member.roles.add(listed.roles);
            for (const std::string& unknown : listed.unknown)
                file.findings.push_back({row.line, "Roles " + Quoted(unknown) + " names no role (" + RoleNames() + ")"});
        }
        file.members.push_back(std::move(member));
    }
    return file;
}

}  // namespace

RolesFile ReadRolesFile(std::string_view bytes) {
    try {
        return ReadWithin(bytes);
    } catch (const std::bad_alloc&) {
        // Starts from a fresh result, so no members read before the failure come back with the
        // error.
        RolesFile failed;
        failed.errors.push_back({0, platform::OutOfMemoryMessage});
        return failed;
    } catch (const CsvUnavailable& e) {
        RolesFile failed;
        failed.errors.push_back({0, e.what()});
        return failed;
    }
}

RolesFile ReadRolesFileAt(platform::FileSystem& files, const std::string& path) {
    const std::optional<std::string> bytes = files.readFileUpTo(path, MaxImportBytes);
    // No value means that the file is larger than the limit. ReadWithin checks the size again for
    // callers that bring their own bytes.
    if (!bytes) {
        RolesFile tooLarge;
        tooLarge.errors.push_back({0, TooLargeForRolesText});
        return tooLarge;
    }
    return ReadRolesFile(*bytes);
}

std::string DefaultRolesPath(const std::string& dataFile) { return platform::BesideFile(dataFile, "-roles.csv"); }

// Meant for a file that succeeded: ReadWithin has then made sure of at least one role column to
// name after "roles from".
std::vector<std::string> RolesFileLines(const RolesFile& file) {
    std::string columns;
    for (const std::string& c : file.roleColumns) columns += (columns.empty() ? "" : ", ") + Quoted(c);
    std::vector<std::string> lines = {ReadAsText(file.encoding, file.delimiter, file.lines) + "; roles from " + columns};
    for (const Finding& f : file.findings) lines.push_back(FindingLine(f));
    return lines;
}

std::vector<std::string> RolesFileErrorLines(const RolesFile& file) {
    std::vector<std::string> lines;
    for (const Finding& f : file.errors) lines.push_back(FindingLine(f));
    return lines;
}

}  // namespace zemlok::exchange
