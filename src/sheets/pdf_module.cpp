// Finding and loading the PDF module, and a sheet's PDF made by it.
#include "sheets/pdf_module.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <utility>

#include "platform/system_library.h"
#include "sheets/print_texts.h"
#include "sheets/sheet_content.h"
#include "sheets/sheet_date.h"
#include "sheets/sheets.h"

namespace sheets {
namespace {

namespace fs = std::filesystem;

struct ModuleState {
    std::mutex mutex;
    std::string chosen;  // UsePdfModule's path; empty: the one beside the program
    // Modules loaded so far, by path. They stay loaded for the life of the process: cairo and
    // fontconfig keep threads and caches that must not lose their code.
    std::vector<std::pair<std::string, RenderPdfEntry*>> loaded;
};

ModuleState& State() {
    static ModuleState state;
    return state;
}

// The module of this program: in the library folder an installation puts beside bin/, else
// beside the program itself, as the build tree has it. A module that is found nowhere is named
// by its installed place.
std::string ModulePath() {
    std::error_code ec;
    const fs::path program = fs::read_symlink("/proc/self/exe", ec);
    if (ec) throw PdfUnavailable("the program's own folder is unknown, so " + std::string(PdfModuleFileName) +
                                 " cannot be found (" + ec.message() + ")");
    const fs::path folder = program.parent_path();
    const fs::path installed = (folder / ZEMLOK_PDF_MODULE_DIR / PdfModuleFileName).lexically_normal();
    const fs::path beside = folder / PdfModuleFileName;
    if (!fs::exists(installed, ec) && fs::exists(beside, ec)) return beside.string();
    return installed.string();
}

RenderPdfEntry* Load(const std::string& path) {
    // dlopen would wait for ever on a FIFO, and loads a device's bytes: only a plain file is tried.
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) throw PdfUnavailable(path + ": " + std::strerror(errno));
    if (!S_ISREG(st.st_mode)) throw PdfUnavailable(path + ": not a plain file");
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
        return module.function<RenderPdfEntry>(RenderPdfEntryName);
    } catch (const platform::LibraryUnavailable& e) {
        // Let go, so that a fitting module put in its place is loaded anew.
        module.unload();
        throw PdfUnavailable(e.what());
    }
}

struct PdfOutput {
    std::string bytes;
    std::string failure;
};

}  // namespace

void UsePdfModule(const std::string& path) {
    const std::lock_guard lock(State().mutex);
    State().chosen = path;
}

RenderPdfEntry* LoadedPdfRenderer() {
    ModuleState& state = State();
    const std::lock_guard lock(state.mutex);
    const std::string path = state.chosen.empty() ? ModulePath() : state.chosen;
    for (const auto& [loadedPath, entry] : state.loaded) {
        if (loadedPath == path) return entry;
    }
    RenderPdfEntry* entry = Load(path);
    state.loaded.emplace_back(path, entry);
    return entry;
}

std::string SheetPdf(const SheetRequest& request, const SheetInput& input) {
    // The module first, so that a missing one costs no work and shows at once.
    LoadedPdfRenderer();
    return ContentPdf(SheetsOfKind(request.kind, input), request.paper, request.title, request.date);
}

std::string ContentPdf(const std::vector<SheetContent>& content, Paper paper, const std::string& titleText,
                       const std::string& date) {
    RenderPdfEntry* render = LoadedPdfRenderer();
    const std::vector<Page> pages = Paginate(content, PdfMeasure(paper));
    const std::string title = PrintableText(titleText);
    const std::optional<std::int64_t> epoch = ReproducibleEpoch();
    const std::string creation = epoch ? IsoDateTimeOf(*epoch) : "";

    PdfDocument document;
    document.sheets = &content;
    document.pages = &pages;
    document.paper = PaperSizeOf(paper);
    document.title = title.c_str();
    document.date = date.c_str();
    document.creationDate = epoch ? creation.c_str() : nullptr;
    PdfOutput out;
    PdfSink sink;
    sink.closure = &out;
    sink.append = [](void* closure, const char* bytes, std::size_t length) {
        static_cast<PdfOutput*>(closure)->bytes.append(bytes, length);
    };
    sink.fail = [](void* closure, const char* message) { static_cast<PdfOutput*>(closure)->failure = message; };
    if (render(&document, &sink) != 0) {
        throw PdfFailed(out.failure.empty() ? "The PDF could not be made" : out.failure);
    }
    return out.bytes;
}

}  // namespace sheets
