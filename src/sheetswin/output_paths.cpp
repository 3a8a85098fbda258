/*
 * Derives each output's path from the data file's own path through platform::BesideFile; only the
 * ending passed differs, and nothing here opens or writes a file.
 */
#include "sheetswin/output_paths.h"

#include "platform/path_parts.h"

namespace zemlok {

std::string SheetPathFor(const std::string& dataFile, sheets::SheetKind kind) {
    return platform::BesideFile(dataFile, "-" + std::string(sheets::SheetKindName(kind)) + ".pdf");
}

std::string ExportPathFor(const std::string& dataFile) { return platform::BesideFile(dataFile, ".csv"); }

std::string WorkerSheetPathFor(const std::string& dataFile) { return platform::BesideFile(dataFile, "-workers.pdf"); }

}  // namespace zemlok
