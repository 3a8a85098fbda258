#include "sheetswin/output_paths.h"

#include <filesystem>

#include "platform/path_parts.h"

namespace zemlok {

namespace {

// The data file's path with its last name replaced by the stem of that name (without its last
// extension) and the ending given.
std::string BesideDataFile(const std::string& dataFile, const std::string& ending) {
    const std::string name = platform::BaseName(dataFile);
    const std::string folder = dataFile.substr(0, dataFile.size() - name.size());
    return folder + std::filesystem::path(name).stem().string() + ending;
}

}  // namespace

std::string SheetPathFor(const std::string& dataFile, sheets::SheetKind kind) {
    return BesideDataFile(dataFile, "-" + std::string(sheets::SheetKindName(kind)) + ".pdf");
}

std::string ExportPathFor(const std::string& dataFile) { return BesideDataFile(dataFile, ".csv"); }

}  // namespace zemlok
