#pragma once
// Where a program finds its PDF module, and what a module file must be before it is loaded: the
// module runs as the program itself, so only a file that no one but root or the user running the
// program can have put there or changed is taken.
#include <filesystem>
#include <string>
#include <vector>

#include "platform/file_error.h"
#include "platform/system_library.h"

namespace sheets {

// The module's file name, beside the program itself (the build tree) or in the program's library
// folder (lib/zemlok/ beside bin/ once installed).
inline constexpr const char* PdfModuleFileName = "zemlok-pdf.so";

// The PDF module is missing or broken: "PDF printing is not available: " and the reason, which
// names the module. Only the PDF fails; text sheets still print, and a job that asked for a PDF
// shows the message and the program goes on.
class PdfUnavailable : public platform::RunTimeError {
public:
    explicit PdfUnavailable(const std::string& reason)
        : RunTimeError("PDF printing is not available: " + reason, "") {}
};

// The places a program standing in programFolder looks for its PDF module, in order: beside the
// program (a build tree, an unpacked copy), then the library folder an installation puts beside
// bin/ (lib/zemlok/). The program's own folder comes first because a copy standing under a folder
// others can write (the system's temporary folder) would otherwise load whatever anyone puts at
// lib/zemlok/ there.
std::vector<std::string> PdfModulePlaces(const std::filesystem::path& programFolder);

// The first of those places where a file is; the installed place when there is none, so that
// the message names the place the module belongs in.
std::string PdfModuleOfProgramIn(const std::filesystem::path& programFolder);

// The folder of the running program. Throws PdfUnavailable when it cannot be told.
std::filesystem::path RunningProgramFolder();

// A module loaded, and the address of its entry point.
struct LoadedModuleFile {
    platform::SystemLibrary library;
    void* entry = nullptr;
};

// The module file at path loaded and its entry point looked up, after these checks of the file
// (a link followed, as the loader follows it): a plain file, owned by root or by the user
// running the program, that neither its group nor other users may write. Throws PdfUnavailable naming the path and why it is not loaded:
// "PATH: No such file or directory", "PATH: not a plain file", "PATH: it belongs to another
// user, so it is not loaded", "PATH: other users can change it, so it is not loaded", the
// loader's reason, or "PATH: undefined symbol: NAME" (and then the file is let go again, so that
// a fitting module put in its place is loaded anew).
LoadedModuleFile LoadPdfModuleFile(const std::string& path, const char* entryName);

}  // namespace sheets
