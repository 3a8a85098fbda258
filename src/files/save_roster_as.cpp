// File/Save As: the roster written under a new name, which becomes the data file.
#include <string>

#include "entrants/class_table.h"
#include "files/file_operations.h"
#include "files/file_paths.h"
#include "platform/file_error.h"
#include "platform/file_system.h"
#include "platform/path_parts.h"

namespace zemlok {

ViewChange SaveRosterAs(FileDialog& dialog) {
    EntrantRoster& roster = dialog.state.roster;
    platform::FileSystem& files = dialog.state.files();
    const std::string target = dialog.name.text();
    // Wildcards name no single file: nothing is asked, removed or written.
    if (target.find_first_of("*?") != std::string::npos)
        throw platform::FileError("Bad file name", target);
    // The class list would come back as records: refused under any name or link, before
    // anything is asked or locked, with the roster, its file and the caption as they were.
    const platform::KeptFile classFile{ClassFileName, "class file"};
    if (const platform::KeptFile* kept = files.keptFileNamedBy(target, {&classFile, 1})) {
        dialog.tk.messageBox(platform::KeptFileRefusal(target, *kept), FileAlertTitle);
        return {};
    }
    // A file that another copy of the program has in use is not asked about or written over
    // ("Permission denied"); a new one is locked as it is written.
    platform::FileLock lock = files.lock(target);

    // No is the default, as for New: an Enter typed ahead never replaces a file.
    if (!NamesNoSingleFile(target) && files.fileExists(target)) {
        if (dialog.tk.messageBox(FileExistsQuestion, FileAlertTitle, forms::MsgButtons::YesNo,
                          forms::MsgResult::No) != forms::MsgResult::Yes)
            return {};
    }

    roster.SetDataFileName(target);
    roster.KeepDataFileLock(std::move(lock));

    // The file appears whole or not at all. An existing file of that name, which the registrar
    // agreed to overwrite, is replaced in the same step instead of being removed first, so that
    // a full disk never leaves neither the old file nor the new one.
    roster.RewriteRosterFile({&classFile, 1});
    return {.fileName = platform::BaseName(target)};
}

}  // namespace zemlok
