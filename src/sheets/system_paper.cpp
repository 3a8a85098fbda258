// The system's paper size, as Debian sets it: libpaper reads PAPERSIZE, then the file PAPERCONF
// names or /etc/papersize. libpaper is loaded when the size is first asked for (a sheet printed,
// the sheets window opened), not by every start of the programs.
#include <paper.h>

#include <cstdlib>

#include "platform/system_library.h"
#include "sheets/sheets.h"

namespace sheets {
namespace {

struct PaperLibrary {
    decltype(&paperinit) init;
    decltype(&paperdone) done;
    decltype(&systempapername) systemPaperName;
    decltype(&paperinfo) info;
    decltype(&paperpswidth) psWidth;
    decltype(&paperpsheight) psHeight;
};

PaperLibrary LoadPaperLibrary() {
    const platform::SystemLibrary lib = platform::SystemLibrary::Load(ZEMLOK_LIBPAPER_SONAME);
    return PaperLibrary{
        lib.function<decltype(paperinit)>("paperinit"),
        lib.function<decltype(paperdone)>("paperdone"),
        lib.function<decltype(systempapername)>("systempapername"),
        lib.function<decltype(paperinfo)>("paperinfo"),
        lib.function<decltype(paperpswidth)>("paperpswidth"),
        lib.function<decltype(paperpsheight)>("paperpsheight"),
    };
}

}  // namespace

Paper SystemPaper() {
    Paper paper = Paper::A4;
    PaperLibrary libpaper;
    try {
        static const PaperLibrary loaded = LoadPaperLibrary();
        libpaper = loaded;
    } catch (const platform::LibraryUnavailable&) {
        // Without libpaper no size is set, and A4 is the default then too.
        return paper;
    }
    libpaper.init();
    // Null when nothing is set; libpaper's own default (defaultpapername) is not the system's.
    if (char* name = libpaper.systemPaperName()) {
        // By the size, so that any name of the Letter size ("letter", "note", any case) gives it.
        const struct paper* size = libpaper.info(name);
        if (size && libpaper.psWidth(size) == 612 && libpaper.psHeight(size) == 792) paper = Paper::Letter;
        std::free(name);
    }
    libpaper.done();
    return paper;
}

}  // namespace sheets
