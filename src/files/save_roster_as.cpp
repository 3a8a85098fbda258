// File/Save As: the roster written under a new name, which becomes the data file.
#include <filesystem>
#include <string>
#include <system_error>

#include "entrants/roster.h"
#include "files/file_operations.h"
#include "files/file_paths.h"
#include "platform/file_error.h"
#include "platform/files.h"
#include "platform/record_file.h"

namespace zemlok {

namespace {

std::string RosterBytes() {
    std::string bytes;
    for (int n = 1; n <= RosterCount; ++n) {
        const RecordBytes record = EncodeRecord(Roster[n]);
        bytes.append(reinterpret_cast<const char*>(record.data()), record.size());
    }
    return bytes;
}

}  // namespace

void SaveRosterAs(forms::Toolkit& tk) {
    const std::string target = tk.text("Fileio", "Text1");
    // Wildcards name no single file: nothing is asked, removed or written.
    if (target.find_first_of("*?") != std::string::npos)
        throw platform::FileError("Bad file name", target);

    bool replaceInPlace = false;
    if (!NamesNoSingleFile(target) && platform::FileExists(target)) {
        if (tk.messageBox(FileExistsQuestion, FileAlertTitle, forms::MsgButtons::YesNo,
                          forms::MsgResult::Yes) != forms::MsgResult::Yes)
            return;
        // Saving over the current data file itself: removing it first would leave the entrants
        // only in memory until the write ends, so it is replaced whole instead.
        std::error_code ec;
        replaceInPlace = !DataFileName.empty() && std::filesystem::equivalent(target, DataFileName, ec);
        if (!replaceInPlace) platform::DeleteFile(target);
    }

    DataFileName = target;
    ++RosterVersion;
    tk.setCaption("Main", "Filename is " + FileNamePart(target));

    if (replaceInPlace) {
        platform::ReplaceFileContents(DataFileName, RosterBytes());
        return;
    }
    platform::RecordFile file(DataFileName);
    for (int n = 1; n <= RosterCount; ++n) file.write(n, EncodeRecord(Roster[n]));
    file.close();
}

}  // namespace zemlok
