#include "sheets/pdf_module_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>


namespace sheets {
namespace {

namespace fs = std::filesystem;

}  // namespace

std::vector<std::string> PdfModulePlaces(const fs::path& programFolder) {
    return {(programFolder / PdfModuleFileName).string(),
            (programFolder / ZEMLOK_PDF_MODULE_DIR / PdfModuleFileName).lexically_normal().string()};
}

std::string PdfModuleOfProgramIn(const fs::path& programFolder) {
    const std::vector<std::string> places = PdfModulePlaces(programFolder);
    std::error_code ec;
    for (const std::string& place : places) {
        if (fs::exists(place, ec)) return place;
    }
    return places.back();
}

fs::path RunningProgramFolder() {
    std::error_code ec;
    const fs::path program = fs::read_symlink("/proc/self/exe", ec);
    if (ec) {
        throw PdfUnavailable("the program's own folder is unknown, so " + std::string(PdfModuleFileName) +
                             " cannot be found (" + ec.message() + ")");
    }
    return program.parent_path();
}

LoadedModuleFile LoadPdfModuleFile(const std::string& path, const char* entryName) {
    // dlopen would wait for ever on a FIFO, and loads a device's bytes: only a plain file is tried.
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) throw PdfUnavailable(path + ": " + std::strerror(errno));
    if (!S_ISREG(st.st_mode)) throw PdfUnavailable(path + ": not a plain file");
    if (st.st_uid != 0 && st.st_uid != ::geteuid()) {
        throw PdfUnavailable(path + ": it belongs to another user, so it is not loaded");
    }
    if ((st.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
        throw PdfUnavailable(path + ": other users can change it, so it is not loaded");
    }
    // The module binds its own symbols as it loads (it is linked so), so one that does not fit
    // fails here rather than half-way through a sheet; the libraries below it bind theirs when
    // they are first called, as a program's would: binding all of them at once cost a PDF a
    // tenth more.
    platform::SystemLibrary module = [&] {
        try {
            return platform::SystemLibrary::Load(path);
        } catch (const platform::LibraryUnavailable& e) {
            throw PdfUnavailable(e.what());
        }
    }();
    try {
        return {module, module.function(entryName)};
    } catch (const platform::LibraryUnavailable& e) {
        module.unload();
        throw PdfUnavailable(e.what());
    }
}

}  // namespace sheets
