#pragma once
// A roles file read into members: the registration site's export of its worker questions, or a
// sheet of the club's own, CSV or tab-separated, read as the import reads (encodings, headers,
// limits). A row a member, named by first and last name (or a whole name) and a car number where
// given; the roles in columns named for them holding a yes, or in one Roles column listing them.
// It prints nothing and writes nothing.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "exchange/entrant_fitting.h"
#include "exchange/text_encoding.h"
#include "platform/file_system.h"
#include "workers/members.h"

namespace zemlok::exchange {

// A club's list of qualified members runs longer than a roster, but not to this.
inline constexpr std::size_t MaxRolesRows = 10000;

struct RolesFile {
    InputEncoding encoding = InputEncoding::Utf8;
    char delimiter = ',';
    int lines = 0;
    std::vector<std::string> roleColumns;  // the headers read for roles, in header order
    std::vector<workers::MemberRow> members;  // in file order
    std::vector<Finding> findings;  // what was read as no, rows left out: by line
    std::vector<Finding> errors;    // the file cannot be read as a roles file: no members at all

    bool succeeded() const { return errors.empty(); }
};

// The members of a roles file's bytes (at most MaxImportBytes of them). A field that is neither
// a yes nor a no, and a listed name that names no role, count as no and are findings; a row
// without a last name or with a number that does not read is left out, and is one too. Memory
// that runs out and a libcsv that cannot be loaded are errors, as a malformed file is.
RolesFile ReadRolesFile(std::string_view bytes);

// Reads the roles file at path and its members, as ReadRolesFile reads bytes: a file larger than
// MaxImportBytes is an error of the result, read no further. Throws platform::FileError when it
// cannot be read ("File not found" when it does not exist; "Bad file name" for anything but a
// plain file).
RolesFile ReadRolesFileAt(platform::FileSystem& files, const std::string& path);

// The roles file kept beside a data file: ROSTER.DAT gives ROSTER-roles.csv in its folder.
std::string DefaultRolesPath(const std::string& dataFile);

// How the file was read and its findings, a line each: "Read as UTF-8, comma-separated: 12 lines;
// roles from Timing, Grid", "line 4: Timing "maybe" is neither yes nor no: read as no".
std::vector<std::string> RolesFileLines(const RolesFile& file);

// Each error as one line.
std::vector<std::string> RolesFileErrorLines(const RolesFile& file);

}  // namespace zemlok::exchange
