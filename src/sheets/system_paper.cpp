// The system's paper size, as Debian sets it: libpaper reads PAPERSIZE, then the file PAPERCONF
// names or /etc/papersize.
#include <paper.h>

#include <cstdlib>

#include "sheets/sheets.h"

namespace sheets {

Paper SystemPaper() {
    Paper paper = Paper::A4;
    paperinit();
    // Null when nothing is set; libpaper's own default (defaultpapername) is not the system's.
    if (char* name = systempapername()) {
        // By the size, so that any name of the Letter size ("letter", "note", any case) gives it.
        const struct paper* size = paperinfo(name);
        if (size && paperpswidth(size) == 612 && paperpsheight(size) == 792) paper = Paper::Letter;
        std::free(name);
    }
    paperdone();
    return paper;
}

}  // namespace sheets
